// Implemented: Sleep (nanosleep, resumed after signals until the whole time has passed).
// Missing: nothing.
#include "toolkit/SystemServices.h"

#include <cerrno>
#include <ctime>

namespace tk {

void Sleep(unsigned milliseconds) noexcept
{
    timespec remaining{};
    remaining.tv_sec = static_cast<time_t>(milliseconds / 1000);
    remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

} // namespace tk
