#include "template/ProtocolLauncher.h"

#include "template/ProtocolMessages.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/services/SystemServices.h"

#include <cstdint>

namespace {

constexpr unsigned TempPathBufferLength = 260;

// Above the popup that holds "Change Protocols", which stays on top, so that the box is seen.
void Report(const std::string& text) {
  tk::MessageBox(text, ProtocolMessages::Caption(),
                 tk::MB_OK | tk::MB_ICONERROR | tk::MB_SETFOREGROUND | tk::MB_TOPMOST);
}

// pkexec ends with the utility's own status, or with 126 or 127 when it never started it.
void ReportEnd(int exitStatus, bool throughPkexec) {
  if (exitStatus == 0) return;
  if (throughPkexec && exitStatus == 126) return Report(ProtocolMessages::AuthenticationDismissed());
  if (throughPkexec && exitStatus == 127) return Report(ProtocolMessages::NotAuthorized());
  Report(ProtocolMessages::EndedWithError(exitStatus));
}

void ReportStartFailure(std::intptr_t result, const std::string& build, const std::string& utility) {
  switch (result) {
    case tk::SE_ERR_FNF:
      return Report(ProtocolMessages::NotInstalled(build));
    case tk::SE_ERR_ACCESSDENIED:
      return Report(ProtocolMessages::Refused(utility));
    default:
      return Report(ProtocolMessages::NotStarted(static_cast<int>(result)));
  }
}

// The file to start: the installed build itself, or a fresh copy in the temporary folder; empty
// when there is no temporary folder for the copy.
std::string UtilityToStart(const std::string& build) {
  // pkexec names the action of its policy only for the installed path; a copy elsewhere would
  // show the user a generic request naming a temporary file, and would add nothing: only root
  // can change the installed build.
  if (tk::IsSystemFile(build.c_str())) return build;
  const std::string tempFolder = TempFolderPath();
  if (tempFolder.empty()) return {};
  const std::string destination = tempFolder + "Protocol.exe";
  // The copy runs with administrator rights, so it is made only from a build that no other user
  // could have swapped. When the copy fails (a missing or refused build), the copy already in
  // place (if any) is started; with none, the start reports the build as missing.
  tk::CopyTrustedFile(build.c_str(), destination.c_str(), false);
  tk::Sleep(100);
  return destination;
}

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
  // Without the program's folder the build's name would be relative, looked up in whatever the
  // current folder is.
  if (lastDelimiter == std::string::npos) return Report(ProtocolMessages::NoProgramFolder());
  const std::string programFolder = executable.substr(0, lastDelimiter + 1);

  // The build must match the operating system, not this program: a 64-bit system gets the
  // 64-bit utility even when this program is a 32-bit one.
  const std::string build = programFolder + (tk::Is64BitOperatingSystem() ? "Protocol64.ex_" : "Protocol32.ex_");

  // Started as the user, the utility could change nothing.
  const tk::TElevation elevation = tk::ElevationRoute();
  if (elevation == tk::TElevation::Unavailable) return Report(ProtocolMessages::NoPkexec());

  const std::string utility = UtilityToStart(build);
  if (utility.empty()) return Report(ProtocolMessages::NoTemporaryFolder());

  const bool throughPkexec = elevation == tk::TElevation::ThroughPkexec;
  const std::intptr_t result =
      tk::ShellExecuteWatched("runas", utility.c_str(), nullptr, programFolder.c_str(),
                              [throughPkexec](int exitStatus) { ReportEnd(exitStatus, throughPkexec); });
  if (result <= 32) ReportStartFailure(result, build, utility);
}
