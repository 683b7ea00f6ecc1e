#pragma once

#include <cstddef>

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace Brivane::Popups {

// Shows the catalogue's game at `row` in the parts of a house advert or banner: its title, its
// pitch in the player's language and its promotion art. A part that is null is left out.
void ShowPromotion(size_t row, platform::Label* name, platform::Label* pitch, platform::Image* art);

}  // namespace Brivane::Popups
