// Where a form's window goes, with the window manager's reports made up by hand: the frame it
// reports, the places it answers with, what it does to a window it hides. The end-to-end tests
// see the same under real window managers; these see a fault in a second.
#include <gtest/gtest.h>

#include <QMargins>
#include <QRect>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/qt/FrameSettler.h"
#include "toolkit/windowing/Form.h"

using namespace tk;

namespace {

// A window as Qt holds it and as a window manager has it. Requests reach the window manager
// when Qt would send them; the window manager's reports come when the test makes them.
class TManagedWindow final : public TSettledWindow {
 public:
  QRect Geometry() const override { return FWidget; }
  bool Visible() const override { return FVisible; }
  Qt::WindowStates State() const override { return Qt::WindowNoState; }
  QMargins FrameMargins() const override { return Margins; }
  void Move(QPoint place) override { SetGeometry(QRect(place, FWidget.size())); }
  void Resize(QSize size) override { SetGeometry(QRect(FWidget.topLeft(), size)); }
  // A shown window's geometry goes to its native window at once, a hidden one's when it is shown.
  void SetGeometry(const QRect& client) override {
    FWidget = client;
    if (FVisible) SetNativeGeometry(client);
  }
  std::optional<QRect> NativeGeometry() const override { return FNative; }
  // Qt asks nothing for the place it believes the native window has.
  void SetNativeGeometry(const QRect& client) override {
    if (FNative == client) return;
    FNative = client;
    Requests.push_back(client);
  }

  // Shown: mapped where it was last asked to be since it was hidden, or else where the window
  // manager has it.
  void Show() {
    FVisible = true;
    SetNativeGeometry(FWidget);
    if (Requests.size() > FRequestsWhenHidden) Managed = Requests.back();
  }
  // Hidden; a window manager may then move it without a word (kwin does).
  void Hide(std::optional<QPoint> movedUnannounced) {
    FVisible = false;
    FRequestsWhenHidden = Requests.size();
    if (movedUnannounced) Managed.moveTopLeft(*movedUnannounced);
  }
  // The window manager has put the client area there and says so.
  void Moved(const QRect& client) {
    Managed = client;
    FWidget = client;
    FNative = client;
  }

  // The margins the window manager reports, as it reports them.
  QMargins Margins;
  // Every client area asked of the window manager, oldest first.
  std::vector<QRect> Requests;
  // Where the window manager has the client area.
  QRect Managed;

 private:
  QRect FWidget;
  std::optional<QRect> FNative;
  bool FVisible = false;
  std::size_t FRequestsWhenHidden = 0;
};

// A form that the settler places, whose placement puts it at Placed: once the settler takes a
// move for the user's, the form stays where it is instead.
struct TSettlerRig {
  static constexpr TPoint Placed{40, 30};
  TSettlerRig() {
    Form.SetPlacement([] { return Placed; });
    Form.SetBounds(0, 0, 200, 100);
  }
  bool MovedByUser() const { return Form.PlacedBounds().Left != Placed.X; }

  void Report(const QRect& client) {
    Window.Moved(client);
    Settler.FrameChanged(true);
  }
  void ReportFrame(const QMargins& frame) {
    Window.Margins = frame;
    Settler.FrameChanged(false);
  }
  // Placed at outer, shown and framed: the window manager maps the client area where it was
  // asked, reports its frame and answers the request that follows.
  void ShowFramed(const TRect& outer, const QMargins& frame) {
    Settler.Place(outer);
    ShowAgain(frame);
  }
  // Shown as placed last: the window manager maps it, reports the mapping with its frame, then
  // answers what the settler asked once it knew the frame.
  void ShowAgain(const QMargins& frame) {
    Window.Show();
    const std::size_t askedBefore = Window.Requests.size();
    Settler.Shown(wsNormal);
    Window.Margins = frame;
    Report(Window.Managed);
    Settler.Exposed();
    if (Window.Requests.size() > askedBefore) Report(Window.Requests.back());
  }

  TForm Form{nullptr};
  TManagedWindow Window;
  TFrameSettler Settler{&Form, Window};
};

QRect ClientOf(const TRect& outer, const QMargins& frame) {
  return QRect(outer.Left + frame.left(), outer.Top + frame.top(), outer.Width() - frame.left() - frame.right(),
               outer.Height() - frame.top() - frame.bottom());
}

const TRect Outer = Bounds(100, 50, 200, 100);
const QMargins Frame(3, 25, 5, 7);

class FrameCorrection : public ::testing::TestWithParam<QMargins> {
 protected:
  TSettlerRig Rig;
};

// Once the frame is known the client area is asked at the outer place plus the frame, with the
// frame taken off the size: once, however often the frame is reported.
TEST_P(FrameCorrection, TheClientAreaIsAskedAtTheOuterPlacePlusTheFrameOnce) {
  const QMargins frame = GetParam();
  Rig.ShowFramed(Outer, frame);
  EXPECT_EQ(Rig.Window.Managed, ClientOf(Outer, frame));
  EXPECT_EQ(Rig.Settler.FrameSize(), QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));

  const std::size_t asked = Rig.Window.Requests.size();
  Rig.ReportFrame(frame);
  EXPECT_EQ(Rig.Window.Requests.size(), asked) << "the same frame reported again asks nothing";

  const TRect elsewhere = Bounds(400, 300, 250, 120);
  Rig.Settler.Place(elsewhere);
  EXPECT_EQ(Rig.Window.Requests.back(), ClientOf(elsewhere, frame));
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameCorrection,
                         ::testing::Values(QMargins(3, 25, 5, 7), QMargins(0, 30, 0, 0), QMargins(10, 2, 4, 40)));

// A frame that changes (a maximised window restored gets a thicker one) places the outer frame
// where it was wanted again, from the wanted bounds and not from where the client area is.
TEST(FrameSettler, ANewFramePlacesTheOuterFrameWhereItWasWanted) {
  TSettlerRig rig;
  rig.ShowFramed(Outer, Frame);
  const QMargins thicker(6, 30, 6, 10);
  rig.ReportFrame(thicker);
  EXPECT_EQ(rig.Window.Requests.back(), ClientOf(Outer, thicker));
}

// A form sized by its client area keeps that size as the frame is learnt and changes: the frame
// grows round it once, not again at every change.
TEST(FrameSettler, AFormSizedByItsClientAreaKeepsItAsTheFrameChanges) {
  TSettlerRig rig;
  rig.Form.SetClientSize(200, 100);
  ASSERT_TRUE(rig.Form.KeepsClientSize());
  const TPoint at = TSettlerRig::Placed;
  rig.ShowFramed(Bounds(at.X, at.Y, 200, 100), Frame);
  EXPECT_EQ(rig.Window.Managed, QRect(at.X + Frame.left(), at.Y + Frame.top(), 200, 100));
  EXPECT_EQ(rig.Form.BoundsRect(), Bounds(at.X, at.Y, 208, 132));
  for (const QMargins& frame : {QMargins(6, 30, 6, 10), QMargins(2, 20, 2, 4)}) {
    rig.ReportFrame(frame);
    EXPECT_EQ(rig.Window.Requests.back(), QRect(at.X + frame.left(), at.Y + frame.top(), 200, 100));
  }
}

class ImplausibleFrame : public ::testing::TestWithParam<QMargins> {};

// Margins no frame can have (kwin makes a window's parent 1 x 1 for a moment as it maps it
// again) teach nothing: the frame stays as it was and nothing is asked.
TEST_P(ImplausibleFrame, IsIgnored) {
  TSettlerRig rig;
  rig.ShowFramed(Outer, Frame);
  const std::size_t asked = rig.Window.Requests.size();
  rig.ReportFrame(GetParam());
  EXPECT_EQ(rig.Window.Requests.size(), asked);
  EXPECT_EQ(rig.Settler.FrameSize(), QSize(3 + 5, 25 + 7)) << "the frame known before";

  // Before any frame is known, one stays unknown: the next plausible report is the first frame.
  TSettlerRig fresh;
  fresh.Settler.Place(Outer);
  fresh.Window.Show();
  fresh.Settler.Shown(wsNormal);
  fresh.ReportFrame(GetParam());
  EXPECT_EQ(fresh.Settler.FrameSize(), QSize(0, 0));
  fresh.ReportFrame(Frame);
  EXPECT_EQ(fresh.Window.Requests.back(), ClientOf(Outer, Frame));
}

INSTANTIATE_TEST_SUITE_P(Margins, ImplausibleFrame,
                         ::testing::Values(QMargins(-487, -221, 0, 0), QMargins(-1, 25, 5, 7), QMargins(3, -1, 5, 7),
                                           QMargins(3, 25, -1, 7), QMargins(3, 25, 5, -1)));

struct ShownAgainCase {
  const char* name;
  // What the window manager does to the client area of the window it hides.
  std::optional<QPoint> movedWhileHidden;
  TRect placeShownAgain;
};

class WindowShownAgain : public ::testing::TestWithParam<ShownAgainCase> {};

// Hidden and shown again, the window comes up where it is placed now: not where the window
// manager left it, and not a frame off.
TEST_P(WindowShownAgain, ComesUpAtItsPlacedBounds) {
  TSettlerRig rig;
  rig.ShowFramed(Outer, Frame);
  rig.Window.Hide(GetParam().movedWhileHidden);
  const TRect placed = GetParam().placeShownAgain;
  rig.Settler.Place(placed);
  rig.ShowAgain(Frame);
  EXPECT_EQ(rig.Window.Managed, ClientOf(placed, Frame));
  EXPECT_FALSE(rig.MovedByUser());
}

INSTANTIATE_TEST_SUITE_P(
    WindowManagers, WindowShownAgain,
    ::testing::Values(ShownAgainCase{"LeftWhereItWas", std::nullopt, Outer},
                      // mutter and kwin leave the client area where the frame was, a title bar higher.
                      ShownAgainCase{"MovedToWhereItsFrameWas", QPoint(100, 50), Outer},
                      ShownAgainCase{"MovedFarAway", QPoint(900, 700), Outer},
                      ShownAgainCase{"LeftWhereItWasAndPlacedElsewhere", std::nullopt, Bounds(300, 200, 200, 100)},
                      ShownAgainCase{"MovedAndPlacedElsewhere", QPoint(100, 50), Bounds(300, 200, 200, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReportCase {
  const char* name;
  // What happens once the window is up where it was placed, framed.
  std::function<void(TSettlerRig& rig)> reports;
  bool movedByUser;
};

class UserMoveDetection : public ::testing::TestWithParam<ReportCase> {};

// A move the window manager reports is the user's only when no request of the program's is
// still unanswered and the window is not where the program wants it.
TEST_P(UserMoveDetection, IsAReportThatAnswersNoRequest) {
  TSettlerRig rig;
  rig.ShowFramed(Outer, Frame);
  ASSERT_FALSE(rig.MovedByUser());
  GetParam().reports(rig);
  EXPECT_EQ(rig.MovedByUser(), GetParam().movedByUser);
}

const TRect First = Bounds(300, 200, 200, 100), Second = Bounds(320, 220, 200, 100);
const QRect Dragged(700, 500, 192, 68);

// Hidden, placed at outer and shown again, until the window is up: the window manager reports
// the mapping, first at 0,0 as openbox does.
void ShowAgainAt(TSettlerRig& rig, const TRect& outer) {
  rig.Window.Hide(std::nullopt);
  rig.Settler.Place(outer);
  rig.Window.Show();
  rig.Settler.Shown(wsNormal);
  rig.Report(QRect(0, 0, 192, 68));
  rig.Report(rig.Window.Managed);
  rig.Settler.Exposed();
}

INSTANTIATE_TEST_SUITE_P(
    Reports, UserMoveDetection,
    ::testing::Values(
        ReportCase{"AMoveNobodyAskedFor", [](TSettlerRig& rig) { rig.Report(Dragged); }, true},
        ReportCase{"RequestsAnsweredOneByOne",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(First);
                     rig.Settler.Place(Second);
                     rig.Report(ClientOf(First, Frame));
                     rig.Report(ClientOf(Second, Frame));
                   },
                   false},
        ReportCase{"TwoRequestsAnsweredByOneReport",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(First);
                     rig.Settler.Place(Second);
                     rig.Report(ClientOf(Second, Frame));
                   },
                   false},
        ReportCase{"AMoveAfterTwoRequestsAnsweredByOneReport",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(First);
                     rig.Settler.Place(Second);
                     rig.Report(ClientOf(Second, Frame));
                     rig.Report(Dragged);
                   },
                   true},
        // The window manager kept the window from the place asked.
        ReportCase{"ARequestAnsweredElsewhere",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(First);
                     rig.Report(Dragged);
                   },
                   false},
        ReportCase{"AMoveAfterARequestAnsweredElsewhere",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(First);
                     rig.Report(ClientOf(Second, Frame));
                     rig.Report(Dragged);
                   },
                   true},
        ReportCase{"AMoveAfterEveryRequestWasAnswered",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(First);
                     rig.Report(ClientOf(First, Frame));
                     rig.Report(Dragged);
                   },
                   true},
        ReportCase{"AReportOfTheWantedPlace", [](TSettlerRig& rig) { rig.Report(ClientOf(Outer, Frame)); }, false},
        ReportCase{"PlacesReportedWhileTheWindowIsMapped", [](TSettlerRig& rig) { ShowAgainAt(rig, First); }, false},
        // What was asked before the window was hidden was answered unheard, what was asked while
        // it was hidden went with its mapping: a move once it is up again answers nothing.
        ReportCase{"AMoveOnceAWindowShownAgainIsUp",
                   [](TSettlerRig& rig) {
                     rig.Settler.Place(Second);
                     ShowAgainAt(rig, First);
                     rig.Report(Dragged);
                   },
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
