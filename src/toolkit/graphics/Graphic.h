#pragma once
// Graphics that a picture can hold: an abstract image with a size, drawn scaled into a rectangle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/base/Object.h"
#include "toolkit/base/Types.h"

namespace tk {

class TCanvas;

class TGraphic : public TObject {
 public:
  std::string ClassName() const override { return "TGraphic"; }
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const { return Width() == 0 || Height() == 0; }
  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value);
  // Metafiles and icons keep their own transparency; the flag says whether a graphic is one.
  virtual bool IsMetafileOrIcon() const { return false; }
  // Palettes do not exist on the displays Qt drives: no graphic has one.
  virtual std::uintptr_t Palette() const { return 0; }
  bool PaletteModified() const { return FPaletteModified; }
  void SetPaletteModified(bool value) { FPaletteModified = value; }
  // Draws the whole graphic scaled into dest on the canvas.
  virtual void Draw(TCanvas& canvas, const TRect& dest) const = 0;
  // Reads the graphic from its stored data (the bytes after the class-name prefix).
  virtual void LoadFromBytes(const std::vector<std::uint8_t>& data) = 0;
  virtual std::unique_ptr<TGraphic> Clone() const = 0;
  TNotifyEvent OnChange;

 protected:
  void Changed();

 private:
  bool FTransparent = false;
  bool FPaletteModified = false;
};

}  // namespace tk
