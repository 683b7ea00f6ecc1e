/*
 * Copies SDL's first preferred locale into a string, with any country after an underscore, before
 * freeing SDL's list.
 */
#include "platform/sdl/SystemLocale.h"

#include <SDL.h>

namespace platform::sdl {

std::string PreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string locale;
  if (locales[0].language) {
    locale = locales[0].language;
    if (locales[0].country) locale += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return locale;
}

}  // namespace platform::sdl
