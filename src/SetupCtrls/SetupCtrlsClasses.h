#pragma once

// Registers the control library's classes and their properties for declared content. Safe to
// call any number of times.
void RegisterSetupCtrlsClasses();
