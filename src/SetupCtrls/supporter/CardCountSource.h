#pragma once
// Where the supporter learns how many cards of the family are installed. The source binds the
// driver library if that is not done yet and answers its card count, or none when the library's
// card-count entry point is not bound: that entry point is then never called.

#include <cstdint>
#include <functional>
#include <optional>

using TCardCountSource = std::function<std::optional<std::int32_t>()>;
