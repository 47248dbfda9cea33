#pragma once
// Small component classes that exercise every kind of property the reader can set.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/base/Types.h"
#include "toolkit/component/Component.h"
#include "toolkit/content/StringList.h"

enum TTestMode { tmOff, tmSlow, tmFast };
enum TTestFlag { tfRed, tfGreen, tfBlue };
using TTestFlags = tk::TSet<TTestFlag>;
using TMeasureEvent = std::function<void(tk::TObject* Sender, int& Size)>;

// The root of test content. Handlers bound by name record their calls.
class TTestForm : public tk::TComponent {
 public:
  TTestForm();
  std::string ClassName() const override { return "TTestForm"; }
  void Loaded() override;

  std::string Caption;
  bool LoadingWhenCaptionSet = false;
  std::vector<tk::TObject*> PingSenders;
  std::vector<int> MouseDownAt;  // x, y of each call
  // Names of the components in the order their Loaded ran; the root appears as "<root>".
  std::vector<std::string> LoadedOrder;
};

class TTestItem : public tk::TComponent {
 public:
  explicit TTestItem(tk::TComponent* AOwner) : tk::TComponent(AOwner) {}
  std::string ClassName() const override { return "TTestItem"; }
  void SetParentComponent(tk::TComponent* parent) override;
  void Loaded() override;

  int Number = 0;
  std::uint32_t Count = 0;
  double Ratio = 0;
  bool Flag = false;
  std::string Text;
  // Texts the user would read: translated as they are read.
  std::string Title;
  tk::TStringList Notes;
  TTestMode Mode = tmOff;
  TTestFlags Flags;
  tk::TColor Color = tk::clBlack;
  tk::TStringList Lines;
  std::vector<std::uint8_t> Data;
  std::vector<std::string> Entries;  // "caption:width" per collection item
  TTestItem* Buddy = nullptr;
  tk::TComponent* Target = nullptr;
  tk::TNotifyEvent OnPing;
  TMeasureEvent OnMeasure;

  tk::TComponent* ParentItem = nullptr;
  std::vector<TTestItem*> ChildItems;
  bool LoadingWhenNumberSet = false;
  int LoadedCount = 0;
  // What Loaded found: the links must already be in place.
  TTestItem* BuddyAtLoaded = nullptr;
  bool PingBoundAtLoaded = false;
};

// A plain component that no property of TTestItem accepts as its Buddy.
class TTestOther : public tk::TComponent {
 public:
  explicit TTestOther(tk::TComponent* AOwner) : tk::TComponent(AOwner) {}
  std::string ClassName() const override { return "TTestOther"; }
};

// Registers TTestForm, TTestItem, TTestOther and a few broken registrations; idempotent.
void RegisterTestClasses();
