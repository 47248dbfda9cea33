#pragma once

#include <string>

// The user's private temporary folder, ending in "/"; empty when the system offers none that
// fits the 260-character buffer.
std::string TempFolderPath();

// The "Change Protocols" click: copies the utility build that matches the operating system
// into the temporary folder as "Protocol.exe", unless another user could have swapped it, and
// starts it with administrator rights in the program's folder. Reports nothing.
void LaunchProtocolUtility();
