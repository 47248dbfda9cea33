#pragma once
// What the "Change Protocols" click tells the user when the protocol utility does not start or
// ends with an error.

#include <string>

namespace ProtocolMessages {

std::string Caption();
std::string NoProgramFolder();
std::string NoTemporaryFolder();
std::string NoPkexec();
// The build looked for, by its path.
std::string NotInstalled(const std::string& build);
// The file whose start was refused (no permission to run it, or others could swap it), by its path.
std::string Refused(const std::string& file);
// Any other reason the start reports, by its error code.
std::string NotStarted(int errorCode);
std::string AuthenticationDismissed();
std::string NotAuthorized();
std::string EndedWithError(int exitStatus);

}  // namespace ProtocolMessages
