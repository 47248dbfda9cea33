#pragma once
// The driver entry points as the tests know them, in lookup order, to check the binding's slots
// against the fake libraries.

#include <array>
#include <cstdint>

#include "LLTOLVEX/LLTOLVEX.h"

struct DriverSlot {
  const char* Name;
  TDriverEntryPoint* Slot;
};

// Every entry point after GetNumCards; entry i of the list is looked up in place i + 2.
inline const std::array<DriverSlot, 32> UncalledDriverSlots{{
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

// Each entry point of the complete fake library answers its place in the lookup order.
inline std::int32_t PlaceAnsweredBy(TDriverEntryPoint entryPoint) {
  return reinterpret_cast<std::int32_t (*)()>(entryPoint)();
}
