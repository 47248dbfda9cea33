#pragma once

#include <string>
#include <vector>

namespace tk::posix {

// The folders in which the loader looks for a library named without a folder, in its order as
// far as it can be learnt: the loader's own list for this program (its run paths,
// LD_LIBRARY_PATH as the loader took it at start, the system's default folders), then the
// folders the system configuration adds, which the loader reaches through its cache.
std::vector<std::string> LibrarySearchFolders();

// The folders a loader configuration file names, those of the files it includes too, in order.
// A relative include pattern counts from the folder of the file that names it.
std::vector<std::string> ConfiguredLibraryFolders(const std::string& configurationFile);

}  // namespace tk::posix
