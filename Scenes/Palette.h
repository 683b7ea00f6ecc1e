#pragma once

#include "platform/Math.h"

// The colours of the game's screens and popups, in one place so that a change of look is one edit.
namespace Scenes::Palette {

using platform::Color;

// Text and marks on every screen.
inline const Color kGold = Color::Hex(0xf7d670);   // amounts, highlights, icons
inline const Color kCream = Color::Hex(0xf4ead0);  // body text and names
inline const Color kMuted = Color::Hex(0xb9d2cb);  // captions on the table and in the lobby
inline const Color kTitle = Color::Hex(0xfff3c4);  // popup titles, the big door's caption
inline const Color kShadow{0, 0, 0, 0.85f};        // the outline of text drawn over art

// Popups.
inline const Color kBackdrop{0, 0, 0, 0.62f};           // dims the screen behind a popup
inline const Color kDarkText = Color::Hex(0x3a2306);    // captions on gold and grey buttons
inline const Color kRibbonText = Color::Hex(0x4a0608);  // the outline of a title on its red ribbon
inline const Color kPopupMuted = Color::Hex(0xa9c4bd);  // hints and chart axes inside a frame
inline const Color kChartBack{0, 0, 0, 0.34f};
inline const Color kGridLine{1, 1, 1, 0.12f};

// The house adverts and banners: the night blue of an advert network's player, and the gold of
// its "Ad" tag and countdown.
inline const Color kAdvertSheet = Color::Hex(0x0b1426);
inline const Color kAdvertTag = Color::Hex(0xf2c12e);

// The lobby.
inline const Color kCount = Color::Hex(0x7fe3d6);  // players at a table, and their bar

// The table.
inline const Color kMine = Color::Hex(0xffe34d);  // the human player's name and bets
inline const Color kRed = Color::Hex(0xc8202a);   // the small door's caption
inline const Color kTotalsTint = Color::Hex(0x17695d);
inline const Color kFacesTint = Color::Hex(0x145a6b);
inline const Color kTripleTint = Color::Hex(0x7a2432);

}  // namespace Scenes::Palette
