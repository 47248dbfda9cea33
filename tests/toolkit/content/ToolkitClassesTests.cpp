#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/content/ContentError.h"
#include "toolkit/windowing/WinControl.h"

using namespace tk;

namespace {

class TTestPanel : public TWinControl {
 public:
  explicit TTestPanel(TComponent* AOwner) : TWinControl(AOwner) {}
  std::string ClassName() const override { return "TTestPanel"; }
};

class TTestShape : public TControl {
 public:
  explicit TTestShape(TComponent* AOwner) : TControl(AOwner) {}
  std::string ClassName() const override { return "TTestShape"; }
};

// Nothing of their own: everything below comes from the toolkit's inherited tables.
void RegisterControlClasses() {
  static const bool registered = (RegisterClass("TTestPanel", "TWinControl", Factory<TTestPanel>()),
                                  RegisterClass("TTestShape", "TControl", Factory<TTestShape>()), true);
  (void)registered;
}

class ToolkitClassesTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    RegisterControlClasses();
  }
  template <typename T>
  T* Find(std::string_view name) {
    auto* found = dynamic_cast<T*>(Form.FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

constexpr const char* PanelText = R"(object F: TTestForm
  object Panel1: TTestPanel
    Tag = 9
    Left = 10
    Top = 20
    Width = 300
    Height = 200
    Align = alTop
    Anchors = [akLeft, akBottom]
    Caption = 'Panel'
    Color = clWhite
    Font.Name = 'Tahoma'
    Font.Height = -16
    Font.Color = clRed
    Font.Style = [fsBold, fsItalic]
    Font.Charset = ANSI_CHARSET
    ParentFont = False
    Hint = 'tip'
    ShowHint = True
    ParentShowHint = False
    Enabled = False
    Visible = False
    Constraints.MinWidth = 50
    Constraints.MaxHeight = 400
    TabStop = True
    OnClick = ItemPing
    OnResize = ItemPing
    object Shape1: TTestShape
      Left = 5
      Top = 6
      Width = 7
      Height = 8
      Font.Size = 12
      Font.Charset = 204
      ParentColor = True
      AutoSize = False
      OnDblClick = ItemPing
      OnMouseDown = FormMouseDown
      OnMouseUp = FormMouseDown
    end
    object Later: TTestPanel
      TabOrder = 1
    end
    object Earlier: TTestPanel
      TabOrder = 0
    end
  end
end
)";

}  // namespace

TEST_F(ToolkitClassesTest, ControlPropertiesComeFromTheInheritedTables) {
  Read(PanelText);
  auto* panel = Find<TTestPanel>("Panel1");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Tag(), 9);
  EXPECT_EQ(panel->BoundsRect(), Bounds(10, 20, 300, 200));
  EXPECT_EQ(panel->Align(), alTop);
  EXPECT_EQ(panel->Anchors(), (TAnchors{akLeft, akBottom}));
  EXPECT_EQ(panel->Caption(), "Panel");
  EXPECT_EQ(panel->Color(), clWhite);
  EXPECT_EQ(panel->Font()->Name(), "Tahoma");
  EXPECT_EQ(panel->Font()->Size(), 12);
  EXPECT_EQ(panel->Font()->Color(), clRed);
  EXPECT_EQ(panel->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(panel->Font()->Charset(), 0);
  EXPECT_FALSE(panel->ParentFont());
  EXPECT_EQ(panel->Hint(), "tip");
  EXPECT_TRUE(panel->ShowHint());
  EXPECT_FALSE(panel->ParentShowHint());
  EXPECT_FALSE(panel->Enabled());
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(panel->Constraints()->MinWidth(), 50);
  EXPECT_EQ(panel->Constraints()->MaxHeight(), 400);
  EXPECT_TRUE(panel->TabStop());
  ASSERT_TRUE(panel->OnClick);
  ASSERT_TRUE(panel->OnResize);
  panel->OnClick(panel);
  EXPECT_EQ(Form.PingSenders, std::vector<TObject*>{panel});
}

TEST_F(ToolkitClassesTest, NestedControlsGetTheirParentAndEvents) {
  Read(PanelText);
  auto* panel = Find<TTestPanel>("Panel1");
  auto* shape = Find<TTestShape>("Shape1");
  auto* later = Find<TTestPanel>("Later");
  auto* earlier = Find<TTestPanel>("Earlier");
  ASSERT_TRUE(panel && shape && later && earlier);
  EXPECT_EQ(shape->Parent(), panel);
  EXPECT_EQ(shape->Owner(), &Form);
  EXPECT_EQ(shape->BoundsRect(), Bounds(5, 6, 7, 8));
  EXPECT_EQ(shape->Font()->Size(), 12);
  EXPECT_EQ(shape->Font()->Charset(), 204);
  EXPECT_TRUE(shape->ParentColor());
  EXPECT_FALSE(shape->AutoSize());
  EXPECT_TRUE(shape->OnDblClick);
  ASSERT_TRUE(shape->OnMouseDown);
  ASSERT_TRUE(shape->OnMouseUp);
  shape->OnMouseDown(shape, mbLeft, {}, 3, 4);
  EXPECT_EQ(Form.MouseDownAt, (std::vector<int>{3, 4}));
  EXPECT_EQ(earlier->TabOrder(), 0);
  EXPECT_EQ(later->TabOrder(), 1);
}

TEST_F(ToolkitClassesTest, ControlValuesAreChecked) {
  const struct {
    const char* Property;
    const char* Message;
  } cases[] = {
      {"Align = alMiddle", "unknown value 'alMiddle'"},
      {"Anchors = [akLeft, akFront]", "unknown value 'akFront'"},
      {"Font.Style = [fsHeavy]", "unknown value 'fsHeavy'"},
      {"Font.Charset = OEM_CHARSET", "unknown value 'OEM_CHARSET'"},
      {"Color = 'white'", "a colour (an integer or a name such as clWhite) is expected, found a string"},
      {"OnMouseDown = ItemPing", "does not have the signature"},
      {"TabStop = 1", "True or False is expected"},
      {"Left = 1.5", "an integer is expected, found a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Property);
    TTestForm form;
    const std::string text =
        "object F: TTestForm\n  object P: TTestPanel\n    " + std::string(c.Property) + "\n  end\nend\n";
    try {
      ReadContent(&form, text, "controls.form");
      ADD_FAILURE() << "no error";
    } catch (const TContentError& e) {
      EXPECT_EQ(e.Line(), 3);
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
}
