#include "LibraryFixtures.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

Elf64_Ehdr HeaderOf(const FileBytes& library) {
  Elf64_Ehdr header;
  if (library.size() < sizeof header) throw std::runtime_error("not an ELF file");
  std::memcpy(&header, library.data(), sizeof header);
  return header;
}

// Where the program header of the last loadable part lies.
std::size_t LastLoadSegmentAt(const FileBytes& library) {
  const Elf64_Ehdr header = HeaderOf(library);
  std::size_t found = 0;
  std::uint64_t foundOffset = 0;
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    const std::size_t at = header.e_phoff + i * sizeof(Elf64_Phdr);
    Elf64_Phdr segment;
    std::memcpy(&segment, library.data() + at, sizeof segment);
    if (segment.p_type == PT_LOAD && (found == 0 || segment.p_offset >= foundOffset)) {
      found = at;
      foundOffset = segment.p_offset;
    }
  }
  if (found == 0) throw std::runtime_error("no loadable part");
  return found;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return FileBytes(std::istreambuf_iterator<char>(in), {});
}

void WriteWholeFile(const std::string& path, const FileBytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

FileBytes WithElfHeader(FileBytes library, const std::function<void(Elf64_Ehdr&)>& change) {
  Elf64_Ehdr header = HeaderOf(library);
  change(header);
  std::memcpy(library.data(), &header, sizeof header);
  return library;
}

FileBytes WithLastLoadSegment(FileBytes library, const std::function<void(Elf64_Phdr&)>& change) {
  const std::size_t at = LastLoadSegmentAt(library);
  Elf64_Phdr segment;
  std::memcpy(&segment, library.data() + at, sizeof segment);
  change(segment);
  std::memcpy(library.data() + at, &segment, sizeof segment);
  return library;
}

std::uint64_t EndOfLastLoadSegment(const FileBytes& library) {
  Elf64_Phdr segment;
  std::memcpy(&segment, library.data() + LastLoadSegmentAt(library), sizeof segment);
  return segment.p_offset + segment.p_filesz;
}
