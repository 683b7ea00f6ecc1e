#pragma once

#include <string>

namespace platform::sdl {

// The language the player's system prefers first, as "vi_VN" or "en", from SDL's preferred
// locales; empty when the system says nothing.
std::string PreferredLocale();

}  // namespace platform::sdl
