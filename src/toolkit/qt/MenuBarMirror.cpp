// Implemented: captions with accelerators, shortcuts (shown beside the caption, taken anywhere in
// the window), separators ("-"), nested submenus, enabled and visible states, check marks that
// change only when code sets them, click dispatch.
// Missing: bitmaps, owner-drawn items.
#include "toolkit/qt/MenuBarMirror.h"

#include <QMenu>
#include <QTimer>

#include "toolkit/qt/ShortCutKeys.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/SafeCall.h"

namespace tk {

TMenuBarMirror::TMenuBarMirror(TMenu* menu, QMenuBar* bar, std::function<void()> onRebuilt)
    : FMenu(menu), FBar(bar), FOnRebuilt(std::move(onRebuilt)) {
  FListener = FMenu->AddChangeListener([this] { ScheduleRebuild(); });
  Rebuild();
}

TMenuBarMirror::~TMenuBarMirror() { FMenu->RemoveChangeListener(FListener); }

void TMenuBarMirror::ScheduleRebuild() {
  if (FRebuildPending || !FBar) return;
  FRebuildPending = true;
  QTimer::singleShot(0, &FContext, [this] {
    FRebuildPending = false;
    Rebuild();
  });
}

void TMenuBarMirror::Rebuild() {
  if (!FBar) return;
  FBar->clear();
  // The bar does not free the menus and actions made for it; the last build's go here. This
  // never runs inside one of their own signals: rebuilds are queued.
  for (const QPointer<QObject>& object : FBuilt) delete object.data();
  FBuilt.clear();
  AddItems(FBar, FMenu->Items());
  if (FOnRebuilt) FOnRebuilt();
}

void TMenuBarMirror::AddItems(QWidget* target, TMenuItem* parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    QString caption = QString::fromStdString(item->Caption());
    QAction* action = nullptr;
    if (item->Count() > 0) {
      auto* submenu = new QMenu(caption, target);
      submenu->setObjectName(QString::fromStdString(item->Name()));
      AddItems(submenu, item);
      action = submenu->menuAction();
    } else if (item->Caption() == "-") {
      action = new QAction(target);
      action->setSeparator(true);
    } else {
      action = new QAction(caption, target);
      action->setCheckable(item->Checked() || item->RadioItem());
      action->setChecked(item->Checked());
      action->setShortcut(KeySequenceOf(item->ShortCut()));
      QObject::connect(action, &QAction::triggered, &FContext, [this, item, action] { Trigger(item, action); });
    }
    action->setObjectName(QString::fromStdString(item->Name()));
    action->setEnabled(item->Enabled());
    action->setVisible(item->Visible());
    target->addAction(action);
    if (target == FBar) FBuilt.emplace_back(item->Count() > 0 ? static_cast<QObject*>(action->menu()) : action);
  }
}

void TMenuBarMirror::Trigger(TMenuItem* item, QAction* action) {
  if (!StillInTree(item)) return;
  // Qt toggles a checkable action by itself; the item's own state is the truth.
  action->setChecked(item->Checked());
  SafeCall([item] { item->Click(); });
}

bool TMenuBarMirror::StillInTree(const TMenuItem* item) const {
  std::vector<const TMenuItem*> stack{FMenu->Items()};
  while (!stack.empty()) {
    const TMenuItem* current = stack.back();
    stack.pop_back();
    if (current == item) return true;
    for (int i = 0; i < current->Count(); ++i) stack.push_back(current->Items(i));
  }
  return false;
}

}  // namespace tk
