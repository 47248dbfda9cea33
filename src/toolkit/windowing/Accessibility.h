#pragma once
// What assistive technology (a screen reader, a magnifier) is told about a control: its role,
// name, description, value, state, place and default action. Every control has one such object,
// made on first use.
// The platform side exposes these objects and hears of their changes (NotifyAccessibleChange).

#include <functional>
#include <memory>
#include <string>

#include "toolkit/base/Types.h"

namespace tk {

class TControl;

enum class TAccessibleRole : std::uint8_t {
  Pane,
  Frame,   // the main window
  Dialog,  // every other window
  Label,
  Heading,
  Grouping,
  StatusBar,
  PushButton,
  ToggleButton,  // a button that stays pressed until pressed again
  Image,
};

enum TAccessibleStateFlag {
  asFocusable,
  asFocused,
  asCheckable,
  asChecked,
  asPressed,
  asInvisible,
  asUnavailable,
};
using TAccessibleState = TSet<TAccessibleStateFlag>;

// Focus: the object took the focus. State: the states given changed. Announcement: the object's
// name is to be spoken now, though the focus is elsewhere (a picture that follows a check box).
enum class TAccessibleChange : std::uint8_t { Focus, State, Name, Description, Value, Announcement };

class TAccessibleObject {
 public:
  TAccessibleObject(TControl* owner, TAccessibleRole role);
  virtual ~TAccessibleObject();
  TAccessibleObject(const TAccessibleObject&) = delete;
  TAccessibleObject& operator=(const TAccessibleObject&) = delete;

  TControl* OwnerControl() const { return FOwner; }

  virtual TAccessibleRole Role() const { return FRole; }
  void SetRole(TAccessibleRole v) { FRole = v; }
  // The name set, else the owner's caption as drawn (accelerator marks dropped, outer spaces
  // trimmed).
  virtual std::string Name() const;
  void SetName(const std::string& v);
  // The description set, else the owner's hint.
  virtual std::string Description() const;
  void SetDescription(const std::string& v);
  virtual std::string Value() const { return FValue; }
  void SetValue(const std::string& v);
  // Hidden or disabled when the control or a parent is; focusable and focused as a windowed
  // control that takes the focus is.
  virtual TAccessibleState State() const;
  // Where the object is, in the client coordinates of its control's parent.
  virtual TRect Bounds() const;

  // The action a user would take on the object ("press"); none when empty.
  const std::string& DefaultActionName() const { return FActionName; }
  void SetDefaultAction(const std::string& name, std::function<void()> action);
  void DoDefaultAction() const;

  // Tells the platform's assistive technology of a change; a change of State names the states
  // that changed.
  void Changed(TAccessibleChange change, TAccessibleState states = {});
  void StateChanged(TAccessibleState states) { Changed(TAccessibleChange::State, states); }
  // Has the name spoken where the user is, once the change that made it is complete.
  void Announce() { Changed(TAccessibleChange::Announcement); }

 private:
  TControl* FOwner;
  TAccessibleRole FRole;
  std::string FName;
  std::string FDescription;
  std::string FValue;
  std::string FActionName;
  std::function<void()> FAction;
};

// Platform side: a change of an object, and an object that goes.
void NotifyAccessibleChange(TAccessibleObject& object, TAccessibleChange change, TAccessibleState states);
void ForgetAccessibleObject(const TAccessibleObject& object);

}  // namespace tk
