#include "GameCore/Model/Helper.h"
#include "Popups/HouseAdvert.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenAnchor.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Kit;
using namespace Palette;
using platform::Node;
using platform::Vec2;

namespace {

constexpr Vec2 kArt{0, 78};
constexpr Vec2 kArtSize{624, 351};  // 16:9, as the promotion art is drawn
constexpr float kNameY = -140;
constexpr float kPitchY = -188;
constexpr Vec2 kInstall{0, -266};
constexpr Vec2 kInstallSize{300, 76};
constexpr float kCornerInset = 46;  // the corners' parts, from the window's edges
constexpr float kRingSize = 64;
constexpr Vec2 kCloseEarlySize{280, 40};

// A node kept at a top corner of the window: side -1 left, 1 right.
Node* TopCorner(Node* parent, const std::string& name, float side, Vec2 size, float inset) {
  Node* node = MakeNode(parent, name, {0, 0}, size);
  auto* anchor = node->AddComponent<platform::ScreenAnchor>();
  anchor->x = side;
  anchor->offsetX = -side * inset;
  anchor->y = 1;
  anchor->offsetY = -kCornerInset;
  return node;
}
}  // namespace

Brivane::Popups::HouseAdvert* BuildHouseAdvert(Node* screenRoot) {
  Helper::Init();
  Node* holder = screenRoot->AddChild("HouseAdvert");
  auto* advert = holder->AddComponent<Brivane::Popups::HouseAdvert>();

  // The cover takes every tap, so nothing behind the advert answers while it shows.
  Node* view = Layout::MakeHolder(holder, "View", false);
  view->AddComponent<platform::Image>()->color = kAdvertSheet;
  advert->view = view;

  advert->imgArt = MakeImage(view, "Art", Gui("promo_0"), kArt, kArtSize);
  // The video's progress along the art's lower edge, over a dim track.
  const Vec2 barAt{kArt.x, kArt.y - kArtSize.y / 2 - 3}, barSize{kArtSize.x, 6};
  MakeImage(view, "ProgressTrack", nullptr, barAt, barSize, {1, 1, 1, 0.2f});
  advert->imgProgress = MakeImage(view, "Progress", nullptr, barAt, barSize, kAdvertTag);
  advert->imgProgress->fillMethod = platform::FillMethod::Horizontal;
  advert->imgProgress->fillAmount = 0;
  advert->txtName =
      Shrinking(MakeLabel(view, "TxtName", "", {0, kNameY}, {kArtSize.x, 52}, 40, kTitle, true, 2));
  advert->txtPitch =
      Shrinking(MakeLabel(view, "TxtPitch", "", {0, kPitchY}, {kArtSize.x + 120, 36}, 24, kCream));
  advert->btnInstall = Layout::MakeButton(view, "BtnInstall", "btn_green", kInstall, kInstallSize,
                                          Helper::GetText("advert_install"));

  // The top left: the advert's tag and how long until the reward.
  Node* tag = TopCorner(view, "Tag", -1, {64, 34}, kCornerInset);
  MakeImage(tag, "Face", nullptr, {0, 0}, {64, 34}, kAdvertTag);
  MakeLabel(tag, "Text", Helper::GetText("advert_tag"), {0, 1}, {60, 30}, 20, kAdvertSheet, true);
  Node* reward = TopCorner(view, "Reward", -1, {460, 34}, kCornerInset + 32 + 16 + 230);
  advert->txtReward = MakeLabel(reward, "TxtReward", "", {0, 0}, {460, 34}, 22, kCream, false, 0,
                                platform::HAlign::Left);

  // The top right: the countdown's ring, then the close button in its place.
  Node* countdown = TopCorner(view, "Countdown", 1, {kRingSize, kRingSize}, kCornerInset);
  MakeImage(countdown, "Track", Gui("circle"), {0, 0}, {kRingSize, kRingSize}, {1, 1, 1, 0.18f});
  advert->imgCountdownRing =
      MakeImage(countdown, "Ring", Gui("clock_ring"), {0, 0}, {kRingSize, kRingSize}, kAdvertTag);
  advert->imgCountdownRing->fillMethod = platform::FillMethod::Radial360;
  advert->txtCountdown =
      MakeLabel(countdown, "TxtCountdown", "", {0, 1}, {kRingSize, kRingSize}, 28, kTitle, true);
  advert->countdown = countdown;

  // Left of the ring while it runs: closing now is allowed, and says that it pays nothing.
  Node* early = TopCorner(view, "BtnCloseEarly", 1, kCloseEarlySize,
                          kCornerInset + kRingSize / 2 + 16 + kCloseEarlySize.x / 2);
  auto* earlyFace = early->AddComponent<platform::Image>();
  earlyFace->color = {1, 1, 1, 0.12f};
  advert->btnCloseEarly = AddButton(early, earlyFace);
  Shrinking(MakeLabel(early, "Text", Helper::GetText("advert_close_early"), {0, 0}, kCloseEarlySize,
                      20, kCream),
            10);

  Node* close = TopCorner(view, "BtnClose", 1, {kRingSize, kRingSize}, kCornerInset);
  advert->btnClose = AddRoundButton(close, "icon_close", {0, 1}, kCream);
  close->SetActive(false);
  return advert;
}

}  // namespace Scenes::Popups
