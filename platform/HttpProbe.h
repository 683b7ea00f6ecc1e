#pragma once

#include <string_view>

namespace platform {

// Whether a server answers a plain HTTP GET of `url` ("http://host[:port]/path") with a success
// or a redirect. Waits up to `timeoutMs` for each step, so it can block for a few seconds; any
// other scheme, a name that does not resolve or a malformed answer is false.
bool HttpAnswers(std::string_view url, int timeoutMs);

}  // namespace platform
