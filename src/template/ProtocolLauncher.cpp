#include "template/ProtocolLauncher.h"

#include "toolkit/SystemServices.h"

namespace {

constexpr unsigned TempPathBufferLength = 260;

}  // namespace

std::string TempFolderPath() {
  char buffer[TempPathBufferLength];
  const unsigned length = tk::GetTempPathA(TempPathBufferLength, buffer);
  // 0 means no folder; a length that does not fit is the size the path would need.
  if (length == 0 || length >= TempPathBufferLength) return {};
  std::string folder(buffer, length);
  if (folder.back() != '/') folder += '/';
  return folder;
}

void LaunchProtocolUtility() {
  const std::string executable = tk::ExecutableFileName();
  const size_t lastDelimiter = executable.rfind('/');
  // Without the program's folder the build's name would be relative, looked up in whatever
  // the current folder is; without a temporary folder there is no destination. The click
  // reports nothing in either case.
  if (lastDelimiter == std::string::npos) return;
  const std::string programFolder = executable.substr(0, lastDelimiter + 1);

  // The build must match the operating system, not this program: a 64-bit system gets the
  // 64-bit utility even when this program is a 32-bit one.
  const std::string source = programFolder + (tk::Is64BitOperatingSystem() ? "Protocol64.ex_" : "Protocol32.ex_");

  const std::string tempFolder = TempFolderPath();
  if (tempFolder.empty()) return;
  const std::string destination = tempFolder + "Protocol.exe";

  // The copy runs with administrator rights, so it is made only from a build that no other
  // user could have swapped. Neither result is looked at: when the copy fails (a missing or
  // refused build), the copy already in place (if any) is started, and a failed or declined
  // start simply ends the click.
  tk::CopyTrustedFile(source.c_str(), destination.c_str(), false);
  tk::Sleep(100);
  tk::ShellExecuteA(0, "runas", destination.c_str(), nullptr, programFolder.c_str(), tk::SW_SHOWNORMAL);
}
