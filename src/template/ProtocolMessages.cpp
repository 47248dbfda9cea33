#include "template/ProtocolMessages.h"

namespace ProtocolMessages {

std::string Caption() { return "Change Protocols"; }

std::string NoProgramFolder() {
  return "The protocol utility cannot be started: the folder of this program, where the utility is installed, "
         "is not known.";
}

std::string NoTemporaryFolder() {
  return "The protocol utility cannot be started: there is no private temporary folder to copy it to.";
}

std::string NoPkexec() {
  return "The protocol utility needs administrator rights, but pkexec, which asks for them, is not installed. "
         "Install pkexec and try again.";
}

std::string NotInstalled(const std::string& build) {
  return "The protocol utility cannot be started: it is not installed.\n\nIt was looked for as " + build + ".";
}

std::string Unsafe(const std::string& file) {
  return "The protocol utility was not started: other users can change " + file +
         " or a folder on its path, and it would run with administrator rights.";
}

std::string NotStarted(int errorCode) {
  return "The protocol utility could not be started (error " + std::to_string(errorCode) + ").";
}

std::string AuthenticationDismissed() {
  return "The protocol utility was not started: the authentication was cancelled.";
}

std::string NotAuthorized() {
  return "The protocol utility was not started: the authentication failed, or you are not allowed to change the "
         "protocols of the ports.";
}

std::string EndedWithError(int exitStatus) {
  return "The protocol utility ended with an error (exit status " + std::to_string(exitStatus) + ").";
}

}  // namespace ProtocolMessages
