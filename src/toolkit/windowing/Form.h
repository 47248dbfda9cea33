#pragma once
// Forms: top-level windows. Left/Top/Width/Height are the outer frame; the client area excludes
// the frame and the menu bar.

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/component/ComponentReference.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

class TMainMenu;
class TFormBackend;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;
  std::string ClassName() const override { return "TCustomForm"; }

  TMainMenu* Menu() const;
  void SetMenu(TMainMenu* menu);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition v) { FPosition = v; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState v);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle v);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int v) { FPixelsPerInch = v; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int v) { FTextHeight = v; }

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height) override;
  void SetClientWidth(int v) { SetClientSize(v, ClientHeight()); }
  void SetClientHeight(int v) { SetClientSize(ClientWidth(), v); }
  TPoint ClientOrigin() const override;
  void SetVisible(bool v) override;

  // Hides a secondary form; closing the main form ends the program.
  void Close();
  // Makes the form visible and brings its window to the front, also when it is visible already.
  void Show();
  bool Active() const { return FActive; }
  // The form whose window this one belongs to: the window system keeps it above that window and
  // groups it with it. The main form, for every other form; none for the main form.
  TCustomForm* PopupParent() const;

  // Activates the form's window (raised, and active if the window system allows it) and
  // focuses its ActiveControl, else its first control in tab order that can take the focus.
  // Shows nothing: a hidden form stays hidden and is left alone.
  void SetFocus() override;
  // The control that has the focus in this form (kept when the form is not active), or none.
  TWinControl* ActiveControl() const;
  // Raises for a control on another form; focuses the control when the form is shown.
  void SetActiveControl(TWinControl* control);
  // Toolkit use: focuses a control of this form, activating the window first.
  void FocusControl(TWinControl* control);
  // Toolkit use: a control leaves its parent; a focus inside it is forgotten.
  void ControlLeaving(TControl* control);
  // Backend use: the window system moved the focus to this control of the form (or to none).
  void FocusMoved(TWinControl* control);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void WndProc(TMessage& message) override;
  void SetBounds(int left, int top, int width, int height) override;

  // Backend use: the window system moved or resized the frame (maximising, the user dragging).
  void UpdateBoundsFromWindow(const TRect& outer);
  // Backend use: the client area changed size; anchored and aligned children follow.
  void ClientResized(int oldWidth, int oldHeight);
  // Backend use: the user or the window system maximised, minimised or restored the window.
  void UpdateWindowStateFromWindow(TWindowState state) { FWindowState = state; }
  // Where the program puts the form's outer top-left each time it is shown and whenever the main
  // form moves or changes size, until the user moves the form by hand. Without one, a form
  // centred by its Position is centred again; any other stays where it was put.
  using TPlacement = std::function<TPoint()>;
  void SetPlacement(TPlacement placement) { FPlacement = std::move(placement); }
  // Backend use: restored-state bounds to use when the window is shown: where the placement or
  // the Position puts it, or where it is for a form the user moved.
  TRect PlacedBounds() const;
  // Backend use: the user moved the window by hand; it stays where they put it from now on.
  void MovedByUser() { FMovedByUser = true; }
  // Backend use: the size was last set through the client area, which keeps its size when the
  // window system frames the window (the frame's size is unknown until then).
  bool KeepsClientSize() const { return FKeepsClientSize; }
  // Toolkit use: the form is shown and its window still waits for its first paint.
  bool AwaitsFirstPaint() const;

 protected:
  // Names a declared component that the form keeps a typed reference to; LoadContent fills it.
  template <typename T>
  void DeclareField(const std::string& name, T*& field) {
    FFields.push_back({name, [&field](TComponent* c) { return (field = dynamic_cast<T*>(c)) != nullptr; }});
  }
  // Reads the form's declared content, fills the declared fields, then runs OnCreate. The
  // classes it names must be registered.
  void LoadContent(std::string_view text, const std::string& resourceName);
  std::unique_ptr<TWidgetBackend> CreateBackend() override;
  // The main form is a frame, every other form a dialog; both named by the caption.
  std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const override;
  void BoundsChanged(const TRect& oldBounds) override;
  void ConstraintsChanged() override;
  void Notification(TComponent* component, TOperation operation) override;
  virtual void DoCreate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void Activate();
  virtual void Deactivate();
  // Tab and Shift+Tab move the focus; other keys go to the controls, the first to use one wins.
  virtual bool DialogKey(unsigned key, TShiftState shift);

 private:
  TFormBackend* FormBackend() const;
  // A secondary form placed relative to the main form goes where its placement now puts it.
  void FollowMainForm();
  struct TField {
    std::string Name;
    std::function<bool(TComponent*)> Bind;
  };
  std::vector<TField> FFields;
  TPlacement FPlacement;
  TComponentReference<TMainMenu> FMenu{this};
  TControlRef FActiveControl;
  TPosition FPosition = poDefaultPosOnly;
  TWindowState FWindowState = wsNormal;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TFormStyle FFormStyle = fsNormal;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  bool FActive = false;
  bool FUpdatingFromWindow = false;
  bool FKeepsClientSize = false;
  bool FMovedByUser = false;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
  std::string ClassName() const override { return "TForm"; }
};

// What a form asks of its window beyond what every control does.
class TFormBackend {
 public:
  virtual ~TFormBackend() = default;
  virtual void SetMenu(TMainMenu* menu) = 0;
  virtual void SetBorderStyle(TFormBorderStyle style) = 0;
  virtual void SetStayOnTop(bool onTop) = 0;
  // The window system keeps the window's size within these outer limits (0: none), also when
  // the user resizes it. Limits given before the window is framed are the unframed window's, as
  // the form's bounds then are: a popup sized by its client area keeps at least that area.
  virtual void SetSizeLimits(const TSizeConstraints& limits) = 0;
  virtual void ShowWindow(TWindowState state) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // Height of the menu bar at the current width, 0 without a menu.
  virtual int MenuBarHeight() const = 0;
  // Raises the window and asks the window system to make it the active window.
  virtual void ActivateWindow() = 0;
  // Whether the window, shown and not minimised, still waits for the window system to let it
  // be painted the first time; a window the window system leaves unpainted for a second stops
  // waiting.
  virtual bool AwaitsFirstPaint() const = 0;
};

std::unique_ptr<TWidgetBackend> CreateFormBackend(TCustomForm* form);

}  // namespace tk
