// A stand-in for the card maker's driver library: it reports two installed cards and has no
// other entry point, so the binding stays incomplete and only the card count is used.

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t GetNumCards() { return 2; }
