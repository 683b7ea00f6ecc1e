/*
 * Turns the figures of DoorOdds into worded lines for a reader. Lines gathers the doors by kind,
 * and AddGroup joins a kind into one line only if its computed returns agree, so a change to the
 * payout table splits the lines by itself. The figures are filled in at the end from each line's
 * first door, and Text puts them into the translated pattern.
 */
#include "TaiXiu/Games/DoorReturns.h"

#include <cmath>
#include <cstdio>

#include "GameCore/Model/Helper.h"
#include "GameCore/Util/Utils.h"
#include "TaiXiu/Games/DoorOdds.h"
#include "TaiXiu/Object/DoorUtil.h"

namespace TaiXiu::Game {

using Core::Model::Helper;
using Core::Util::Utils;

namespace {

bool SameReturn(int a, int b) {
  // The returns are computed in floating point, so equal odds are matched with a tolerance rather
  // than by ==.
  return std::abs(DoorOdds::ExactReturn(a) - DoorOdds::ExactReturn(b)) < 1e-12;
}

// Doors of one kind: told as one line when they all give back the same, else one line each.
void AddGroup(std::vector<DoorReturns::Line>& lines, const std::vector<int>& doors,
              const std::string& together, const std::vector<std::string>& each) {
  // The names in each run parallel to doors and are used only when the returns differ. doors must
  // not be empty, since Lines later reads the first door of every line.
  bool same = true;
  for (int d : doors) same = same && SameReturn(d, doors.front());
  if (same) {
    lines.push_back({doors, together});
    return;
  }
  for (size_t i = 0; i < doors.size(); ++i) lines.push_back({{doors[i]}, each[i]});
}

}  // namespace

std::string DoorReturns::Figure(double value, const std::string& language, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string figure = text;
  // 97.22 becomes 97,22 in Vietnamese; other languages keep the point.
  if (language == "vi") figure = Utils::ReplaceAll(figure, ".", ",");
  return figure;
}

std::vector<DoorReturns::Line> DoorReturns::Lines(const std::string& language) {
  auto text = [&](const char* key) { return Helper::GetText(language, key); };
  std::vector<Line> lines;
  lines.push_back({{DoorUtil::kBig}, text("road_big")});
  lines.push_back({{DoorUtil::kSmall}, text("road_small")});
  lines.push_back({{DoorUtil::kAnyTriple}, text("returns_any_triple")});
  std::vector<int> triples;
  std::vector<std::string> tripleNames;
  for (int f = 1; f <= 6; ++f) {
    triples.push_back(DoorUtil::TripleDoor(f));
    const std::string face = std::to_string(f);
    tripleNames.push_back(text("returns_triple") + " " + face + "-" + face + "-" + face);
  }
  AddGroup(lines, triples, text("returns_chosen_triple"), tripleNames);
  // A total and its mirror (4 and 17, ..., 10 and 11) have as many throws and the same odds.
  for (int t = 4; t <= 10; ++t) {
    // Turning each die over, f to 7 - f, maps a total t to 21 - t, so 4 and 17 have three throws
    // each.
    const int mirror = 21 - t;
    AddGroup(
        lines, {DoorUtil::TotalDoor(t), DoorUtil::TotalDoor(mirror)},
        Utils::ReplaceAll(Utils::ReplaceAll(text("returns_totals"), "{a}", std::to_string(t)),
                          "{b}", std::to_string(mirror)),
        {text("total") + " " + std::to_string(t), text("total") + " " + std::to_string(mirror)});
  }
  std::vector<int> faces;
  std::vector<std::string> faceNames;
  for (int f = 1; f <= 6; ++f) {
    faces.push_back(DoorUtil::FaceDoor(f));
    faceNames.push_back(text("returns_face") + " " + std::to_string(f));
  }
  AddGroup(lines, faces, text("returns_faces"), faceNames);
  for (Line& line : lines) {
    // The first door speaks for the whole line, because AddGroup joins only doors with equal
    // returns. A return of 0.9722 is told as 97.22 back and 2.78 kept.
    line.back = 100 * DoorOdds::ExactReturn(line.doors.front());
    line.edge = 100 * DoorOdds::HouseEdge(line.doors.front());
  }
  return lines;
}

std::string DoorReturns::Text(const std::string& language) {
  std::string text = Helper::GetText(language, "returns_heading");
  for (const Line& line : Lines(language)) {
    std::string said = Helper::GetText(language, "returns_line");
    said = Utils::ReplaceAll(said, "{door}", line.name);
    said = Utils::ReplaceAll(said, "{back}", Figure(line.back, language));
    said = Utils::ReplaceAll(said, "{edge}", Figure(line.edge, language));
    text += "\n• " + said;
  }
  return text;
}

}  // namespace TaiXiu::Game
