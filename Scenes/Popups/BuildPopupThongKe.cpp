/*
 * Builds the statistics popup of the dice game, with three tabbed pages: charts of recent dice and
 * totals, a comparison with fair dice, and the secrets and seals of past games. Only the fixed
 * parts are made here, such as grids, axes, legends and empty bars and rows. The chart gets two
 * functions with which to make its points and lines, while the other pages get widgets to fill.
 * The popup stays inactive until its components are wired and it stands at its parked place.
 */
#include <string>

#include "GameCore/Model/Helper.h"
#include "GameCore/UI/PageTabs.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "TaiXiu/Fair/SealPage.h"
#include "TaiXiu/Fair/SealedGames.h"
#include "TaiXiu/Stats/FairnessPage.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "TaiXiu/ThongKe1.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using TaiXiu::Game::TaiXiuThongKe;
using TaiXiu::Game::ThongKe1;
using namespace Layout;
using namespace Kit;
using namespace Palette;
using platform::Vec2;

namespace {
constexpr int kColumns = 21;
constexpr float kPointSize = 22;
constexpr float kLegendLeft = 342;  // the legends sit right of the grid

// X of a column counted from 0, taken from the chart's own measures so that the grid follows them.
// The last column is kColumns - 1, which is 20.
float ColumnX(const ThongKe1& chart, int i) {
  return chart.minXTable2 + chart.cellWidthTable2 * static_cast<float>(i);
}

// The chart's dark field and its grid: one "doc" line per column, one "ngang" line per row.
platform::Node* MakeGrid(platform::Node* chart, const ThongKe1& c, float bottom, float top,
                         const std::vector<float>& rows) {
  // The field reaches 22 past the outer columns. A point is 22 wide, so one centred on an outer
  // column still has 11 to spare.
  const float left = ColumnX(c, 0) - 22, right = ColumnX(c, kColumns - 1) + 22;
  MakeImage(chart, "Back", Gui("white"), {(left + right) / 2, (bottom + top) / 2},
            {right - left, top - bottom}, kChartBack);
  platform::Node* grid = chart->AddChild("Grid");
  for (int i = 0; i < kColumns; ++i)
    MakeImage(grid, "doc", Gui("white"), {ColumnX(c, i), (bottom + top) / 2},
              {1.5f, top - bottom - 16}, kGridLine);
  for (float y : rows)
    MakeImage(grid, "ngang", Gui("white"), {(ColumnX(c, 0) + ColumnX(c, kColumns - 1)) / 2, y},
              {ColumnX(c, kColumns - 1) - ColumnX(c, 0), 1.5f}, kGridLine);
  return grid;
}

// A series' name after a swatch drawn as the series is: a stretch of its line through a point.
platform::Label* MakeLegend(platform::Node* chart, const std::string& name, float y,
                            platform::Color color) {
  // The swatch ends 22 right of kLegendLeft and the name starts at 24. The name is centred at 80
  // with a width of 112, hence the 24 + 56.
  platform::Node* swatch = chart->AddChild(name + "Swatch");
  swatch->localPosition = {kLegendLeft + 10, y};
  swatch->size = {24, 14};
  MakeImage(swatch, "Line", Gui("white"), {0, 0}, {24, 4}, color);
  MakeImage(swatch, "Point", Gui("circle"), {0, 0}, {12, 12}, color);
  return Shrinking(MakeLabel(chart, name, "", {kLegendLeft + 24 + 56, y}, {112, 30}, 18, color,
                             true, 0, platform::HAlign::Left));
}

// Makes a point for the chart, which receives this function as a pointer. The number on it is made
// at once but hidden, so a caller that wants it shown has to activate the label.
platform::Node* MakePoint(platform::Node* parent) {
  platform::Node* dot =
      MakeImage(parent, "Point", Gui("circle"), {0, 0}, {kPointSize, kPointSize})->node();
  MakeLabel(dot, "Text", "", {0, 0}, {kPointSize + 8, kPointSize}, 13, {1, 1, 1, 1}, true)
      ->node()
      ->SetActive(false);
  return dot;
}

// Makes a stub 1 long and 3 thick at the parent's origin. Its length, angle, place and colour are
// left to the caller.
platform::Node* MakeLine(platform::Node* parent) {
  return MakeImage(parent, "Line", Gui("white"), {0, 0}, {1, 3})->node();
}

// The fairness page's layout, in the frame's units.
constexpr float kScopeY = 205;
constexpr float kTitlesY = 158;
constexpr float kAxisY = -70;
// The six face bars take 336 around this centre, from -418 to -82. The totals' axis runs from -17
// to 447, so the two charts stay 65 apart.
constexpr float kFacesCentre = -250;
constexpr float kFaceStep = 56;
constexpr float kTotalsCentre = 215;
constexpr float kTotalStep = 29;
constexpr platform::Color kFaceBar{0.93f, 0.9f, 0.8f, 1};

// One bar of the page: its column stands on the axis at `x`.
TaiXiu::Game::FairnessPage::Bar MakeFairBar(platform::Node* page, const std::string& name, float x,
                                            float width, platform::Color color, float countSize) {
  TaiXiu::Game::FairnessPage::Bar bar;
  // The column's origin lies on the axis, so the heights of its parts are measured from there.
  platform::Node* column = MakeNode(page, name, {x, kAxisY}, {width, 1});
  platform::Image* fill = MakeImage(column, "Fill", Gui("white"), {0, 0}, {width, 0}, color);
  // With the pivot on its lower edge, the bar grows upwards from the axis when its height is set.
  // It starts at height 0.
  fill->node()->pivot = {0.5f, 0};
  bar.fill = fill->node();
  // The gold mark is 10 wider than the bar, so it sticks out by 5 on each side and can be seen in
  // front of a tall bar.
  bar.expected =
      MakeImage(column, "Expected", Gui("white"), {0, 0}, {width + 10, 3}, kGold)->node();
  bar.count = MakeLabel(column, "Count", "0", {0, 12}, {40, 18}, countSize, kCream, true);
  return bar;
}

// The second page: how the dice have fallen against fair dice, for this visit or all time.
platform::Node* BuildFairnessPage(platform::Node* popup) {
  platform::Node* page = popup->AddChild("Fairness");
  auto* fair = page->AddComponent<TaiXiu::Game::FairnessPage>();
  // The empty list means that these tabs switch no nodes, unlike the popup's page tabs. The
  // component keeps them as its scope.
  fair->scope =
      MakeTabs(page, "Scope", kScopeY, {180, 36}, {"BtnVisit", "BtnAllTime"},
               {Helper::GetText("fair_visit"), Helper::GetText("fair_all_time")}, {}, -250);
  fair->txtGames = MakeLabel(page, "TxtGames", "", {300, kScopeY}, {200, 28}, 20, kCream, true, 0,
                             platform::HAlign::Right);
  // A sample of the gold mark on the bars, with the same thickness and colour, that serves as the
  // legend for the text beside it.
  MakeImage(page, "ExpectedSample", Gui("white"), {20, kScopeY}, {26, 3}, kGold);
  MakeLabel(page, "ExpectedText", Helper::GetText("fair_expected"), {100, kScopeY}, {130, 26}, 17,
            kPopupMuted, false, 0, platform::HAlign::Left);

  MakeLabel(page, "FacesTitle", Helper::GetText("fair_faces"), {kFacesCentre, kTitlesY}, {360, 44},
            16, kPopupMuted)
      ->wrap = true;
  MakeLabel(page, "TotalsTitle", Helper::GetText("fair_totals"), {kTotalsCentre, kTitlesY},
            {470, 44}, 16, kPopupMuted)
      ->wrap = true;
  MakeImage(page, "FacesAxis", Gui("white"), {kFacesCentre, kAxisY}, {6 * kFaceStep, 2},
            kPopupMuted);
  MakeImage(page, "TotalsAxis", Gui("white"), {kTotalsCentre, kAxisY}, {16 * kTotalStep, 2},
            kPopupMuted);
  for (int f = 1; f <= 6; ++f) {
    // 3.5 is the middle of 1 to 6, which centres the bars: face 1 stands at -390 and face 6 at
    // -110.
    const float x = kFacesCentre + (static_cast<float>(f) - 3.5f) * kFaceStep;
    auto& bar = fair->faceBars[static_cast<size_t>(f - 1)];
    // The assignment replaces the whole Bar, so expectedText has to be set after it or it would be
    // lost. The same goes for the totals.
    bar = MakeFairBar(page, "Face" + std::to_string(f), x, 30, kFaceBar, 16);
    // The sprites count from 0, so face 1 is drawn with GUI_0 and face 6 with GUI_5.
    MakeImage(page, "Die" + std::to_string(f), Gui("GUI_" + std::to_string(f - 1)),
              {x, kAxisY - 22}, {28, 28});
    bar.expectedText = MakeLabel(page, "FaceExpected" + std::to_string(f), "", {x, kAxisY - 50},
                                 {56, 18}, 14, kPopupMuted);
  }
  for (int t = 3; t <= 18; ++t) {
    // 10.5 is the middle of 3 to 18: total 3 stands at -2.5 and total 18 at 432.5.
    const float x = kTotalsCentre + (static_cast<float>(t) - 10.5f) * kTotalStep;
    // Big totals red and small ones white, as on the board; 3 and 18 are neither.
    const platform::Color color = t >= 11 && t <= 17  ? ThongKe1::kRed
                                  : t >= 4 && t <= 10 ? kFaceBar
                                                      : TaiXiu::Game::RoadStrip::kNeitherColor;
    // The array starts at the lowest total, so total 3 is at index 0 and total 18 at index 15.
    auto& bar = fair->totalBars[static_cast<size_t>(t - 3)];
    bar = MakeFairBar(page, "Total" + std::to_string(t), x, 18, color, 13);
    MakeLabel(page, "TotalName" + std::to_string(t), std::to_string(t), {x, kAxisY - 16},
              {kTotalStep, 20}, 15, kCream, true);
    bar.expectedText = MakeLabel(page, "TotalExpected" + std::to_string(t), "", {x, kAxisY - 40},
                                 {kTotalStep + 4, 16}, 11, kPopupMuted);
  }
  fair->txtFigure = MakeLabel(page, "TxtFigure", "", {0, -160}, {900, 28}, 19, kCream);
  fair->txtVerdict =
      MakeLabel(page, "TxtVerdict", "", {0, -196}, {900, 32}, 23, kCream, true, 1.5f);
  return page;
}
// The third page's layout: the rule on top, then a row for each game kept, newest first.
constexpr float kRuleY = 168;
constexpr float kHeadY = 100;
constexpr float kFirstRowY = 72;
// Rows are 24 high, so a step of 28 leaves 4 between them. Row 3 is centred at 72 - 84 = -12.
constexpr float kRowStep = 28;
constexpr float kNumberX = -440;
constexpr float kDiceX = -385;
// The secrets run from -315 to 275 and the seals from 300 to 470. The third die ends at -324, just
// before the secrets.
constexpr float kSecretLeft = -315;
constexpr float kSecretWidth = 590;
constexpr float kSealLeft = 300;
constexpr float kSealWidth = 170;

// Takes the column's left edge, not its centre, so a heading and the cells below it line up when
// given the same left and width. The secret column, from -315 and 590 wide, is centred at -20.
// Long text shrinks to fit the width.
platform::Label* MakeColumnLabel(platform::Node* parent, const std::string& name,
                                 const std::string& text, float left, float width, float y,
                                 float size, platform::Color color) {
  return Shrinking(MakeLabel(parent, name, text, {left + width / 2, y}, {width, 24}, size, color,
                             false, 0, platform::HAlign::Left));
}

// The third page: the rule that a player checks the dice by, and each game's secret.
platform::Node* BuildSealPage(platform::Node* popup) {
  platform::Node* page = popup->AddChild("Seals");
  auto* seals = page->AddComponent<TaiXiu::Game::SealPage>();
  seals->txtRule = MakeLabel(page, "TxtRule", "", {0, kRuleY}, {940, 104}, 15, kCream);
  seals->txtRule->wrap = true;
  MakeLabel(page, "HeadGame", Helper::GetText("seal_col_game"), {kNumberX, kHeadY}, {70, 24}, 15,
            kPopupMuted);
  // Centred on the middle one of the three dice, which stand 25 apart.
  MakeLabel(page, "HeadDice", Helper::GetText("seal_col_dice"), {kDiceX + 25, kHeadY}, {100, 24},
            15, kPopupMuted);
  MakeColumnLabel(page, "HeadSecret", Helper::GetText("seal_col_secret"), kSecretLeft, kSecretWidth,
                  kHeadY, 15, kPopupMuted);
  MakeColumnLabel(page, "HeadSeal", Helper::GetText("seal_col_seal"), kSealLeft, kSealWidth, kHeadY,
                  15, kPopupMuted);
  // All the rows that can be needed are made in advance and start hidden, so showing games means
  // filling rows and activating them.
  for (size_t r = 0; r < TaiXiu::Game::SealedGames::kKept; ++r) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(r);
    TaiXiu::Game::SealPage::Row row;
    // Placed at the page's origin with no size, so its children use the page's coordinates.
    // Switching this one node shows or hides the whole row.
    row.node = MakeNode(page, "Row" + std::to_string(r), {0, 0}, {0, 0});
    row.number = MakeLabel(row.node, "Number", "", {kNumberX, y}, {70, 24}, 15, kCream, true);
    for (size_t d = 0; d < row.dice.size(); ++d)
      row.dice[d] = MakeImage(row.node, "Die" + std::to_string(d), Gui("GUI_0"),
                              {kDiceX + 25 * static_cast<float>(d), y}, {22, 22});
    row.secret = MakeColumnLabel(row.node, "Secret", "", kSecretLeft, kSecretWidth, y, 14, kCream);
    row.seal = MakeColumnLabel(row.node, "Seal", "", kSealLeft, kSealWidth, y, 14, kGold);
    row.node->SetActive(false);
    // The row is copied into the list, so this comes after its last pointer is set.
    seals->rows.push_back(row);
  }
  seals->txtEmpty = MakeLabel(page, "TxtEmpty", "", {0, 0}, {600, 30}, 20, kPopupMuted);
  return page;
}
}  // namespace

platform::Node* BuildPopupThongKe(platform::Node* parent) {
  Helper::Init();
  platform::Node* holder = MakeHolder(parent, "PopupThongKeHolder", true);
  // Turns off only the holder's image. The node itself stays active, as the popup below it needs
  // an active parent to be shown.
  holder->GetComponent<platform::Image>()->enabled = false;
  platform::Node* popup = MakeFrame(holder, "PopupThongKe", 1010);
  // Wired while inactive, so that the popup wakes with its fields set even outside a screen
  // build.
  popup->SetActive(false);
  auto* stats = popup->AddComponent<TaiXiuThongKe>();
  stats->txtTitler = MakeTitle(popup);
  stats->btnQuit = MakeCloseButton(popup);

  platform::Node* panel = popup->AddChild("ThongKe1");
  // The chart component comes before the grids because the column and row positions are read from
  // its measures.
  auto* chart = panel->AddComponent<ThongKe1>();
  stats->thongke1 = panel;
  // The chart calls these to make its points and lines, so the sprites are chosen here and not in
  // the chart.
  chart->xucxac = MakePoint;
  chart->line = MakeLine;

  // The three dice, faces 1 to 6 one step apart.
  platform::Node* dice = panel->AddChild("DiceChart");
  dice->localPosition = {0, 100};
  std::vector<float> faceRows;
  // Face k lies k cells above minYTable2, so face 1 is one cell up and not on the minimum itself.
  for (int k = 1; k <= 6; ++k)
    faceRows.push_back(chart->minYTable2 + chart->cellHeightTable2 * static_cast<float>(k));
  chart->listLineTable1 =
      MakeGrid(dice, *chart, faceRows.front() - 24, faceRows.back() + 16, faceRows);
  // The faces label the rows from outside the field: 44 left of the first column, where the
  // field's edge is at 22.
  for (int k = 1; k <= 6; ++k)
    MakeImage(dice, "Face" + std::to_string(k), Gui("GUI_" + std::to_string(k - 1)),
              {ColumnX(*chart, 0) - 44, faceRows[static_cast<size_t>(k - 1)]}, {26, 26});
  // Made after the grid, so what is put under it is drawn over the lines.
  chart->xucxacBig2 = dice->AddChild("XucxacBig2");
  stats->txtXucxac1 = MakeLegend(dice, "TxtXucxac1", 96, ThongKe1::kColorDice1);
  stats->txtXucxac2 = MakeLegend(dice, "TxtXucxac2", 56, ThongKe1::kColorDice2);
  stats->txtXucxac3 = MakeLegend(dice, "TxtXucxac3", 16, ThongKe1::kColorDice3);

  // The totals 3 to 18; the gold line between 10 and 11 parts small from big.
  platform::Node* totals = panel->AddChild("TotalChart");
  totals->localPosition = {0, -126};
  // Spreads the totals 3 to 18 evenly over six cells of the dice chart's height. Total 3 gives 0
  // cells, 10.5 gives 45 / 15 = 3 and 18 gives 90 / 15 = 6. The parameter is a float, so the
  // division keeps its fraction.
  auto totalY = [&](float t) {
    return chart->minYTable1 + chart->cellHeightTable2 * (6 * t - 18) / 15;
  };
  std::vector<float> totalRows;
  // Lines are drawn at every third total only: 3, 6, 9, 12, 15 and 18. The axis labels further
  // down use the same steps.
  for (int t = 3; t <= 18; t += 3) totalRows.push_back(totalY(static_cast<float>(t)));
  MakeGrid(totals, *chart, totalY(3) - 18, totalY(18) + 18, totalRows);
  // No total can fall on 10.5, so this line never runs through the centre of a point.
  MakeImage(totals, "Middle", Gui("white"),
            {(ColumnX(*chart, 0) + ColumnX(*chart, kColumns - 1)) / 2, totalY(10.5f)},
            {ColumnX(*chart, kColumns - 1) - ColumnX(*chart, 0), 2},
            {kGold.r, kGold.g, kGold.b, 0.55f});
  for (int t = 3; t <= 18; t += 3)
    MakeLabel(totals, "Axis" + std::to_string(t), std::to_string(t),
              {ColumnX(*chart, 0) - 44, totalY(static_cast<float>(t))}, {40, 24}, 17, kPopupMuted);
  chart->xucxacBig1 = totals->AddChild("XucxacBig1");
  stats->txtTotal = MakeLegend(totals, "TxtTotal", 70, ThongKe1::kColorTotalLine);
  MakeImage(totals, "BigDot", Gui("circle"), {kLegendLeft + 10, 26}, {20, 20}, ThongKe1::kRed);
  MakeLabel(totals, "BigText", Helper::GetText("tai"), {kLegendLeft + 72, 26}, {96, 28}, 18, kCream,
            false, 0, platform::HAlign::Left);
  MakeImage(totals, "SmallDot", Gui("circle"), {kLegendLeft + 10, -10}, {20, 20});
  MakeLabel(totals, "SmallText", Helper::GetText("xiu"), {kLegendLeft + 72, -10}, {96, 28}, 18,
            kCream, false, 0, platform::HAlign::Left);

  // The builders return the page's node, so the component each one added is fetched from it here.
  stats->fairness = BuildFairnessPage(popup)->GetComponent<TaiXiu::Game::FairnessPage>();
  stats->seals = BuildSealPage(popup)->GetComponent<TaiXiu::Game::SealPage>();
  // Buttons, captions and pages are matched by position, so the three lists must keep the same
  // order. The pages have to exist by now, as their nodes are passed in.
  MakeTabs(popup, "Pages", ContentBottom(popup) + 20, {190, 34},
           {"BtnCharts", "BtnFairness", "BtnVerify"},
           {Helper::GetText("stats_tab_charts"), Helper::GetText("stats_tab_fairness"),
            Helper::GetText("stats_tab_verify")},
           {panel, stats->fairness->node(), stats->seals->node()});

  // Moved to its parked place before it is activated, so it does not appear at the centre first.
  popup->localPosition = {0, TaiXiuThongKe::kParkedY};
  popup->SetActive(true);
  return popup;
}

}  // namespace Scenes::Popups
