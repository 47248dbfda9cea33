#pragma once
// A picture holds at most one graphic of any registered class and says when its content changes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "toolkit/base/Object.h"
#include "toolkit/base/Types.h"
#include "toolkit/graphics/Graphic.h"

namespace tk {

class TPicture : public TObject {
 public:
  TPicture();
  ~TPicture() override;
  std::string ClassName() const override { return "TPicture"; }
  // The held graphic, nullptr when the picture is empty. Changes made to it are reported too.
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Holds a copy of graphic; nullptr empties the picture.
  void SetGraphic(const TGraphic* graphic);
  int Width() const;
  int Height() const;
  void Assign(const TPicture& other);
  // Reads the stored form: one byte of class-name length, the class name, the data length as
  // 32-bit little-endian, the data. On any error the picture keeps what it held.
  void LoadFromStoredData(std::span<const std::uint8_t> block);
  // Called with the picture as sender after every change of its content.
  TNotifyEvent OnChange;

 private:
  void Hold(std::unique_ptr<TGraphic> graphic);
  void Changed();
  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace tk
