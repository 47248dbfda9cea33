#pragma once
// The application object: the event loop, the idle event, the error report.
// Body in Application.cpp (platform-neutral members) and qt/QtApplication.cpp (the Qt event loop).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "toolkit/component/Component.h"

namespace tk {

class TCustomForm;
class TPointerRouter;
struct TApplicationLoop;

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
 public:
  // Sets up the windowing system. The command line, when given, goes to the windowing system,
  // which takes its own options (-platform, -display, ...) out of it; argc and argv must
  // outlive the application. Without a display to open, says so in one line on standard error
  // and ends the process with status 1.
  TApplication();
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  std::string ClassName() const override { return "TApplication"; }

  void Initialize() {}
  // Creates a form owned by the application; the first one becomes the main form, already while
  // its constructor runs (its content loads, its OnCreate), as soon as its TCustomForm part
  // exists. The reference is set once the constructor has returned.
  template <typename T>
  void CreateForm(T*& reference) {
    FMainFormPending = FMainForm == nullptr;
    try {
      reference = new T(this);
    } catch (...) {
      FMainFormPending = false;
      throw;
    }
    FMainFormPending = false;
  }
  TCustomForm* MainForm() const { return FMainForm; }
  // Shows the main form and runs the loop until the main form closes.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // Shows the text of the exception being handled in a message box and returns.
  void HandleException(TObject* Sender);
  std::string ExeName() const;
  // The windows' icon, from PNG pictures of its sizes; data that is not a picture is left out,
  // and when none is one the icon stays as it was. The icon is handed to the windows at the next
  // idle moment, which comes after the first paint of a window just shown: the windows decode
  // the sizes they ask for right then, and a window manager takes a window's icon whenever it
  // comes. Each size is decoded once, and only the sizes a window icon is drawn at are offered
  // (qt/WindowIconEngine.h).
  void SetIcon(std::span<const std::span<const std::uint8_t>> pngs);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }

  TIdleEvent OnIdle;
  // Toolkit use: a form's TCustomForm part was constructed; while CreateForm makes the first
  // form, that form becomes the main form.
  void FormConstructed(TCustomForm* form);
  // Toolkit use: the queue ran empty. While a form just shown waits for its first paint from
  // the window system the queue does not count as empty, as a pending paint message would not on
  // Windows: idle work never comes before a window's first frame.
  void DoIdle();
  // Toolkit use: the system colours stand for new values (SetSystemColors); every form and its
  // controls show themselves again.
  void SystemColorsChanged();
  // Toolkit use: the control under the pointer and the mouse capture of the whole program.
  TPointerRouter& Pointer() { return *FPointer; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // No command line (nullptr) gives the windowing system the program's name alone.
  TApplication(int* argc, char** argv);
  // Gives the windows the icon of the pending pictures (body in qt/).
  void ApplyIcon();
  std::unique_ptr<TApplicationLoop> FLoop;
  // After the loop, which holds the windowing answers it asks for: destroyed before them.
  std::unique_ptr<TPointerRouter> FPointer;
  TCustomForm* FMainForm = nullptr;
  bool FMainFormPending = false;
  bool FTerminated = false;
  bool FInIdle = false;
  std::string FTitle = "lumet-s4-setup";
  // Copies of the pictures SetIcon was given, until the next idle moment.
  std::vector<std::vector<std::uint8_t>> FPendingIcon;
};

extern TApplication* Application;

}  // namespace tk
