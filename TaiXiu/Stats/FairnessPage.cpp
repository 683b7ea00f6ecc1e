/*
 * Draws a dice tally as two bar charts, one for faces and one for totals, with lines of text for
 * the number of games, the chi-square figure and the verdict. Refresh does all the drawing, when
 * the page is enabled and when a tab is selected, and reads the tally anew each time. It first
 * finds the tallest value of each chart, then hands every bar to Draw with that chart's scale. The
 * text functions depend only on the tally and the language texts, and hold back the figure until
 * there are enough games for a verdict.
 */
#include "TaiXiu/Stats/FairnessPage.h"

#include <algorithm>
#include <string>

#include "GameCore/Model/Helper.h"
#include "GameCore/UI/PageTabs.h"
#include "GameCore/Util/Utils.h"
#include "TaiXiu/Games/DoorReturns.h"
#include "TaiXiu/Stats/DiceRecord.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Core::Model::Helper;
using Core::Util::Utils;

namespace {

std::string Figure(double value, int decimals = 2) {
  return DoorReturns::Figure(value, Helper::lang(), decimals);
}

// Sets one bar; any part of it may be null and is then skipped.
void Draw(FairnessPage::Bar& bar, int64_t count, double expected, double scale) {
  if (bar.fill) {
    bar.fill->size.y = static_cast<float>(scale * static_cast<double>(count));
    bar.fill->SetActive(count > 0);
  }
  const float mark = static_cast<float>(scale * expected);
  if (bar.expected) {
    bar.expected->localPosition.y = mark;
    bar.expected->SetActive(expected > 0);
  }
  if (bar.count) {
    bar.count->text = std::to_string(count);
    // The count stands 12 above the bar or the mark, whichever is higher. It reads the fill's
    // height, so the fill must be sized first.
    bar.count->node()->localPosition.y = std::max(bar.fill ? bar.fill->size.y : 0, mark) + 12;
  }
  // One decimal, because a fair count is often not whole: 11 games expect each face 5.5 times.
  if (bar.expectedText) bar.expectedText->text = Figure(expected, 1);
}

}  // namespace

void FairnessPage::Awake() {
  Helper::Init();
  // The index passed in is ignored, as Refresh asks scope for the current tab through allTime().
  if (scope) scope->_callbackSelect = [this](int) { Refresh(); };
}

void FairnessPage::OnEnable() { Refresh(); }

// Without tabs the page shows this visit.
bool FairnessPage::allTime() const { return scope && scope->current() == 1; }

void FairnessPage::Refresh() {
  // An empty tally for when no visit is set; it is static because the reference below must not
  // outlive it.
  static const DiceTally kNone;
  const DiceTally& tally = allTime() ? DiceRecord::AllTime() : (visit ? *visit : kNone);
  // The tallest bar or mark fills the reach; with no game the marks lie on the axis.
  double top = 0;
  for (int f = 1; f <= DiceTally::kFaces; ++f)
    top = std::max({top, static_cast<double>(tally.FaceCount(f)), tally.ExpectedFace()});
  double topTotal = 0;
  for (int t = DiceTally::kLowestTotal; t <= DiceTally::kHighestTotal; ++t)
    topTotal =
        std::max({topTotal, static_cast<double>(tally.TotalCount(t)), tally.ExpectedTotal(t)});
  // Each chart has its own scale, as a face comes up far more often than most totals. If the
  // highest face value is 20, one count is 8.5 high and a count of 10 reaches 85.
  const double faceScale = top > 0 ? kBarReach / top : 0;
  const double totalScale = topTotal > 0 ? kBarReach / topTotal : 0;
  for (int f = 1; f <= DiceTally::kFaces; ++f)
    Draw(faceBars[static_cast<size_t>(f - 1)], tally.FaceCount(f), tally.ExpectedFace(), faceScale);
  for (int t = DiceTally::kLowestTotal; t <= DiceTally::kHighestTotal; ++t)
    Draw(totalBars[static_cast<size_t>(t - DiceTally::kLowestTotal)], tally.TotalCount(t),
         tally.ExpectedTotal(t), totalScale);

  if (txtGames) txtGames->text = GamesText(tally);
  if (txtFigure) txtFigure->text = FigureText(tally);
  if (txtVerdict) {
    txtVerdict->text = VerdictText(tally);
    // Unusual() is false before there is a verdict, so the "too few games" text gets the usual
    // colour.
    txtVerdict->color = tally.Unusual() ? kUnusual : kUsual;
  }
}

std::string FairnessPage::GamesText(const DiceTally& tally) {
  // The halves differ only after one was restarted; the other text is then chosen. Both
  // placeholders are replaced in either case.
  const bool apart = tally.TotalGames() != tally.Games();
  std::string text = Helper::GetText(apart ? "fair_games_apart" : "fair_games");
  text = Utils::ReplaceAll(text, "{n}", std::to_string(tally.Games()));
  return Utils::ReplaceAll(text, "{t}", std::to_string(tally.TotalGames()));
}

std::string FairnessPage::FigureText(const DiceTally& tally) {
  if (!tally.HasVerdict()) return "";
  const double p = tally.FacePValue();
  std::string text = Helper::GetText("fair_figure");
  text = Utils::ReplaceAll(text, "{chi}", Figure(tally.FaceChiSquare()));
  // A p of 0.002 would lose its digits at two decimals, so anything under the threshold is given
  // as "p <" that threshold instead.
  const std::string chance =
      p < DiceTally::kUnusualBelow ? "p < " + Figure(DiceTally::kUnusualBelow) : "p = " + Figure(p);
  return Utils::ReplaceAll(text, "{p}", chance);
}

std::string FairnessPage::VerdictText(const DiceTally& tally) {
  // Below 10 games the text tells how many are counted and how many are needed.
  if (!tally.HasVerdict()) {
    std::string text = Helper::GetText("fair_too_few");
    text = Utils::ReplaceAll(text, "{n}", std::to_string(tally.Games()));
    return Utils::ReplaceAll(text, "{need}", std::to_string(DiceTally::kGamesForVerdict));
  }
  return Helper::GetText(tally.Unusual() ? "fair_unusual" : "fair_ok");
}

}  // namespace TaiXiu::Game
