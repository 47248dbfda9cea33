#include "template/ProtocolMessages.h"

#include "toolkit/base/Translation.h"

namespace ProtocolMessages {

std::string Caption() { return tk::Translate("ProtocolLauncher", "Change Protocols"); }

std::string NoProgramFolder() {
  return tk::Translate("ProtocolLauncher",
                       "The protocol utility cannot be started: the folder of this program, where the utility is "
                       "installed, is not known.");
}

std::string NoTemporaryFolder() {
  return tk::Translate("ProtocolLauncher",
                       "The protocol utility cannot be started: there is no private temporary folder to copy it to.");
}

std::string NoPkexec() {
  return tk::Translate("ProtocolLauncher",
                       "The protocol utility needs administrator rights, but pkexec, which asks for them, is not "
                       "installed. Install pkexec and try again.");
}

std::string NotInstalled(const std::string& build) {
  return tk::FillIn(
      tk::Translate("ProtocolLauncher",
                    "The protocol utility cannot be started: it is not installed.\n\nIt was looked for as %1."),
      {build});
}

std::string Refused(const std::string& file) {
  return tk::FillIn(tk::Translate("ProtocolLauncher",
                                  "The protocol utility was not started: %1 may not be run, or users other than you "
                                  "and root could change it or a folder on its path."),
                    {file});
}

std::string NotStarted(int errorCode) {
  return tk::FillIn(tk::Translate("ProtocolLauncher", "The protocol utility could not be started (error %1)."),
                    {std::to_string(errorCode)});
}

std::string AuthenticationDismissed() {
  return tk::Translate("ProtocolLauncher", "The protocol utility was not started: the authentication was cancelled.");
}

std::string NotAuthorized() {
  return tk::Translate("ProtocolLauncher",
                       "The protocol utility was not started: the authentication failed, or you are not allowed to "
                       "change the protocols of the ports.");
}

std::string EndedWithError(int exitStatus) {
  return tk::FillIn(tk::Translate("ProtocolLauncher", "The protocol utility ended with an error (exit status %1)."),
                    {std::to_string(exitStatus)});
}

}  // namespace ProtocolMessages
