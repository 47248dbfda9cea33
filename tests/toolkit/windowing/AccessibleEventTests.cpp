// The accessibility events the toolkit's objects send through Qt, as the platform's bridge would
// hear them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

struct TQtEvent {
  QAccessible::Event Type;
  QObject* Object;  // null for a windowless control's interface
  QString Text;     // the name sent with a name change, or of a notification shown
  QAccessible::State Changed;
  QAccessible::Role Role = QAccessible::NoRole;
  QObject* ParentObject = nullptr;
};

std::vector<TQtEvent>& QtEvents() {
  static std::vector<TQtEvent> events;
  return events;
}

void RecordQtEvent(QAccessibleEvent* event) {
  TQtEvent record{event->type(), event->object(), {}, {}, QAccessible::NoRole, nullptr};
  if (event->type() == QAccessible::StateChanged)
    record.Changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    record.Role = iface->role();
    if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::ObjectShow)
      record.Text = iface->text(QAccessible::Name);
    if (QAccessibleInterface* parent = iface->parent()) record.ParentObject = parent->object();
  }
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

// A notification that shows is spoken wherever the focus is: each announcement shows one, named
// by the text, the same words again too; the focused widget is left as it was.
TEST_F(AccessibleEvents, AnAnnouncementShowsANotificationNamedByTheText) {
  for (const char* spoken : {"Bank: 1 on, 2 off", "Bank: 1 on, 2 off", "Bank: 1 off, 2 off"}) {
    probe->Object()->Spoken = spoken;
    QtEvents().clear();
    probe->Object()->Announce();
    const std::vector<TQtEvent> sent = Sent(QAccessible::ObjectShow);
    ASSERT_EQ(sent.size(), 1u) << spoken;
    EXPECT_EQ(sent[0].Role, QAccessible::Notification);
    EXPECT_EQ(sent[0].Text, spoken);
    EXPECT_EQ(sent[0].ParentObject, qApp) << "a notification of the application, not of a dialog";
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(box))->text(QAccessible::Name), "On Port A");
  probe->Object()->Spoken = "";
  QtEvents().clear();
  probe->Object()->Announce();
  EXPECT_TRUE(Sent(QAccessible::ObjectShow).empty()) << "nothing to say";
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
// text as the lines say; a text filled anew starts with the caret at its start.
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
  EXPECT_EQ(edit->textCursor().position(), 0) << "a text filled anew is read from its start";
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
