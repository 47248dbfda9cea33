// A driver library that reports more cards than any computer holds: the largest count it can.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t GetNumCards() { return INT32_MAX; }
