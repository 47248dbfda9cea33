#pragma once
// Stages for painted controls: a windowed panel of one colour to put them on, a way to render
// it through the real paint pipeline, and pixel access on the result.

#include <cstdint>
#include <memory>
#include <string>

#include "support/Pixels.h"
#include "toolkit/base/Types.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/graphics/Bitmap.h"

void FillBitmap(tk::TBitmap& bitmap, int width, int height, TRgb colour);

// A parentless panel without bevels, filled with one colour; controls placed on it are
// destroyed with it.
std::unique_ptr<tk::TCustomPanel> MakeStage(int width, int height, TRgb colour);
// Renders the control's window now, as Qt would paint it on screen.
std::unique_ptr<tk::TBitmap> Grab(tk::TWinControl* control);

// The stored photograph block of the main window as the hex text of declared content.
std::string BoardPictureHex();
// Writes the bitmap as a binary PPM, for looking at a render.
void WritePpm(const tk::TBitmap& bitmap, const std::string& path);
