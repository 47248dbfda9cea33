#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "TestClasses.h"
#include "toolkit/content/ContentReader.h"

// A fresh root per test; whatever the reader creates is destroyed with it.
class ContentTest : public testing::Test {
 protected:
  void SetUp() override { RegisterTestClasses(); }
  void Read(std::string_view text) { tk::ReadContent(&Form, text, "test.form"); }
  TTestItem* Item(std::string_view name) {
    auto* item = dynamic_cast<TTestItem*>(Form.FindComponent(name));
    EXPECT_NE(item, nullptr) << "no TTestItem named " << name;
    return item;
  }
  TTestForm Form;
};
