// The platform-neutral members of TApplication; the event loop is in qt/QtApplication.cpp.
#include "toolkit/windowing/Application.h"

#include <cstdio>

#include "toolkit/services/Dialogs.h"
#include "toolkit/services/SystemServices.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/PointerRouter.h"
#include "toolkit/windowing/SafeCall.h"
#include "toolkit/windowing/Screen.h"

namespace tk {

TApplication* Application = nullptr;

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}

void TApplication::FormConstructed(TCustomForm* form) {
  // Only the form that CreateForm makes: forms its constructor makes in turn come later.
  if (!FMainFormPending) return;
  FMainFormPending = false;
  if (!FMainForm) FMainForm = form;
}

void TApplication::HandleException(TObject*) {
  const std::string text = CurrentExceptionText();
  try {
    // In front and above the windows that stay on top (Help, popups), or it would hold the
    // program modal out of sight.
    MessageBox(text, FTitle, MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
  } catch (...) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

namespace {

bool AnyFormAwaitsFirstPaint() {
  if (!Screen) return false;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->AwaitsFirstPaint()) return true;
  return false;
}

}  // namespace

void TApplication::SystemColorsChanged() {
  if (!Screen) return;
  for (int i = 0; i < Screen->FormCount(); ++i) Screen->Forms(i)->Perform(CM_SYSCOLORCHANGE, 0, 0);
}

void TApplication::SetIcon(std::span<const std::span<const std::uint8_t>> pngs) {
  FPendingIcon.clear();
  for (const std::span<const std::uint8_t> png : pngs) FPendingIcon.emplace_back(png.begin(), png.end());
}

void TApplication::DoIdle() {
  // A modal loop opened by an idle handler waits too; it must not re-enter the handler.
  if (FInIdle || AnyFormAwaitsFirstPaint()) return;
  FInIdle = true;
  SafeCall([this] {
    if (!FPendingIcon.empty()) ApplyIcon();
    FPointer->UpdateMouseControl();
    bool done = true;
    // A handler may clear or replace OnIdle: it runs on a copy, which lives until it returns.
    if (const TIdleEvent handler = OnIdle) handler(this, done);
  });
  FInIdle = false;
}

std::string TApplication::ExeName() const { return ExecutableFileName(); }

}  // namespace tk
