#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether `text` is well-formed UTF-8: no overlong forms, surrogates or code points past
// U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every ill-formed sequence replaced by U+FFFD, or nothing when it is already valid.
std::optional<std::string> RepairUtf8(std::string_view text);

// Appends the UTF-8 form of the code point `cp` to `out`.
void AppendUtf8(std::string& out, std::uint32_t cp);

}  // namespace platform
