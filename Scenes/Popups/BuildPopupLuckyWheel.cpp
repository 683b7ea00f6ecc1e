#include <array>
#include <cmath>
#include <string>

#include "GameCore/Model/Helper.h"
#include "LuckyWheel/KimManager.h"
#include "LuckyWheel/RimLights.h"
#include "Popups/PopupLuckyWheel.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using LuckyWheel::Game::KimManager;
using SourthCard::Popups::PopupLuckyWheel;
using namespace Layout;
using namespace Kit;
using namespace Palette;
using platform::Node;
using platform::Vec2;

namespace {

// The numbers on the segments, clockwise from the top; 0 pays nothing. The outer wheel carries
// gold, the inner one how many times it is paid: an average spin pays about 1,600 gold, one in
// five pays nothing and the best pays 25,000. The art paints as many segments
// (tools/art/make_sprites.py).
constexpr std::array<int, 12> kOuterGold{500,  100, 1000, 200, 0,    300,
                                         2000, 100, 500,  200, 5000, 300};
constexpr std::array<int, 8> kInnerTimes{2, 1, 3, 1, 0, 2, 5, 1};
// The segment names: the prefix each needle's segments have before their number.
const std::string kOuterPrefix = "Seg";
const std::string kInnerPrefix = "Mult";
static_assert(PopupLuckyWheel::kPrefixKim1 == 3 && PopupLuckyWheel::kPrefixKim2 == 4);

// Wheel geometry, from the wheels' centre. Each wheel's children are its segments, centred on
// equal slices, which is how a needle tells the segment under its point.
// The popup's frame lies between the lobby's top bar (the top 106 units of a canvas at least 720
// high) and its reward row (the bottom 88) at every window shape, so the wheels are drawn at
// kWheelScale inside it.
constexpr float kPanelWidth = 740;
constexpr float kPanelY = -8;
constexpr float kWheelScale = 0.66f;
constexpr float kWheelY = kPanelY - 32;
constexpr float kRimSize = 620;
constexpr float kBulbRadius = 295;
constexpr int kBulbs = 24;
constexpr float kOuterSize = 568;
constexpr float kOuterRadius = 228;  // where the outer numbers sit
constexpr float kInnerSize = 332;
constexpr float kInnerRadius = 114;
constexpr float kHubSize = 120;

// The needles: each one's point lies along its arm, which is turned so that the needle points
// straight at its wheel at the end of its swing, where it rests.
constexpr float kNeedlePivot = 16.f / 100.f;  // of the needle art's width
constexpr float kNeedlePoint = 82.f / 100.f;
constexpr float kNeedle1Y = 318;
constexpr Vec2 kNeedle1Size{104, 30};
constexpr float kNeedle1Point = 14;  // how far back from the art's tip the point sits
constexpr Vec2 kNeedle2Size{154, 34};
constexpr float kNeedle2Point = 12;

platform::Label* SegmentLabel(Node* segment, const std::string& text, Vec2 size, float fontSize) {
  platform::Label* label =
      MakeLabel(segment, "Text", text, {0, 0}, size, fontSize, kTitle, true, 2);
  label->wrap = true;
  return label;
}

// The segments of one wheel, with their numbers (or texts) upright towards the rim.
template <size_t N>
void MakeSegments(Node* wheel, const std::array<int, N>& numbers, const std::string& prefix,
                  float radius, Vec2 labelSize, const std::string& mark,
                  std::vector<platform::Label*>& zeroLabels) {
  for (size_t k = 0; k < N; ++k) {
    const float degrees = static_cast<float>(k) * 360.f / static_cast<float>(N);
    const float a = degrees * 3.14159265f / 180.f;
    Node* segment = MakeNode(wheel, prefix + std::to_string(numbers[k]),
                             {radius * std::sin(a), radius * std::cos(a)}, labelSize);
    segment->localRotation = -degrees;
    // Lit behind the number when the wheels stop with this segment under a needle.
    MakeImage(segment, "Lit", Gui("circle"), {0, 0}, {labelSize.x, labelSize.x},
              platform::Color{1, 0.93f, 0.45f, 0.95f})
        ->node()
        ->SetActive(false);
    if (numbers[k] == 0) {
      zeroLabels.push_back(SegmentLabel(segment, "", labelSize, 17));
    } else {
      SegmentLabel(segment, mark + std::to_string(numbers[k]), labelSize, 30);
    }
  }
}

// A needle swinging about `pivot` over the segments of `disc`, pointing along `restDegrees` at
// the end of its swing.
Node* MakeNeedle(Node* wheel, Node* disc, const std::string& name, Vec2 pivot, float restDegrees,
                 Vec2 size, float back) {
  Node* kim = MakeNode(wheel, name, pivot, {size.y, size.y});
  kim->localRotation = PopupLuckyWheel::kNeedleRest;
  Node* arm = MakeNode(kim, "Arm", {0, 0}, {0, 0});
  arm->localRotation = restDegrees - PopupLuckyWheel::kNeedleRest;
  MakeImage(arm, "Needle", Gui("needle"), {0, 0}, size)->node()->pivot = {kNeedlePivot, 0.5f};
  const float reach = (kNeedlePoint - kNeedlePivot) * size.x - back * 0.4f;
  auto* needle = kim->AddComponent<KimManager>();
  needle->point = MakeNode(arm, "Point", {reach, 0}, {back * 2, back * 2});
  needle->wheel = disc;
  return kim;
}

// The spin button in the wheels' hub: its caption, the spins left, rides on a badge.
platform::Button* MakeHub(Node* wheel) {
  platform::Image* face =
      MakeFace(wheel, "BtnLucky", Gui("wheel_hub"), {0, 0}, {kHubSize, kHubSize});
  Node* hub = face->node();
  platform::Button* button = AddButton(hub, face);
  platform::Image* badge = MakeImage(hub, "Text", Gui("circle"), {42, 42}, {40, 40}, kRed);
  auto* count = badge->node()->AddComponent<platform::Label>();
  count->fontSize = 24;
  count->bold = true;
  count->color = {1, 1, 1, 1};
  MakeLabel(hub, "Spin", Helper::GetText("spin"), {0, 0}, {kHubSize - 16, 40}, 24, kTitle, true, 2);
  return button;
}

}  // namespace

platform::Node* BuildPopupLuckyWheel(platform::Node* parent) {
  Helper::Init();
  Node* holder = MakeHolder(parent, "PopupLuckyWheelHolder", true);
  Node* popup = MakeNode(holder, "PopupLuckyWheel", {0, 0}, kDesignArea);
  auto* wheelPopup = popup->AddComponent<PopupLuckyWheel>();

  Node* frame = MakeFrame(popup, "Frame", kPanelWidth);
  frame->localPosition.y = kPanelY;
  MakeTitle(frame)->text = Helper::GetText("lucky_wheel");
  wheelPopup->btnQuit = MakeCloseButton(frame);

  Node* wheel = MakeNode(popup, "Wheel", {0, kWheelY}, {kRimSize, kRimSize});
  wheel->localScale = {kWheelScale, kWheelScale, 1};
  MakeImage(wheel, "Glow", Gui("gift_glow"), {0, 0}, {kRimSize + 160, kRimSize + 160},
            {1, 1, 1, 0.5f});

  // The wheels start at an angle of their own each time the lobby is built.
  wheelPopup->luckyWheel1 =
      MakeImage(wheel, "LuckyWheel1", Gui("wheel_outer"), {0, 0}, {kOuterSize, kOuterSize})->node();
  wheelPopup->luckyWheel1->localRotation = platform::Random::Range(0.f, 360.f);
  MakeSegments(wheelPopup->luckyWheel1, kOuterGold, kOuterPrefix, kOuterRadius, {104, 76}, "",
               wheelPopup->arrTxtGoodluck);
  wheelPopup->luckyWheel2 =
      MakeImage(wheel, "LuckyWheel2", Gui("wheel_inner"), {0, 0}, {kInnerSize, kInnerSize})->node();
  wheelPopup->luckyWheel2->localRotation = platform::Random::Range(0.f, 360.f);
  MakeSegments(wheelPopup->luckyWheel2, kInnerTimes, kInnerPrefix, kInnerRadius, {80, 62}, "x",
               wheelPopup->arrTxtLostPlay);

  Node* rim = MakeImage(wheel, "Rim", Gui("wheel_rim"), {0, 0}, {kRimSize, kRimSize})->node();
  auto* lights = rim->AddComponent<LuckyWheel::Game::RimLights>();
  for (int k = 0; k < kBulbs; ++k) {
    const float a = static_cast<float>(k) * 2 * 3.14159265f / kBulbs;
    lights->bulbs.push_back(MakeImage(rim, "Bulb" + std::to_string(k), Gui("bulb"),
                                      {kBulbRadius * std::sin(a), kBulbRadius * std::cos(a)},
                                      {30, 30}));
  }
  wheelPopup->lights = lights;

  // The inner needle turns on the hub, under the spin button; the outer one hangs over the rim.
  wheelPopup->kimquay2 = MakeNeedle(wheel, wheelPopup->luckyWheel2, "Kimquay2", {0, 0}, 90,
                                    kNeedle2Size, kNeedle2Point);
  wheelPopup->btnLucky = MakeHub(wheel);
  wheelPopup->kimquay1 = MakeNeedle(wheel, wheelPopup->luckyWheel1, "Kimquay1", {0, kNeedle1Y}, -90,
                                    kNeedle1Size, kNeedle1Point);

  wheelPopup->tickSound = AddSound(popup, "wheel_tick", 0.5f);
  wheelPopup->winSound = AddSound(popup, "wheel_win");
  return Park(popup, PopupLuckyWheel::kParkedY);
}

}  // namespace Scenes::Popups
