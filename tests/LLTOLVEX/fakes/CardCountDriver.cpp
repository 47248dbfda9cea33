// A driver library that exports GetNumCards and nothing else the binding looks for.
#include <cstdint>

extern "C" std::int32_t GetNumCards() { return 2; }
