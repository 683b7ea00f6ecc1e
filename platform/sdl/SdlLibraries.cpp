/*
 * Starts the libraries in order and stops at the first failure, leaving its message in error_.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform::sdl {

SdlLibraries::SdlLibraries(uint32_t subsystems) {
  if (subsystems != 0) {
    if (SDL_InitSubSystem(subsystems) != 0) {
      error_ = SDL_GetError();
      return;
    }
    // Recorded only after success, so the destructor does not lower SDL's count for a start that
    // failed.
    subsystems_ = subsystems;
  }
  // PNG is for screenshots; SVG needs no start-up.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("SDL_image: ") + IMG_GetError();
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
}

SdlLibraries::~SdlLibraries() {
  if (ttf_) TTF_Quit();
  if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
}

}  // namespace platform::sdl
