#pragma once
// What every document the reader returns must satisfy, whatever it was given.

#include <gtest/gtest.h>

#include <ostream>

#include "toolkit/richtext/RichDocument.h"

namespace tk {
void PrintTo(const TRichFormat& format, std::ostream* out);
}

::testing::AssertionResult IsWellFormed(const tk::TRichDocument& document);
