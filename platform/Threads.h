#pragma once

namespace platform {

// Whether this build can start threads of its own. A browser page served without cross-origin
// isolation has none: there the work of the loading, rasterising and font threads runs in the
// frames instead, as it does on virtual time.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace platform
