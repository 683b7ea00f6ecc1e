/*
 * Builds the fixed list of games once, on first use, and hands out references that stay valid
 * until the program exits. Row derives the link, text key and sprite name from a short id and a
 * number.
 */
#include "GameCore/Model/PublisherCatalogue.h"

namespace Core::Model {

namespace {
constexpr const char* kStore = "https://play.google.com/store/apps/details?id=com.brontel.";

// Number 3 gives "promo_pitch_3" and "promo_3".
PublishedGame Row(const char* name, const char* id, int number) {
  const std::string n = std::to_string(number);
  return {name, kStore + std::string(id), "promo_pitch_" + n, "promo_" + n};
}
}  // namespace

const std::array<PublishedGame, PublisherCatalogue::kGames>& PublisherCatalogue::Games() {
  static const std::array<PublishedGame, kGames> games{
      Row("Bầu Cua Festival", "baucuafestival", 0), Row("Xì Dách Royale", "xidachroyale", 1),
      Row("Golden Lotus Slots", "goldenlotus", 2),  Row("Phỏm Master", "phommaster", 3),
      Row("Mậu Binh Legends", "maubinhlegends", 4), Row("Lucky Dragon Fishing", "luckydragon", 5),
      Row("Cờ Tướng Arena", "cotuongarena", 6),     Row("Brontel Casino Club", "casinoclub", 7),
  };
  return games;
}

// With eight rows, index 9 wraps to row 1.
const PublishedGame& PublisherCatalogue::At(size_t index) { return Games()[index % kGames]; }

}  // namespace Core::Model
