// Fast changes reach a screen reader merged: the first at once, the rest as one at the end of
// the window; the user's own focus and state changes are never held.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QString>
#include <vector>

#include "toolkit/qt/AccessibleEventCoalescer.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

constexpr int WindowMs = 40;

struct TSent {
  QAccessible::Event Type;
  QObject* Object;
  int Position = 0;
  QString Removed, Inserted;
};

class Coalescing : public ::testing::Test {
 protected:
  void Post(QAccessibleEvent&& event) { coalescer.Post(&event); }
  // Lets the open windows end (and the quiet ones after them).
  void LetWindowsEnd() {
    ASSERT_TRUE(tk::testing::RunUntil([&] { return coalescer.OpenWindows() == 0; }, 5000));
  }
  std::vector<TSent> OfType(QAccessible::Event type) const {
    std::vector<TSent> found;
    for (const TSent& s : sent)
      if (s.Type == type) found.push_back(s);
    return found;
  }

  std::vector<TSent> sent;
  TAccessibleEventCoalescer coalescer{WindowMs, [this](QAccessibleEvent* e) {
                                        TSent s{e->type(), e->object(), 0, {}, {}};
                                        if (e->type() == QAccessible::TextUpdated) {
                                          auto* update = static_cast<QAccessibleTextUpdateEvent*>(e);
                                          s.Position = update->changePosition();
                                          s.Removed = update->textRemoved();
                                          s.Inserted = update->textInserted();
                                        }
                                        sent.push_back(s);
                                      }};
  QPlainTextEdit readings, other;
};

QString Reading(int pass) { return "Channel 0\t+0.50" + QString::number(pass) + " V\nChannel 1\t+1.000 V"; }

TEST_F(Coalescing, AFloodOfTextChangesGoesOutAsTheFirstAndOneChangeToTheLastText) {
  readings.setPlainText(Reading(0));
  Post(QAccessibleTextUpdateEvent(&readings, 0, "", Reading(0)));
  ASSERT_EQ(sent.size(), 1u) << "the first goes out at once";
  for (int pass = 1; pass <= 9; ++pass) {
    readings.setPlainText(Reading(pass));
    Post(QAccessibleTextUpdateEvent(&readings, 0, Reading(pass - 1), Reading(pass)));
  }
  EXPECT_EQ(sent.size(), 1u);
  LetWindowsEnd();
  ASSERT_EQ(sent.size(), 2u);
  // The merged change turns the text first reported into the one shown, touching only the digit.
  const TSent& merged = sent[1];
  EXPECT_EQ(merged.Type, QAccessible::TextUpdated);
  EXPECT_EQ(merged.Object, &readings);
  QString text = Reading(0);
  text.replace(merged.Position, merged.Removed.size(), merged.Inserted);
  EXPECT_EQ(text, Reading(9));
  EXPECT_EQ(merged.Removed, "0");
  EXPECT_EQ(merged.Inserted, "9");

  // Once quiet, the next change goes out at once again.
  readings.setPlainText(Reading(10));
  Post(QAccessibleTextUpdateEvent(&readings, 0, Reading(9), Reading(10)));
  EXPECT_EQ(sent.size(), 3u);
}

TEST_F(Coalescing, ChangesThatEndWhereTheyBeganSendNothingMore) {
  readings.setPlainText(Reading(0));
  Post(QAccessibleTextUpdateEvent(&readings, 0, "", Reading(0)));
  readings.setPlainText(Reading(1));
  Post(QAccessibleTextUpdateEvent(&readings, 0, Reading(0), Reading(1)));
  readings.setPlainText(Reading(0));
  Post(QAccessibleTextUpdateEvent(&readings, 0, Reading(1), Reading(0)));
  LetWindowsEnd();
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(Coalescing, EachObjectAndEachKindHasAWindowOfItsOwn) {
  for (int i = 0; i < 5; ++i) {
    Post(QAccessibleEvent(&readings, QAccessible::NameChanged));
    Post(QAccessibleEvent(&other, QAccessible::NameChanged));
    Post(QAccessibleEvent(&readings, QAccessible::DescriptionChanged));
  }
  EXPECT_EQ(sent.size(), 3u);
  LetWindowsEnd();
  EXPECT_EQ(OfType(QAccessible::NameChanged).size(), 4u);
  EXPECT_EQ(OfType(QAccessible::DescriptionChanged).size(), 2u);
}

TEST_F(Coalescing, FocusAndStateChangesAreNeverHeld) {
  QAccessible::State checked;
  checked.checked = true;
  for (int i = 0; i < 5; ++i) {
    Post(QAccessibleEvent(&readings, QAccessible::Focus));
    Post(QAccessibleStateChangeEvent(&readings, checked));
    Post(QAccessibleTextCursorEvent(&readings, i));
  }
  EXPECT_EQ(OfType(QAccessible::Focus).size(), 5u);
  EXPECT_EQ(OfType(QAccessible::StateChanged).size(), 5u);
  EXPECT_EQ(OfType(QAccessible::TextCaretMoved).size(), 5u);
}

}  // namespace
