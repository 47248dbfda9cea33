// The accessibility events the toolkit's objects send through Qt, as the platform's bridge would
// hear them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/CheckBox.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/Memo.h"
#include "toolkit/Testing.h"
#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/QtWidgetBackend.h"

using namespace tk;

namespace {

struct TQtEvent {
  QAccessible::Event Type;
  QObject* Object;  // null for a windowless control's interface
  QString Text;     // the description sent with a description change
  QAccessible::State Changed;
};

std::vector<TQtEvent>& QtEvents() {
  static std::vector<TQtEvent> events;
  return events;
}

void RecordQtEvent(QAccessibleEvent* event) {
  TQtEvent record{event->type(), event->object(), {}, {}};
  if (event->type() == QAccessible::StateChanged)
    record.Changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  if (event->type() == QAccessible::DescriptionChanged)
    if (QAccessibleInterface* iface = event->accessibleInterface()) record.Text = iface->text(QAccessible::Description);
  QtEvents().push_back(record);
}

// A windowless control whose object reports what the test says.
class TProbeAccessible : public TAccessibleObject {
 public:
  explicit TProbeAccessible(TControl* owner) : TAccessibleObject(owner, TAccessibleRole::Image) {}
  std::string Name() const override { return Spoken; }
  TAccessibleState State() const override {
    return Focused ? TAccessibleState{asFocusable, asFocused} : TAccessibleState{};
  }
  std::string Spoken = "Bank: 1 on, 2 off";
  bool Focused = false;
};

class TProbe : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TProbeAccessible* Object() const { return static_cast<TProbeAccessible*>(AccessibleObject()); }

 protected:
  std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const override {
    return std::make_unique<TProbeAccessible>(const_cast<TProbe*>(this));
  }
};

class AccessibleEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetCaption("Readings");
    form.SetBounds(0, 0, 300, 200);
    probe = new TProbe(&form);
    probe->SetBounds(10, 10, 40, 20);
    probe->SetParent(&form);
    box = new TCheckBox(&form);
    box->SetCaption("On Port A");
    box->SetBounds(10, 40, 120, 20);
    box->SetParent(&form);
    other = new TCheckBox(&form);
    other->SetCaption("On Port B");
    other->SetBounds(10, 70, 120, 20);
    other->SetParent(&form);
    form.Show();
    form.SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return form.Active(); }, 2000));
    box->SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return box->Focused(); }, 2000));
    tk::testing::ProcessPendingEvents();
    tk::testing::SetQtAccessibleEventObserver(&RecordQtEvent);
    QtEvents().clear();
  }
  void TearDown() override { tk::testing::SetQtAccessibleEventObserver(nullptr); }
  // The events sent once the loop has run, as the toolkit sends them from it.
  std::vector<TQtEvent> Sent(QAccessible::Event type) {
    tk::testing::ProcessPendingEvents();
    std::vector<TQtEvent> found;
    for (const TQtEvent& e : QtEvents())
      if (e.Type == type) found.push_back(e);
    return found;
  }
  static QWidget* WidgetOf(TWinControl* control) { return QtBackendOf(control)->Widget(); }

  TForm form{nullptr};
  TProbe* probe = nullptr;
  TCheckBox* box = nullptr;
  TCheckBox* other = nullptr;
};

TEST_F(AccessibleEvents, AStateChangeNamesOnlyTheStatesThatChanged) {
  struct TCase {
    const char* What;
    TAccessibleState States;
    bool Checked, Pressed, Focused;
  };
  const TCase cases[] = {
      {"pinned", {asChecked, asPressed}, true, true, false},
      {"focus lost", {asFocused}, false, false, true},
  };
  for (const TCase& c : cases) {
    QtEvents().clear();
    probe->Object()->StateChanged(c.States);
    const std::vector<TQtEvent> sent = Sent(QAccessible::StateChanged);
    ASSERT_EQ(sent.size(), 1u) << c.What;
    EXPECT_EQ(bool(sent[0].Changed.checked), c.Checked) << c.What;
    EXPECT_EQ(bool(sent[0].Changed.pressed), c.Pressed) << c.What;
    EXPECT_EQ(bool(sent[0].Changed.focused), c.Focused) << c.What;
  }
  QtEvents().clear();
  probe->Object()->StateChanged({});
  EXPECT_TRUE(Sent(QAccessible::StateChanged).empty()) << "no state changed";
}

// The event goes out from the loop: an object that lost the focus in the meantime is not
// reported as focused, or a screen reader would follow it away from where the focus is.
TEST_F(AccessibleEvents, FocusIsReportedOnlyWhileTheObjectStillHasIt) {
  probe->Object()->Focused = true;
  probe->Object()->Changed(TAccessibleChange::Focus);
  EXPECT_EQ(Sent(QAccessible::Focus).size(), 1u);
  QtEvents().clear();
  probe->Object()->Changed(TAccessibleChange::Focus);
  probe->Object()->Focused = false;
  EXPECT_TRUE(Sent(QAccessible::Focus).empty());
}

// Qt's bridge knows value changes only of numeric values, and warns of others.
TEST_F(AccessibleEvents, ATextValueSendsNoValueChange) {
  probe->Object()->SetValue("1 on, 2 on");
  EXPECT_TRUE(Sent(QAccessible::ValueChanged).empty());
}

TEST_F(AccessibleEvents, AnAnnouncementIsSpokenAsTheFocusedWidgetsDescriptionUntilTheFocusLeaves) {
  WidgetOf(box)->setAccessibleDescription("its own");
  QtEvents().clear();
  probe->Object()->Announce();
  std::vector<TQtEvent> sent = Sent(QAccessible::DescriptionChanged);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Object, WidgetOf(box));
  EXPECT_EQ(sent[0].Text, "Bank: 1 on, 2 off");
  // The same words once more are spoken once more.
  QtEvents().clear();
  probe->Object()->Announce();
  sent = Sent(QAccessible::DescriptionChanged);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text, "Bank: 1 on, 2 off");
  QtEvents().clear();
  probe->Object()->Spoken = "Bank: 1 off, 2 off";
  probe->Object()->Announce();
  sent = Sent(QAccessible::DescriptionChanged);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text, "Bank: 1 off, 2 off");

  other->SetFocus();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return other->Focused(); }, 2000));
  EXPECT_EQ(WidgetOf(box)->accessibleDescription(), "its own");
  EXPECT_EQ(WidgetOf(other)->accessibleDescription(), "");
}

TEST_F(AccessibleEvents, ATextBoxIsNamedByItsWindowUnlessNamed) {
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->HandleNeeded();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(memo));
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->text(QAccessible::Name), "Readings");
  memo->AccessibleObject()->SetName("Channel readings");
  EXPECT_EQ(iface->text(QAccessible::Name), "Channel readings");
}

}  // namespace

// A reading rewritten ten times a second leaves the caret on the line the user reads, with the
// text as the lines say.
TEST(ReadOnlyTextRewrite, TheCaretStaysOnItsLine) {
  TForm form{nullptr};
  auto* memo = new TMemo(&form);
  memo->SetReadOnly(true);
  memo->SetParent(&form);
  for (const char* line : {"Channel 0\t+0.500 V", "Channel 1\t+1.000 V", "Channel 2\t+1.500 V"})
    memo->Lines()->Add(line);
  memo->HandleNeeded();
  auto* edit = dynamic_cast<QPlainTextEdit*>(QtBackendOf(memo)->Widget());
  ASSERT_NE(edit, nullptr);
  QTextCursor caret = edit->textCursor();
  caret.setPosition(edit->document()->findBlockByNumber(2).position() + 3);
  edit->setTextCursor(caret);
  struct TStep {
    int Line;
    const char* Text;
  };
  for (const TStep& step : {TStep{0, "Channel 0\t+0.5001 V"}, TStep{1, "Channel 1\tno reading"}, TStep{0, "Ch 0"},
                            TStep{2, "Channel 2\t+1.501 V"}}) {
    memo->Lines()->SetStrings(step.Line, step.Text);
    EXPECT_EQ(edit->toPlainText().toStdString(), memo->Text()) << step.Text;
    EXPECT_EQ(edit->textCursor().blockNumber(), 2) << step.Text;
  }
  EXPECT_EQ(edit->textCursor().positionInBlock(), 3);
}
