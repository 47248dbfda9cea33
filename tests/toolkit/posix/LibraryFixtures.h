#pragma once
// Library files made from the bytes of a real library, changed where the loader reads them.

#include <elf.h>

#include <cstdint>
#include <functional>
#include <string>

using FileBytes = std::string;

FileBytes ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const FileBytes& bytes);

FileBytes WithElfHeader(FileBytes library, const std::function<void(Elf64_Ehdr&)>& change);
// The program header of the loadable part that lies last in the file.
FileBytes WithLastLoadSegment(FileBytes library, const std::function<void(Elf64_Phdr&)>& change);
// Where the loadable part that lies last in the file ends.
std::uint64_t EndOfLastLoadSegment(const FileBytes& library);
