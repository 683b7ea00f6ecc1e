/*
 * Fills an advert's title, pitch and picture from one catalogue row, each independently of the
 * others.
 */
#include "Popups/Promotion.h"

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

void ShowPromotion(size_t row, platform::Label* name, platform::Label* pitch,
                   platform::Image* art) {
  const auto& game = ::Core::Model::PublisherCatalogue::At(row);
  if (name) name->text = game.name;
  if (pitch) pitch->text = ::Core::Model::Helper::GetText(game.pitchKey);
  // Leaves before the sheet is loaded, since only the picture needs it; the texts are already set
  // by then.
  if (!art) return;
  const platform::SpriteSheet* gui = platform::Resources::LoadSheet("GUI");
  // A missing picture keeps the one shown before rather than showing nothing.
  if (const platform::Sprite* picture = gui ? gui->Find(game.art) : nullptr) art->sprite = picture;
}

}  // namespace Brivane::Popups
