#pragma once

#include <string>

namespace tk::posix {

enum class LibraryFit {
  // An ELF shared object of this process's kind whose loadable parts all lie in the file.
  Loadable,
  // A sound ELF file for another kind of process (class, byte order or machine): the loader
  // passes over it and searches on, and so does the search here.
  OtherPlatform,
  // Anything else: the loader would refuse it, or fault while mapping what is not in the file.
  Broken,
};

struct LibraryFileCheck {
  LibraryFit Fit;
  // Why it does not fit, for the user; empty when it does.
  std::string Reason;
};

// Reads the ELF header and program headers of the open file, and only through the descriptor,
// so that every answer is about the same file. This is no trust check: it keeps a damaged
// library, a truncated one above all, from bringing the process down inside the loader.
LibraryFileCheck CheckLibraryFile(int fd);

}  // namespace tk::posix
