#pragma once
// The one place where the Windows font names used by the program become installed families.

#include <QFont>

#include "toolkit/graphics/GraphicsObjects.h"

namespace tk {

// The Qt font for a toolkit font: family through the substitution table, size in pixels at
// 96 dpi (so text does not depend on the screen's density), and the styles.
QFont MakeQFont(const TFont& font);
// The installed family that stands for a Windows font name; other names are kept.
QString SubstitutedFamily(const std::string& windowsName);
// Points at 96 dpi, at least one pixel.
int PointsToPixels(double points);

}  // namespace tk
