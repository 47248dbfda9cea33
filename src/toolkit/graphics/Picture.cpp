#include "toolkit/graphics/Picture.h"

#include <string>
#include <vector>

#include "toolkit/graphics/GraphicClasses.h"

namespace tk {

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic) { Hold(graphic ? graphic->Clone() : nullptr); }

int TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }
int TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::Assign(const TPicture& other) {
  if (&other != this) SetGraphic(other.FGraphic.get());
}

void TPicture::LoadFromStoredData(std::span<const std::uint8_t> block) {
  if (block.empty()) throw Exception("Picture data is empty");
  const std::size_t nameLength = block[0];
  const std::size_t dataStart = 1 + nameLength + 4;
  if (1 + nameLength > block.size())
    throw Exception("Picture data is truncated: the class name of " + std::to_string(nameLength) +
                    " bytes runs past the end of the " + std::to_string(block.size()) + "-byte block");
  const std::string name(block.begin() + 1, block.begin() + 1 + std::ptrdiff_t(nameLength));
  std::unique_ptr<TGraphic> graphic = CreateGraphic(name);
  if (!graphic) throw Exception("Unknown picture format: " + name);
  if (dataStart > block.size())
    throw Exception("Picture data is truncated: the data length of " + name + " is missing");
  const std::size_t dataLength = std::size_t(block[dataStart - 4]) | std::size_t(block[dataStart - 3]) << 8 |
                                 std::size_t(block[dataStart - 2]) << 16 | std::size_t(block[dataStart - 1]) << 24;
  const std::size_t available = block.size() - dataStart;
  if (dataLength > available)
    throw Exception("Picture data is truncated: " + std::to_string(dataLength - available) + " of the " +
                    std::to_string(dataLength) + " bytes of " + name + " data are missing");
  if (dataLength < available)
    throw Exception("Picture data has " + std::to_string(available - dataLength) + " bytes after the " +
                    std::to_string(dataLength) + " bytes of " + name + " data");
  graphic->LoadFromBytes(std::vector<std::uint8_t>(block.begin() + std::ptrdiff_t(dataStart), block.end()));
  Hold(std::move(graphic));
}

// Takes the graphic over and listens to its own changes.
void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace tk
