#include "LLTOLVEX/LLTOLVEX.h"

#include <array>
#include <utility>

#include "toolkit/services/SystemServices.h"

bool DriverLibraryBound = false;

TGetNumCards GetNumCards = nullptr;
// This slot and those below share one type so that a single table can hold pointers to them all.
TDriverEntryPoint QueryCardInfo = nullptr;
TDriverEntryPoint QueryBARBase = nullptr;
TDriverEntryPoint WaitForIRQ = nullptr;
TDriverEntryPoint COSWaitForIRQ = nullptr;
TDriverEntryPoint WDGHandleIRQ = nullptr;
TDriverEntryPoint AbortRequest = nullptr;
TDriverEntryPoint CloseCard = nullptr;
TDriverEntryPoint WDGInit = nullptr;
TDriverEntryPoint WDGSetTimeout = nullptr;
TDriverEntryPoint WDGSetResetDuration = nullptr;
TDriverEntryPoint WDGPet = nullptr;
TDriverEntryPoint WDGReadTemp = nullptr;
TDriverEntryPoint WDGReadStatus = nullptr;
TDriverEntryPoint WDGStart = nullptr;
TDriverEntryPoint WDGStop = nullptr;
TDriverEntryPoint EmergencyReboot = nullptr;
TDriverEntryPoint InPortB = nullptr;
TDriverEntryPoint OutPortB = nullptr;
TDriverEntryPoint InPort = nullptr;
TDriverEntryPoint OutPort = nullptr;
TDriverEntryPoint InPortL = nullptr;
TDriverEntryPoint OutPortL = nullptr;
TDriverEntryPoint InPortDWord = nullptr;
TDriverEntryPoint OutPortDWord = nullptr;
TDriverEntryPoint RelInPortB = nullptr;
TDriverEntryPoint RelOutPortB = nullptr;
TDriverEntryPoint RelInPort = nullptr;
TDriverEntryPoint RelOutPort = nullptr;
TDriverEntryPoint RelInPortL = nullptr;
TDriverEntryPoint RelOutPortL = nullptr;
TDriverEntryPoint RelInPortDWord = nullptr;
TDriverEntryPoint RelOutPortDWord = nullptr;

namespace {

// Looked up in this order, after GetNumCards.
const std::array<std::pair<const char*, TDriverEntryPoint*>, 32> UncalledEntryPoints{{
    {"QueryCardInfo", &QueryCardInfo},
    {"QueryBARBase", &QueryBARBase},
    {"WaitForIRQ", &WaitForIRQ},
    {"COSWaitForIRQ", &COSWaitForIRQ},
    {"WDGHandleIRQ", &WDGHandleIRQ},
    {"AbortRequest", &AbortRequest},
    {"CloseCard", &CloseCard},
    {"WDGInit", &WDGInit},
    {"WDGSetTimeout", &WDGSetTimeout},
    {"WDGSetResetDuration", &WDGSetResetDuration},
    {"WDGPet", &WDGPet},
    {"WDGReadTemp", &WDGReadTemp},
    {"WDGReadStatus", &WDGReadStatus},
    {"WDGStart", &WDGStart},
    {"WDGStop", &WDGStop},
    {"EmergencyReboot", &EmergencyReboot},
    {"InPortB", &InPortB},
    {"OutPortB", &OutPortB},
    {"InPort", &InPort},
    {"OutPort", &OutPort},
    {"InPortL", &InPortL},
    {"OutPortL", &OutPortL},
    {"InPortDWord", &InPortDWord},
    {"OutPortDWord", &OutPortDWord},
    {"RelInPortB", &RelInPortB},
    {"RelOutPortB", &RelOutPortB},
    {"RelInPort", &RelInPort},
    {"RelOutPort", &RelOutPort},
    {"RelInPortL", &RelInPortL},
    {"RelOutPortL", &RelOutPortL},
    {"RelInPortDWord", &RelInPortDWord},
    {"RelOutPortDWord", &RelOutPortDWord},
}};

// Stores what the library exports under the name, empty when it exports nothing by it.
template <typename TEntryPoint>
bool Bind(tk::HMODULE library, const char* name, TEntryPoint& slot) {
  void* address = tk::GetProcAddress(library, name);
  // The slot is written even when the lookup fails, so a repeated attempt replaces an older
  // address with null instead of keeping it.
  slot = reinterpret_cast<TEntryPoint>(address);
  return address != nullptr;
}

}  // namespace

void BindDriverLibrary() {
  if (DriverLibraryBound) return;
  // The library handle is not kept: the library stays loaded for the life of the process.
  const tk::HMODULE library = tk::LoadLibraryA("TOLVEX.dll");
  if (library == nullptr) return;
  // Every name is looked up, also after one was missing, so the found slots can be used.
  bool allFound = Bind(library, "GetNumCards", GetNumCards);
  // Bind stands to the left of && because a false allFound on that side would skip the remaining
  // lookups.
  for (const auto& [name, slot] : UncalledEntryPoints) allFound = Bind(library, name, *slot) && allFound;
  // One missing name is enough for false: with a library exporting only GetNumCards, allFound
  // starts true, turns false at QueryCardInfo and stays so, yet GetNumCards can be called.
  DriverLibraryBound = allFound;
}
