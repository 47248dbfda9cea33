#pragma once

namespace tk {

// Puts our accessible interfaces for forms and custom-painted windows ahead of Qt's own, which
// would take them for plain widgets; called once the Qt application exists, as Qt installs its
// factory when it starts and asks the factory installed last first.
void InstallAccessibleFactory();

}  // namespace tk
