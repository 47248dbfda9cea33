#pragma once
// Registers the standard controls (labels, group boxes, check boxes, buttons, memos, status bars)
// for declared content; RegisterToolkitClasses calls it.

namespace tk {

void RegisterStdCtrlsClasses();

}  // namespace tk
