// A driver library that exports every entry point. Each answers its place in the lookup order,
// so a test sees which export landed in which slot; GetNumCards, the first, reports one card.
// Built a second time with WITHOUT_CARD_COUNT, it exports all but GetNumCards.
#include <cstdint>

extern "C" {
#ifndef WITHOUT_CARD_COUNT
std::int32_t GetNumCards() { return 1; }
#endif
std::int32_t QueryCardInfo() { return 2; }
std::int32_t QueryBARBase() { return 3; }
std::int32_t WaitForIRQ() { return 4; }
std::int32_t COSWaitForIRQ() { return 5; }
std::int32_t WDGHandleIRQ() { return 6; }
std::int32_t AbortRequest() { return 7; }
std::int32_t CloseCard() { return 8; }
std::int32_t WDGInit() { return 9; }
std::int32_t WDGSetTimeout() { return 10; }
std::int32_t WDGSetResetDuration() { return 11; }
std::int32_t WDGPet() { return 12; }
std::int32_t WDGReadTemp() { return 13; }
std::int32_t WDGReadStatus() { return 14; }
std::int32_t WDGStart() { return 15; }
std::int32_t WDGStop() { return 16; }
std::int32_t EmergencyReboot() { return 17; }
std::int32_t InPortB() { return 18; }
std::int32_t OutPortB() { return 19; }
std::int32_t InPort() { return 20; }
std::int32_t OutPort() { return 21; }
std::int32_t InPortL() { return 22; }
std::int32_t OutPortL() { return 23; }
std::int32_t InPortDWord() { return 24; }
std::int32_t OutPortDWord() { return 25; }
std::int32_t RelInPortB() { return 26; }
std::int32_t RelOutPortB() { return 27; }
std::int32_t RelInPort() { return 28; }
std::int32_t RelOutPort() { return 29; }
std::int32_t RelInPortL() { return 30; }
std::int32_t RelOutPortL() { return 31; }
std::int32_t RelInPortDWord() { return 32; }
std::int32_t RelOutPortDWord() { return 33; }
}
