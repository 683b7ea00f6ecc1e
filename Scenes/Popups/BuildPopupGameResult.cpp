/*
 * Builds the popup that lists a finished game's results: four equal rows of blank labels, with two
 * answer buttons below. Each row's parts are gathered in a RowView and handed to the
 * PopupGameResult component, which holds them in the order they were built. Sizes are taken from
 * the finished frame, so the frame has to be made before the rows are placed.
 */
#include <string>

#include "GameCore/Model/Helper.h"
#include "Popups/PopupGameResult.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using namespace Layout;
using namespace Kit;
using platform::HAlign;
using platform::Vec2;

namespace {
constexpr float kWidth = 720;
constexpr int kRows = 4;
constexpr float kRowHeight = 74;
// The charges beyond the place lie in a line under the name.
constexpr float kDetailY = -20;
constexpr float kAvatar = 50;
}  // namespace

platform::Node* BuildPopupGameResult(platform::Node* parent) {
  Core::Model::Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupGameResult", kWidth);
  auto* result = popup->AddComponent<Brivane::Popups::PopupGameResult>();
  result->txtTitler = MakeTitle(popup);

  const float top = ContentTop(popup);
  const float width = ContentWidth(popup) - 40;
  const float left = -width / 2;
  for (int k = 0; k < kRows; ++k) {
    // Rows are placed by their centres, counting down from the top: row 0 lies at top - 49 and row
    // 3 at top - 271.
    const float y = top - 12 - kRowHeight / 2 - static_cast<float>(k) * kRowHeight;
    Brivane::Popups::PopupGameResult::RowView view;
    view.row = MakeNode(popup, "Row_" + std::to_string(k), {0, y}, {width, kRowHeight - 6});
    // The winner's line is lit; the others lie on a faint band.
    MakeImage(view.row, "Band", Gui("white"), {0, 0}, {width, kRowHeight - 8},
              k == 0 ? platform::Color{1, 0.85f, 0.35f, 0.22f} : Palette::kChartBack);
    view.txtPlace = Shrinking(MakeLabel(view.row, "Place", "", {left + 50, 6}, {96, 40}, kBodySize,
                                        Palette::kGold, true, 1.5f));
    view.avatar = MakeImage(view.row, "Avatar", Gui("GUI_6"), {left + 132, 6}, {kAvatar, kAvatar});
    MakeImage(view.avatar->node(), "Frame", Gui("avatar_frame"), {0, 0},
              {kAvatar + 4, kAvatar + 4});
    // A label is placed by its centre, so half its width is added to the column's start: this one
    // runs from left + 172 to left + 382.
    view.txtName = Shrinking(MakeLabel(view.row, "Name", "", {left + 172 + 105, 8}, {210, 40},
                                       kBodySize, Palette::kCream, true, 0, HAlign::Left));
    view.txtCards =
        Shrinking(MakeLabel(view.row, "Cards", "", {left + 400 + 70, 8}, {140, 40}, kBodySize - 3,
                            Palette::kPopupMuted, false, 0, HAlign::Left));
    view.txtAmount =
        Shrinking(MakeLabel(view.row, "Amount", "", {width / 2 - 70, 8}, {130, 40}, kBodySize + 1,
                            Palette::kCream, true, 1.5f, HAlign::Right));
    // Starts level with the name and runs on under the cards and the amount, ending 8 units before
    // the row's right edge.
    view.txtDetail = Shrinking(
        MakeLabel(view.row, "Detail", "", {left + 172 + (width - 180) / 2, kDetailY},
                  {width - 180, 24}, kBodySize - 6, Palette::kPopupMuted, false, 0, HAlign::Left));
    // The list stores a copy, so every field of the view must be set before this. Index 0 is the
    // lit row.
    result->rows.push_back(view);
  }
  const Answers answers = MakeAnswers(popup, "BtnReady", "BtnLobby");
  result->btnReady = answers.yes;
  result->btnLobby = answers.no;
  return Park(popup, Brivane::Popups::PopupGameResult::kParkedY);
}

}  // namespace Scenes::Popups
