#pragma once

#include <array>

#include "TaiXiu/Stats/DiceTally.h"
#include "platform/Component.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace Core::UI {
class PageTabs;
}

namespace TaiXiu::Game {

// The statistics popup's page on the fairness of the dice: for each face and each total a bar
// of how often it came up with a gold mark where fair dice would put it, and the chi-square
// figure of the faces with its p-value in words. It shows this visit's games or every game
// since the profile was made.
class FairnessPage : public platform::Component {
 public:
  struct Bar {
    platform::Node* fill = nullptr;      // grows up from the axis, its pivot at its foot
    platform::Node* expected = nullptr;  // the gold mark of the fair count
    platform::Label* count = nullptr;
    platform::Label* expectedText = nullptr;
  };
  static constexpr float kBarReach = 170;  // height of the tallest bar or mark
  static constexpr platform::Color kUsual{0.55f, 0.9f, 0.6f, 1};
  static constexpr platform::Color kUnusual{1, 0.6f, 0.3f, 1};

  std::array<Bar, DiceTally::kFaces> faceBars;
  std::array<Bar, DiceTally::kTotals> totalBars;
  platform::Label* txtGames = nullptr;
  platform::Label* txtFigure = nullptr;
  platform::Label* txtVerdict = nullptr;
  // Tab 0 this visit, tab 1 all time.
  Core::UI::PageTabs* scope = nullptr;
  // The games of this visit, kept by the popup.
  const DiceTally* visit = nullptr;

  void Awake() override;
  void OnEnable() override;
  // Draws the chosen games again.
  void Refresh();
  bool allTime() const;
  // How many games the tally counts, with the totals' own count when a damaged half of the
  // stored counts started again from zero; the chi-square line and the verdict, which judge the
  // faces on their own count; all in the language in use.
  static std::string GamesText(const DiceTally& tally);
  static std::string FigureText(const DiceTally& tally);
  static std::string VerdictText(const DiceTally& tally);
};

}  // namespace TaiXiu::Game
