#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Cards written as players write them: "3S" (three of spades), "10H", "QD", "AC", "2H". The
// suits S, C, D, H are the suits 0 to 3.
namespace CardNames {

inline int Rank(std::string_view face) {
  static const char* faces[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  for (int k = 0; k < 13; ++k)
    if (face == faces[k]) return k + 2;
  throw std::invalid_argument("no such face: " + std::string(face));
}

inline int Suit(char suit) {
  switch (suit) {
    case 'S':
      return 0;
    case 'C':
      return 1;
    case 'D':
      return 2;
    case 'H':
      return 3;
  }
  throw std::invalid_argument(std::string("no such suit: ") + suit);
}

// The game id of one card.
inline int G(std::string_view card) {
  return Rank(card.substr(0, card.size() - 1)) * 4 + Suit(card.back());
}

// The game ids of cards separated by spaces, in the order written.
inline std::vector<int> Gs(const std::string& cards) {
  std::istringstream in(cards);
  std::vector<int> ids;
  for (std::string card; in >> card;) ids.push_back(G(card));
  return ids;
}

inline std::string Name(int gameId) {
  static const char* faces[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  return std::string(faces[gameId / 4 - 2]) + "SCDH"[gameId % 4];
}

inline std::string Names(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) {
    if (!text.empty()) text += ' ';
    text += Name(id);
  }
  return text;
}

}  // namespace CardNames
