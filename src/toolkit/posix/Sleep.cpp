// Implemented: Sleep (nanosleep, resumed after signals until the whole time has passed; a test
//   seam can take the pause's place).
// Missing: nothing.
#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <cerrno>
#include <ctime>
#include <optional>
#include <utility>

namespace tk {

namespace {

std::optional<testing::SleepHandler> sleepOverride;

}  // namespace

void Sleep(unsigned milliseconds) noexcept {
  if (sleepOverride) {
    (*sleepOverride)(milliseconds);
    return;
  }
  timespec remaining{};
  remaining.tv_sec = static_cast<time_t>(milliseconds / 1000);
  remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
  while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}

namespace testing {

void SetSleep(std::optional<SleepHandler> handler) { sleepOverride = std::move(handler); }

}  // namespace testing

}  // namespace tk
