#pragma once

#include <string>

// The user's private temporary folder, ending in "/"; empty when the system offers none that
// fits the 260-character buffer.
std::string TempFolderPath();

// The "Change Protocols" click: starts the utility build that matches the operating system with
// administrator rights, in the program's folder, without waiting for it. An installed build (one
// only root can change) is started where it is, the path the system's authentication policy
// names; any other is first copied into the temporary folder as "Protocol.exe", unless another
// user could have swapped it. When the utility cannot start, or ends with an error, a message box
// says so.
void LaunchProtocolUtility();
