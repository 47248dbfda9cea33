// A library file is checked before the loader maps it: a damaged one is refused with one line
// that says which file and why, where the loader would fault (SIGBUS) touching parts of it that
// are not in the file, or refuse it without a word.
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace {

FileBytes Probe() { return ReadWholeFile(LOAD_PROBE_FOLDER "/libLoadProbe.so"); }

int AnswerOf(void* entryPoint) { return reinterpret_cast<int (*)()>(entryPoint)(); }

// Loads the library at the path and answers what it wrote to the standard error.
std::string LoadSaying(const std::string& path, tk::HMODULE& library) {
  testing::internal::CaptureStderr();
  library = tk::LoadLibraryA(path);
  return testing::internal::GetCapturedStderr();
}

struct DamagedCase {
  const char* name;
  // Writes the file to load at the path, from the bytes of a sound library.
  std::function<void(const std::string&, const FileBytes&)> make;
  const char* reason;
};

void Write(const std::string& path, const FileBytes& bytes) { WriteWholeFile(path, bytes); }

const char* const PartPastTheEnd = "a part to load lies past the end of the file";
const char* const HeadersPastTheEnd = "its program headers lie past the end of the file";

class DamagedLibrary : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLibrary, IsRefusedWithOneLineThatSaysWhy) {
  ScratchFolder folder;
  const std::string path = folder / "libDamaged.so";
  GetParam().make(path, Probe());

  tk::HMODULE library = nullptr;
  const std::string said = LoadSaying(path, library);
  EXPECT_EQ(library, nullptr);
  EXPECT_EQ(said, path + " is not loaded: " + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLibrary,
    ::testing::Values(
        DamagedCase{"TruncatedTo3000Bytes", [](auto& path, auto& probe) { Write(path, probe.substr(0, 3000)); },
                    PartPastTheEnd},
        DamagedCase{"TextFile", [](auto& path, auto&) { Write(path, "INPUT(-lc)\n"); }, "it is not an ELF file"},
        DamagedCase{"EmptyFile", [](auto& path, auto&) { Write(path, ""); }, "it is not an ELF file"},
        DamagedCase{"Folder", [](auto& path, auto&) { std::filesystem::create_directory(path); },
                    "it is not a regular file"},
        DamagedCase{"Fifo", [](auto& path, auto&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                    "it is not a regular file"},
        DamagedCase{"EndsInsideTheElfHeader", [](auto& path, auto& probe) { Write(path, probe.substr(0, 40)); },
                    "it ends inside its ELF header"},
        DamagedCase{"ProgramHeadersPastTheEnd",
                    [](auto& path, auto& probe) {
                      Write(path, WithElfHeader(probe, [&](Elf64_Ehdr& header) { header.e_phoff = probe.size() - 8; }));
                    },
                    HeadersPastTheEnd},
        DamagedCase{"LastProgramHeaderOneBytePastTheEnd",
                    [](auto& path, auto& probe) {
                      Elf64_Ehdr header;
                      WithElfHeader(probe, [&](Elf64_Ehdr& read) { header = read; });
                      Write(path, probe.substr(0, header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr) - 1));
                    },
                    HeadersPastTheEnd},
        DamagedCase{"ProgramHeadersAtAnOffsetThatWrapsRound",
                    [](auto& path, auto& probe) {
                      Write(path, WithElfHeader(probe, [](Elf64_Ehdr& header) { header.e_phoff = UINT64_MAX - 8; }));
                    },
                    HeadersPastTheEnd},
        DamagedCase{"PartToLoadOneBytePastTheEnd",
                    [](auto& path, auto& probe) {
                      const std::uint64_t missing = probe.size() - EndOfLastLoadSegment(probe) + 1;
                      Write(path,
                            WithLastLoadSegment(probe, [&](Elf64_Phdr& segment) { segment.p_filesz += missing; }));
                    },
                    PartPastTheEnd},
        DamagedCase{"PartToLoadAtAnOffsetThatWrapsRound",
                    [](auto& path, auto& probe) {
                      Write(path, WithLastLoadSegment(probe, [](Elf64_Phdr& segment) {
                              segment.p_offset = UINT64_MAX - 7;
                              segment.p_filesz = 16;
                            }));
                    },
                    PartPastTheEnd},
        DamagedCase{"NothingToLoad",
                    [](auto& path, auto& probe) {
                      Write(path, WithElfHeader(probe, [](Elf64_Ehdr& header) { header.e_phnum = 0; }));
                    },
                    "it has nothing to load"},
        DamagedCase{"ProgramHeadersOfAnotherSize",
                    [](auto& path, auto& probe) {
                      Write(path, WithElfHeader(probe, [](Elf64_Ehdr& header) { header.e_phentsize = 32; }));
                    },
                    "its program headers have an unknown size"},
        DamagedCase{"RelocatableObject",
                    [](auto& path, auto& probe) {
                      Write(path, WithElfHeader(probe, [](Elf64_Ehdr& header) { header.e_type = ET_REL; }));
                    },
                    "it is not a shared library"},
        DamagedCase{"UnknownElfVersion",
                    [](auto& path, auto& probe) {
                      Write(path, WithElfHeader(probe, [](Elf64_Ehdr& header) { header.e_version = 2; }));
                    },
                    "its ELF version is unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

// The loader passes over a library built for another platform without a word, as over a missing
// one, and so does the check.
struct PlatformCase {
  const char* name;
  std::function<void(Elf64_Ehdr&)> change;
};

class OtherPlatformLibrary : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(OtherPlatformLibrary, IsNotLoadedAndNotReported) {
  ScratchFolder folder;
  const std::string path = folder / "libOtherPlatform.so";
  WriteWholeFile(path, WithElfHeader(Probe(), GetParam().change));

  tk::HMODULE library = nullptr;
  EXPECT_EQ(LoadSaying(path, library), "");
  EXPECT_EQ(library, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, OtherPlatformLibrary,
    ::testing::Values(PlatformCase{"ThirtyTwoBit", [](Elf64_Ehdr& header) { header.e_ident[EI_CLASS] = ELFCLASS32; }},
                      PlatformCase{"BigEndian", [](Elf64_Ehdr& header) { header.e_ident[EI_DATA] = ELFDATA2MSB; }},
                      PlatformCase{"AnotherMachine", [](Elf64_Ehdr& header) { header.e_machine = EM_RISCV; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only what the loader maps must be in the file: a library that ends with its last part to load
// (its section table, which the loader never reads, cut off) loads.
TEST(CheckedLibrary, LoadsWhenItEndsWithItsLastPartToLoad) {
  ScratchFolder folder;
  const FileBytes probe = Probe();
  for (const auto& [name, bytes] :
       {std::pair{"libWhole.so", probe},
        std::pair{"libCutAfterLastPart.so", probe.substr(0, EndOfLastLoadSegment(probe))}}) {
    SCOPED_TRACE(name);
    WriteWholeFile(folder / name, bytes);
    tk::HMODULE library = nullptr;
    EXPECT_EQ(LoadSaying(folder / name, library), "");
    ASSERT_NE(library, nullptr);
    void* answer = tk::GetProcAddress(library, "ProbeAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(AnswerOf(answer), 42);
  }
}

}  // namespace
