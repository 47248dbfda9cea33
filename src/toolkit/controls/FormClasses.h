#pragma once

namespace tk {

// Forms, menus and panels for declared content; part of the toolkit's own registration.
void RegisterFormClasses();

}  // namespace tk
