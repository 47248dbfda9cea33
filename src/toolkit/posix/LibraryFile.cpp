#include "toolkit/posix/LibraryFile.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk::posix {

namespace {

#if defined(__x86_64__)
constexpr std::uint16_t ProcessMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t ProcessMachine = EM_AARCH64;
#else
#error "The library check knows no ELF machine for this processor"
#endif
static_assert(sizeof(void*) == 8, "The library check reads 64-bit ELF files only");

constexpr unsigned char ProcessByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Reads exactly size bytes at offset; false on a short read or an error.
bool ReadAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
  auto* bytes = static_cast<unsigned char*>(into);
  while (size > 0) {
    const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

// offset + length within fileSize, without the sum wrapping round.
bool InsideFile(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize) {
  return offset <= fileSize && length <= fileSize - offset;
}

LibraryFileCheck Broken(std::string reason) { return {LibraryFit::Broken, std::move(reason)}; }

}  // namespace

LibraryFileCheck CheckLibraryFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Broken("its file cannot be examined");
  if (!S_ISREG(info.st_mode)) return Broken("it is not a regular file");
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);

  Elf64_Ehdr header{};
  const std::size_t headerBytes = fileSize < sizeof header ? static_cast<std::size_t>(fileSize) : sizeof header;
  if (!ReadAt(fd, &header, headerBytes, 0)) return Broken("its file cannot be read");
  if (headerBytes < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return Broken("it is not an ELF file");
  if (headerBytes < sizeof header) return Broken("it ends inside its ELF header");
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ProcessByteOrder ||
      header.e_machine != ProcessMachine) {
    return {LibraryFit::OtherPlatform, "it is built for another kind of processor"};
  }
  if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
    return Broken("its ELF version is unknown");
  if (header.e_type != ET_DYN) return Broken("it is not a shared library");
  if (header.e_phentsize != sizeof(Elf64_Phdr)) return Broken("its program headers have an unknown size");

  const std::uint64_t headersSize = std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
  if (!InsideFile(header.e_phoff, headersSize, fileSize))
    return Broken("its program headers lie past the end of the file");
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), headersSize, header.e_phoff)) return Broken("its program headers cannot be read");

  bool loadable = false;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD) continue;
    // The loader maps these bytes of the file; touching a page past its end faults (SIGBUS).
    if (!InsideFile(segment.p_offset, segment.p_filesz, fileSize))
      return Broken("a part to load lies past the end of the file");
    loadable = true;
  }
  if (!loadable) return Broken("it has nothing to load");
  return {LibraryFit::Loadable, {}};
}

}  // namespace tk::posix
