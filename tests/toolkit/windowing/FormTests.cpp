#include <gtest/gtest.h>

#include <QWidget>

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/ToolkitClasses.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

// What the application answered as its main form at each step of a form's creation.
struct TMainFormSightings {
  const TCustomForm* InConstructor = nullptr;
  const TCustomForm* InLoaded = nullptr;
  const TCustomForm* InOnCreate = nullptr;
  const TCustomForm* OfInnerForm = nullptr;
};
TMainFormSightings Seen;

class TMainFormProbe : public TComponent {
 public:
  using TComponent::TComponent;
  std::string ClassName() const override { return "TMainFormProbe"; }
  void Loaded() override {
    TComponent::Loaded();
    Seen.InLoaded = Application->MainForm();
  }
};

// A form with declared content that makes another form while it is built, and may fail.
class TProbeForm : public TForm {
 public:
  static inline bool Fail = false;
  std::string ClassName() const override { return "TProbeForm"; }
  explicit TProbeForm(TComponent* AOwner) : TForm(AOwner) {
    static const bool registered = (RegisterToolkitClasses(), RegisterClass("TProbeForm", "TForm"),
                                    RegisterClass("TMainFormProbe", "TComponent", Factory<TMainFormProbe>()), true);
    (void)registered;
    Seen.InConstructor = Application->MainForm();
    Inner = new TForm(this);
    OnCreate = [](TObject*) { Seen.InOnCreate = Application->MainForm(); };
    LoadContent("object ProbeForm: TProbeForm\n  object Probe: TMainFormProbe\n  end\nend\n", "probe.content");
    Seen.OfInnerForm = Application->MainForm() == Inner ? Inner : nullptr;
    if (Fail) throw Exception("creation failed");
  }
  TForm* Inner = nullptr;
};

TEST(Form, CreateFormMakesTheFirstFormTheMainFormWhileItIsBuilt) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  Seen = {};
  TProbeForm* form = nullptr;
  Application->CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Seen.InConstructor, form);
  EXPECT_EQ(Seen.InLoaded, form);
  EXPECT_EQ(Seen.InOnCreate, form);
  EXPECT_EQ(Seen.OfInnerForm, nullptr);
  EXPECT_EQ(Application->MainForm(), form);

  // A second form made the same way, or one made directly, is not the main form.
  TForm* second = nullptr;
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), form);
  delete form;
  EXPECT_EQ(Application->MainForm(), nullptr);
  auto* direct = new TProbeForm(Application);
  EXPECT_EQ(Seen.InOnCreate, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  delete direct;
  delete second;
}

TEST(Form, AFormThatFailsToBuildLeavesNoMainFormBehind) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  TProbeForm::Fail = true;
  TProbeForm* form = nullptr;
  EXPECT_THROW(Application->CreateForm(form), Exception);
  TProbeForm::Fail = false;
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  // The next form made directly does not take the place either.
  TForm direct(Application);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(Form, FormsAreListedOnTheScreenForTheirLifetime) {
  int before = Screen->FormCount();
  auto* form = new TForm(nullptr);
  ASSERT_EQ(Screen->FormCount(), before + 1);
  EXPECT_EQ(Screen->Forms(before), form);
  delete form;
  EXPECT_EQ(Screen->FormCount(), before);
}

TEST(Form, ANewFormIsHiddenUntilShown) {
  TForm form(nullptr);
  EXPECT_FALSE(form.Visible());
  form.Show();
  EXPECT_TRUE(form.Visible());
}

TEST(Form, ClosingASecondaryFormHidesItAndRunsOnClose) {
  TForm form(nullptr);
  int closes = 0;
  form.OnClose = [&](TObject* sender, TCloseAction& action) {
    EXPECT_EQ(sender, &form);
    EXPECT_EQ(action, caHide);
    ++closes;
  };
  form.Show();
  form.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(Application->Terminated());
}

TEST(Form, OnCloseCanRefuseTheClose) {
  TForm form(nullptr);
  form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  form.Show();
  form.Close();
  EXPECT_TRUE(form.Visible());
}

TEST(Form, TheMenuBarLiesOutsideTheClientArea) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* menu = new TMainMenu(&form);
  auto* item = new TMenuItem(&form);
  item->SetCaption("&File");
  menu->Items()->Add(item);
  form.SetMenu(menu);
  form.Show();
  EXPECT_GT(form.ClientHeight(), 0);
  EXPECT_LT(form.ClientHeight(), form.Height());
  EXPECT_EQ(form.ClientWidth(), form.Width());
  TForm plain(nullptr);
  plain.SetBounds(0, 0, 400, 300);
  plain.Show();
  EXPECT_EQ(plain.ClientHeight(), 300);
}

TEST(Form, AClientSizeSetBeforeTheWindowExistsIsTheClientSizeShown) {
  for (bool withMenu : {false, true}) {
    SCOPED_TRACE(withMenu ? "with a menu bar" : "without a menu bar");
    TForm form(nullptr);
    if (withMenu) {
      auto* menu = new TMainMenu(&form);
      auto* item = new TMenuItem(&form);
      item->SetCaption("&File");
      menu->Items()->Add(item);
      form.SetMenu(menu);
    }
    form.SetClientSize(305, 122);
    EXPECT_EQ(form.ClientWidth(), 305);
    EXPECT_EQ(form.ClientHeight(), 122);
    form.SetClientWidth(390);
    form.Show();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return form.Visible(); }, 2000));
    EXPECT_EQ(form.ClientWidth(), 390);
    EXPECT_EQ(form.ClientHeight(), 122);
  }
}

TEST(Form, FormsBuiltInCodeAreCentredOnTheMainFormOrKeepTheirPlace) {
  tk::testing::SetScreenSize(TPoint{1280, 1024});
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->SetBounds(100, 50, 800, 600);
  struct TCase {
    TPosition Position;
    TPoint Expected;
  };
  const TCase cases[] = {
      {poMainFormCenter, {100 + (800 - 305) / 2, 50 + (600 - 122) / 2}},
      {poScreenCenter, {(1280 - 305) / 2, (1024 - 122) / 2}},
      {poDesigned, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Position);
    auto* form = new TForm(main);
    form->SetPosition(c.Position);
    form->SetClientSize(305, 122);
    const TRect expected = Bounds(c.Expected.X, c.Expected.Y, 305, 122);
    EXPECT_EQ(form->PlacedBounds(), expected);
    form->Show();
    EXPECT_TRUE(tk::testing::RunUntil([&] { return form->BoundsRect() == expected; }, 2000));
    EXPECT_EQ(form->BoundsRect(), expected);
  }
  delete main;
  tk::testing::SetScreenSize(std::nullopt);
}

TPoint PlaceOf(const TForm* form) { return {form->Left(), form->Top()}; }

// A form placed relative to the main form goes with it while shown and is placed afresh when shown
// again; one the user moved stays where they put it, and a form placed nowhere in particular stays.
TEST(Form, SecondaryFormsFollowTheMainFormUntilTheUserMovesThem) {
  tk::testing::SetScreenSize(TPoint{1280, 1024});
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->SetPosition(poDesigned);
  main->SetBounds(100, 50, 800, 600);
  main->Show();
  auto beside = [main] { return TPoint{main->Left() + 10, main->Top() + 20}; };
  auto make = [main](TPosition position, const TForm::TPlacement& placement) {
    auto* form = new TForm(main);
    form->SetPosition(position);
    form->SetPlacement(placement);
    form->SetBounds(5, 5, 200, 100);
    return form;
  };
  TForm* pinned = make(poDesigned, beside);
  TForm* centred = make(poMainFormCenter, nullptr);
  TForm* dragged = make(poDesigned, beside);
  TForm* hidden = make(poDesigned, beside);
  TForm* designed = make(poDesigned, nullptr);
  for (TForm* form : {pinned, centred, dragged, hidden, designed}) form->Show();
  EXPECT_EQ(PlaceOf(pinned), (TPoint{110, 70}));
  EXPECT_EQ(PlaceOf(centred), (TPoint{400, 300}));
  dragged->SetBounds(900, 700, 200, 100);
  dragged->MovedByUser();
  hidden->Hide();

  // The window system moves the main window.
  main->UpdateBoundsFromWindow(Bounds(300, 250, 800, 600));
  EXPECT_EQ(PlaceOf(pinned), (TPoint{310, 270}));
  EXPECT_EQ(PlaceOf(centred), (TPoint{600, 500}));
  EXPECT_EQ(PlaceOf(dragged), (TPoint{900, 700})) << "a form the user moved stays";
  EXPECT_EQ(PlaceOf(designed), (TPoint{5, 5})) << "a form placed nowhere in particular stays";
  EXPECT_EQ(PlaceOf(hidden), (TPoint{110, 70})) << "a hidden form is left alone";
  hidden->Show();
  EXPECT_EQ(PlaceOf(hidden), (TPoint{310, 270})) << "shown again, a form is placed afresh";
  dragged->Hide();
  dragged->Show();
  EXPECT_EQ(PlaceOf(dragged), (TPoint{900, 700})) << "shown again, a form the user moved stays";
  delete main;
  tk::testing::SetScreenSize(std::nullopt);
}

// The outer top-left of the form's window as Qt has it, frame included.
TPoint WindowPlaceOf(const TForm* form) {
  const QPoint place = QtBackendOf(form)->Widget()->frameGeometry().topLeft();
  return {place.x(), place.y()};
}

// Each show puts the window itself where the placement puts the form now: its outer frame there,
// not its client area, and not where it was when it was hidden.
TEST(Form, AWindowShownAgainComesUpWhereItsPlacementPutsItNow) {
  TPoint placed{40, 30};
  TForm form(nullptr);
  form.SetPosition(poDesigned);
  form.SetPlacement([&placed] { return placed; });
  form.SetBounds(5, 6, 200, 100);
  for (TPoint place : {TPoint{40, 30}, TPoint{300, 200}, TPoint{300, 200}}) {
    SCOPED_TRACE(::testing::Message() << place.X << "," << place.Y);
    placed = place;
    form.Show();
    EXPECT_TRUE(tk::testing::RunUntil([&] { return WindowPlaceOf(&form) == place; }, 2000));
    EXPECT_EQ(WindowPlaceOf(&form), place);
    EXPECT_EQ(form.BoundsRect(), Bounds(place.X, place.Y, 200, 100));
    form.Hide();
  }
}

TEST(Form, AFreedMenuLeavesTheForm) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  form.Show();
  delete menu;
  EXPECT_EQ(form.Menu(), nullptr);
}

struct TPlacementCase {
  const char* Name;
  TPosition Position;
  TRect Expected;  // on a 1280 x 1024 screen, for a 831 x 645 form designed at (311, 80)
};

class Placement : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(Placement, FirstShowPlacesTheWindow) {
  tk::testing::SetScreenSize(TPoint{1280, 1024});
  TForm form(nullptr);
  form.SetBounds(311, 80, 831, 645);
  form.SetPosition(GetParam().Position);
  EXPECT_EQ(form.PlacedBounds(), GetParam().Expected);
  tk::testing::SetScreenSize(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Positions, Placement,
                         ::testing::Values(TPlacementCase{"Designed", poDesigned, Bounds(311, 80, 831, 645)},
                                           TPlacementCase{"ScreenCenter", poScreenCenter, Bounds(224, 189, 831, 645)},
                                           TPlacementCase{"DesktopCenter", poDesktopCenter,
                                                          Bounds(224, 189, 831, 645)}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Form, ActivationRunsTheHandlersAndTracksTheActiveForm) {
  TForm form(nullptr);
  int activations = 0, deactivations = 0;
  form.OnActivate = [&](TObject*) { ++activations; };
  form.OnDeactivate = [&](TObject*) { ++deactivations; };
  form.Perform(CM_ACTIVATE, 0, 0);
  EXPECT_TRUE(form.Active());
  EXPECT_EQ(Screen->ActiveForm(), &form);
  form.Perform(CM_DEACTIVATE, 0, 0);
  EXPECT_FALSE(form.Active());
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(deactivations, 1);
}

}  // namespace
