/*
 * Builds a demonstration screen of sprites, tweens, an animated bowl, fills, tints and working
 * controls, and keeps its texts in step with them. Register hands Build to the loader; Build
 * creates the DemoScene component first, and the builder functions then store in it the parts that
 * change later. Looping tweens and the animator drive the motion on their own, while Update reads
 * their current values each frame and turns them into text and colour. The controls call the On...
 * handlers, which BuildControls also uses to set the first state, so the parts they touch must be
 * stored before that.
 */
#include "tools/showcase/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scenes/ScreenKit.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Showcase {
namespace {
using namespace Scenes::Kit;
using platform::Color;
using platform::Ease;
using platform::HAlign;
using platform::Image;
using platform::LoopType;
using platform::Node;
using platform::Tween;
using platform::Vec2;

// Colours of the casino at night.
const Color kGold = Color::Hex(0xffd54a);
const Color kDeepGold = Color::Hex(0xc9a13b);
const Color kCream = Color::Hex(0xf4ecdc);
const Color kMuted = Color::Hex(0x9fb8b0);
const Color kInk = Color::Hex(0x2a1a05);
const Color kFeltEdge = Color::Hex(0x06231f);

// Layout: a title band, two rows of three panels, and a band of controls, inside the 1152x720
// area that every window shape shows whole.
constexpr float kColumnX[3] = {-376, 0, 376};
// Rows at 118 and -118 with panels 220 high leave 16 between them, and columns 376 apart with
// panels 368 wide leave 8. The outer panel edges are at x = ±560, inside the ±576 of the design
// area.
constexpr float kTopRowY = 118;
constexpr float kBottomRowY = -118;
constexpr Vec2 kPanelSize{368, 220};
// The band is 112 high, so it spans -354 to -242: clear of the lower panels, which end at -228,
// and of the bottom edge at -360.
constexpr float kControlsY = -298;

// Shared by BuildControls for the starting zero and by OnBet for later counts, so the wording
// can't drift apart.
std::string ClicksText(int clicks) { return "Đã bấm: " + std::to_string(clicks) + " lần"; }

const platform::Sprite* Chip(int index) { return Sprite("CHIP", "CHIP_" + std::to_string(index)); }

// A dark panel with a gold caption along its top.
Node* AddPanel(Node* parent, const std::string& name, Vec2 at, const std::string& caption) {
  Node* panel = MakeImage(parent, name, Gui("panel"), at, kPanelSize)->node();
  // The caption box is 36 narrower than the panel and centred, so left-aligned text starts 18 in
  // from the edge. Its centre is at y = 110 - 18 = 92, measured from the panel's middle.
  MakeLabel(panel, "Caption", caption, {0, kPanelSize.y / 2 - 18}, {kPanelSize.x - 36, 24}, 16,
            kGold, true, 0, HAlign::Left);
  return panel;
}

void BuildTitle(Node* demo) {
  MakeLabel(demo, "Title", "Tài Xỉu — Đặt cược, Xúc xắc", {0, 318}, {1000, 52}, 40, kGold, true, 2)
      ->outlineColor = kInk;
  MakeLabel(demo, "Diacritics", "Ỉ ỷ ỹ ạ ặ ậ ệ ộ ợ ụ ự", {0, 276}, {1000, 34}, 26, kCream);
  MakeLabel(demo, "English", "Place your bets · Dice, chips and every screen part on one table",
            {0, 247}, {1000, 24}, 17, kMuted);
}

void BuildPieces(Node* demo) {
  Node* panel = AddPanel(demo, "Pieces", {kColumnX[0], kTopRowY}, "Xúc xắc · Chân dung · Phỉnh");
  for (int i = 0; i < 6; ++i) {
    // Six columns 60 apart, centred on the panel: x runs from -150 to 150.
    const float x = -150.f + 60.f * static_cast<float>(i);
    MakeImage(panel, "Dice_" + std::to_string(i), Gui("GUI_" + std::to_string(i)), {x, 48},
              {44, 44});
    Node* avatar = MakeNode(panel, "Avatar_" + std::to_string(i), {x, -12}, {50, 50});
    // The portraits follow the six dice in the same numbering, so column i takes GUI_i above and
    // GUI_(6 + i) here.
    MakeImage(avatar, "Face", Gui("GUI_" + std::to_string(6 + i)), {0, 0}, {50, 50});
    // Added after the face so that it lies on top, and 3 larger so that its rim reaches 1.5 past
    // the face on each side.
    MakeImage(avatar, "Frame", Gui("avatar_frame"), {0, 0}, {53, 53});
    MakeImage(panel, "Chip_" + std::to_string(i), Chip(i), {x, -74}, {52, 52});
  }
}

void BuildMotion(Node* demo, DemoScene* scene) {
  Node* panel = AddPanel(demo, "Motion", {kColumnX[1], kTopRowY}, "Xoay · Thu phóng · Hoạt cảnh");
  // A sibling of the spinner and not its child, so it stays still underneath. At the height of the
  // pulse the ring measures 150 * 1.12 = 168, still within the plate's 176.
  MakeImage(panel, "Plate", Gui("plate"), {-80, -8}, {176, 176});
  // The whole group turns and breathes together: one tween each on the parent.
  Node* spinner = MakeNode(panel, "Spinner", {-80, -8}, {150, 150});
  MakeImage(spinner, "Ring", Gui("chip_ring"), {0, 0}, {150, 150});
  MakeImage(spinner, "Coin", Gui("coin"), {40, 0}, {30, 30});
  MakeImage(spinner, "DieA", Gui("GUI_0"), {-31, 31}, {30, 30});
  MakeImage(spinner, "DieB", Gui("GUI_3"), {-31, -31}, {30, 30});
  // A full turn ends in the orientation it began with, so restarting the loop doesn't show. Linear
  // easing matters here: any slowing at the ends would be seen as a hitch every 8 seconds.
  Tween::RotateZ(spinner, -360, 8).SetEase(Ease::Linear).SetLoops(-1).SetId("demo.spin");
  // Runs beside the rotation because it changes another property of the same node. Yoyo plays it
  // backwards on every second pass, so the size never jumps back.
  Tween::Scale(spinner, 1.12f, 1.4f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetId("demo.pulse");

  // The bowl shakes, rests, and shakes again: two states that hand over at their ends.
  Node* bowlNode = MakeNode(panel, "Bowl", {100, -4}, {120, 120});
  MakeImage(bowlNode, "Lid", Gui("bowl"), {0, 0}, {120, 120});
  auto* animator = bowlNode->AddComponent<platform::Animator>();
  using P = platform::AnimationTrack::Property;
  platform::AnimationClip shake;
  shake.length = 1.2f;
  // Track names are looked up from the animator's node, so "Lid" has to match the child made
  // above. Each key is a time in seconds and a value; both shake tracks begin and end at 0, and
  // the swings shrink towards the end.
  shake.tracks.push_back({"Lid",
                          P::Rotation,
                          {{0, 0},
                           {0.1f, -9},
                           {0.25f, 8},
                           {0.4f, -7},
                           {0.55f, 7},
                           {0.7f, -5},
                           {0.85f, 4},
                           {1.0f, -2},
                           {1.2f, 0}}});
  shake.tracks.push_back(
      {"Lid",
       P::PositionX,
       {{0, 0}, {0.15f, -6}, {0.3f, 6}, {0.45f, -5}, {0.6f, 5}, {0.8f, -3}, {1.0f, 2}, {1.2f, 0}}});
  // Names the other state instead of pointing at its clip, so the two clips can refer to each
  // other before either has been added. The captured animator also holds the clip, so the pointer
  // is good for as long as the callback can run.
  shake.onEnd = [animator] { animator->Play("Rest"); };
  platform::AnimationClip rest;
  rest.length = 1.0f;
  // Starts and ends at scale 1, the lid's size when the shake hands over, so neither switch makes
  // it jump. One whole cycle takes 1.2 + 1.0 = 2.2 seconds.
  rest.tracks.push_back({"Lid", P::Scale, {{0, 1}, {0.5f, 1.04f}, {1.0f, 1}}});
  rest.onEnd = [animator] { animator->Play("Shake"); };
  // The clips are moved into the animator, so their tracks and callbacks must be complete by now.
  // Both states are added before the first Play.
  animator->AddState("Shake", std::move(shake));
  animator->AddState("Rest", std::move(rest));
  animator->Play("Shake");
  scene->bowl = animator;
  // Left empty here, as Update writes it each frame from the animator's current state.
  scene->bowlText = MakeLabel(panel, "BowlState", "", {100, -84}, {140, 22}, 15, kCream);
}

void BuildFills(Node* demo, DemoScene* scene) {
  Node* panel = AddPanel(demo, "Fills", {kColumnX[2], kTopRowY}, "Tô đầy: vòng tròn 360°");
  Node* clock = MakeImage(panel, "Clock", Gui("clock_bg"), {-80, -2}, {120, 120})->node();
  Image* ring =
      MakeImage(clock, "Ring", Gui("clock_ring"), {0, 0}, {120, 120}, Color::Hex(0x57e389));
  ring->fillMethod = platform::FillMethod::Radial360;
  // The tween below starts from this full ring and empties it, and each new loop starts full
  // again. Update derives both the number and the ring's colour from this amount, so no separate
  // timer is kept.
  ring->fillAmount = 1;
  Tween::Fill(ring, 0, DemoScene::kClockSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1)
      .SetId("demo.clock");
  scene->clockRing = ring;
  // The text is a first value that Update replaces with the seconds left.
  scene->clockText = MakeLabel(clock, "Seconds", "15", {0, 0}, {80, 44}, 34, kCream, true);
  MakeLabel(panel, "ClockCaption", "Đồng hồ đếm ngược", {-80, -84}, {170, 22}, 14, kMuted);

  // The track is 8 wider than the pie, so a dark rim of 4 shows around it even when the pie is
  // full.
  MakeImage(panel, "PieTrack", Gui("circle"), {90, -2}, {104, 104}, Color::Hex(0x0b2a26));
  Image* pie = MakeImage(panel, "Pie", Gui("circle"), {90, -2}, {96, 96}, kGold);
  pie->fillMethod = platform::FillMethod::Radial360;
  pie->fillAmount = 0;
  Tween::Fill(pie, 1, 3).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetId("demo.pie");
  MakeLabel(panel, "PieCaption", "Quay theo chiều kim", {90, -84}, {170, 22}, 14, kMuted);
}

void BuildColours(Node* demo) {
  Node* panel = AddPanel(demo, "Colours", {kColumnX[0], kBottomRowY}, "Màu nhuộm · Độ trong");
  const uint32_t tints[6] = {0xffffff, 0xff7a7a, 0x7dffa8, 0x80bfff, 0xffd54a, 0xc99bff};
  // All six use the same sprite, so the colour passed in is the one thing that differs between
  // them.
  for (int i = 0; i < 6; ++i)
    MakeImage(panel, "Tint_" + std::to_string(i), Gui("GUI_4"),
              {-150.f + 60.f * static_cast<float>(i), 40}, {44, 44}, Color::Hex(tints[i]));
  const float alphas[4] = {1, 0.7f, 0.4f, 0.15f};
  // Five chips but four alphas: the last chip takes the other branch, since alphas[4] would lie
  // past the end of the array.
  for (int i = 0; i < 5; ++i) {
    const float x = -140.f + 70.f * static_cast<float>(i);
    Image* chip = MakeImage(panel, "Alpha_" + std::to_string(i), Chip(3), {x, -28}, {50, 50});
    std::string caption;
    if (i < 4) {
      chip->color.a = alphas[i];
      // Rounded because most of these fractions have no exact float: 0.7f lies slightly below 0.7,
      // and cutting it off could give 69%.
      caption = std::to_string(static_cast<int>(std::lround(alphas[i] * 100))) + "%";
    } else {
      // Starts from the chip's full opacity and swings down to 0.1 and back, 1.2 seconds each way.
      Tween::Fade(chip, 0.1f, 1.2f)
          .SetEase(Ease::InOutSine)
          .SetLoops(-1, LoopType::Yoyo)
          .SetId("demo.fade");
      caption = "nhấp nháy";
    }
    MakeLabel(panel, "AlphaCaption_" + std::to_string(i), caption, {x, -72}, {70, 20}, 13, kMuted);
  }
}

void BuildDoors(Node* demo) {
  Node* panel = AddPanel(demo, "Doors", {kColumnX[1], kBottomRowY}, "Cửa sáng · Cửa tối");
  const char* totals[3] = {"4", "11", "17"};
  const char* odds[3] = {"×60", "×6", "×60"};
  for (int i = 0; i < 3; ++i) {
    // The middle door, total 11, is the lit one; this flag selects its colours, its bold odds and
    // its glow.
    const bool lit = i == 1;
    const float x = -115.f + 115.f * static_cast<float>(i);
    Image* door = MakeImage(panel, std::string("Door_") + totals[i], Gui("door"), {x, 2}, {100, 80},
                            lit ? Color::Hex(0x3fd0b8) : Color::Hex(0x1b4a44));
    if (lit) {
      // The glow is the door's rectangle plus a margin, and breathes while the door is lit.
      Image* glow = MakeImage(door->node(), "Glow", Gui("door_glow"), {0, 0}, {116, 96});
      Tween::Fade(glow, 0.55f, 0.9f)
          .SetEase(Ease::InOutSine)
          .SetLoops(-1, LoopType::Yoyo)
          .SetId("demo.glow");
    }
    MakeLabel(door->node(), "Total", totals[i], {0, 0}, {100, 80}, 34, lit ? kGold : kMuted, true);
    MakeLabel(panel, std::string("Odds_") + totals[i], odds[i], {x, -62}, {100, 20}, 15,
              lit ? kGold : kMuted, lit);
  }
}

void BuildBars(Node* demo, DemoScene* scene) {
  Node* panel = AddPanel(demo, "Bars", {kColumnX[2], kBottomRowY}, "Tô đầy: ngang · dọc");
  Node* bar = MakeImage(panel, "Horizontal", Gui("bar_bg"), {-40, 34}, {250, 22})->node();
  Image* fill = MakeImage(bar, "Fill", Gui("bar_fill"), {0, 0}, {250, 22}, kGold);
  fill->fillMethod = platform::FillMethod::Horizontal;
  // The tween starts here, so the bar and the percentage that Update reads from it swing between
  // 10% and 100%.
  fill->fillAmount = 0.1f;
  Tween::Fill(fill, 1, 2.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetId("demo.bar");
  scene->barFill = fill;

  Node* back = MakeImage(panel, "FromRight", Gui("bar_bg"), {-40, -10}, {250, 22})->node();
  Image* backFill =
      MakeImage(back, "Fill", Gui("bar_fill"), {0, 0}, {250, 22}, Color::Hex(0xff6b5e));
  backFill->fillMethod = platform::FillMethod::Horizontal;
  // Moves the start of the fill to the right-hand end. This bar has no tween and stays at 65%.
  backFill->fillOrigin = 1;
  backFill->fillAmount = 0.65f;
  scene->barText = MakeLabel(panel, "Percent", "", {-40, -52}, {250, 24}, 18, kCream, true);

  // A solid column without an image: a plain rectangle of colour, filled from the bottom.
  MakeImage(panel, "VerticalTrack", nullptr, {140, -10}, {30, 150}, Color::Hex(0x03100e));
  Image* level = MakeImage(panel, "Vertical", nullptr, {140, -10}, {22, 142}, Color::Hex(0x57e389));
  level->fillMethod = platform::FillMethod::Vertical;
  level->fillAmount = 0.2f;
  Tween::Fill(level, 0.95f, 1.8f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetId("demo.level");
}

void BuildControls(Node* demo, DemoScene* scene) {
  // A long band: a solid rectangle, since the panel's rounded art would stretch.
  Node* band = MakeImage(demo, "Controls", nullptr, {0, kControlsY}, {1136, 112},
                         Color::Hex(0x04100f, 0.78f))
                   ->node();
  // Positions inside the band count from its centre, so y = 56, half of its 112, puts the line on
  // its top edge.
  MakeImage(band, "Rail", nullptr, {0, 56}, {1136, 1.5f},
            Color{kDeepGold.r, kDeepGold.g, kDeepGold.b, 0.7f});
  constexpr float kCaptionY = 38, kStatusY = -40;

  // A button that answers with a click.
  MakeLabel(band, "BetCaption", "Nút bấm có tiếng", {-420, kCaptionY}, {220, 20}, 14, kGold, true);
  Image* betImage = MakeFace(band, "Bet", Gui("btn_gold"), {-420, 0}, {176, 56});
  auto* bet = betImage->node()->AddComponent<platform::Button>();
  MakeLabel(betImage->node(), "Label", "Đặt cược", {0, 2}, {176, 56}, 24, kInk, true);
  // One sound source serves both the button and the scene, whose OnBet plays it.
  bet->audio = scene->click = AddSound(betImage->node(), "click");
  // The component sits on the node above all the controls, so the raw pointer captured here and in
  // the other listeners belongs to the same tree as the control that calls it.
  bet->AddListener([scene] { scene->OnBet(); });
  scene->clicksText =
      MakeLabel(band, "Clicks", ClicksText(0), {-420, kStatusY}, {220, 20}, 14, kCream);

  // A one-line text field with its placeholder.
  MakeLabel(band, "NameCaption", "Ô nhập chữ", {-140, kCaptionY}, {240, 20}, 14, kGold, true);
  Image* nameImage = MakeFace(band, "Name", Gui("tier_tab"), {-140, 0}, {236, 50});
  auto* field = nameImage->node()->AddComponent<platform::InputField>();
  field->characterLimit = 16;
  // The text and the placeholder share one box and both align left, so typing begins where the
  // hint stood.
  field->textComponent = MakeLabel(nameImage->node(), "Text", "", {0, 0}, {200, 40}, 20, kCream,
                                   false, 0, HAlign::Left);
  field->placeholder = MakeLabel(nameImage->node(), "Placeholder", "Nhập tên của bạn…", {0, 0},
                                 {200, 40}, 18, kMuted, false, 0, HAlign::Left);
  field->onValueChanged.push_back([scene](const std::string& name) { scene->OnName(name); });
  scene->greetingText = MakeLabel(band, "Greeting", "", {-140, kStatusY}, {260, 20}, 14, kCream);

  // A slider for the music's volume.
  MakeLabel(band, "VolumeCaption", "Âm lượng nhạc", {150, kCaptionY}, {220, 20}, 14, kGold, true);
  Image* track = MakeFace(band, "Volume", Gui("bar_bg"), {150, 0}, {210, 18});
  auto* slider = track->node()->AddComponent<platform::Slider>();
  // The fill has the same size as the track, so a full slider covers it exactly.
  slider->fill = MakeImage(track->node(), "Fill", Gui("bar_fill"), {0, 0}, {210, 18}, kDeepGold);
  slider->fill->fillMethod = platform::FillMethod::Horizontal;
  Node* handle = MakeImage(track->node(), "Handle", Gui("circle"), {0, 0}, {30, 30}, kGold)->node();
  // A child of the handle, so the highlight moves along with it.
  MakeImage(handle, "Shine", Gui("circle"), {-3, 4}, {12, 12}, Color{1, 1, 1, 0.7f});
  slider->handle = handle;
  slider->onValueChanged.push_back([scene](float v) { scene->OnVolume(v); });
  scene->volumeText = MakeLabel(band, "VolumeValue", "", {150, kStatusY}, {220, 20}, 14, kCream);

  // A toggle for the music: the note shows while it is on, the struck-out note while it is off.
  MakeLabel(band, "MusicCaption", "Nhạc nền", {420, kCaptionY}, {160, 20}, 14, kGold, true);
  Image* round = MakeFace(band, "Music", Gui("btn_round"), {420, 0}, {58, 58});
  auto* toggle = round->node()->AddComponent<platform::Toggle>();
  // Kept by the scene and not by the toggle: the toggle is given the "on" picture as its
  // checkmark, while OnMusic shows and hides this one.
  scene->musicOffIcon = MakeImage(round->node(), "Off", Gui("icon_music_off"), {0, 0}, {32, 32});
  toggle->checkmark = MakeImage(round->node(), "On", Gui("icon_music"), {0, 0}, {32, 32});
  toggle->onValueChanged.push_back([scene](bool on) { scene->OnMusic(on); });
  scene->musicText = MakeLabel(band, "MusicState", "", {420, kStatusY}, {160, 20}, 14, kCream);

  // The source sits on the scene's own node instead of on a control, since both the slider and the
  // toggle act on it.
  platform::AudioSource* music = AddSound(scene->node(), "music");
  music->music = true;
  music->loop = true;
  music->playOnAwake = true;
  // Has to be stored before the slider is set below: OnVolume returns early without a source, and
  // the starting volume would then miss it.
  scene->music = music;

  // Starting values go last, once the listeners are attached and the labels stored. The greeting
  // and the volume text were made empty and get their first words through the handlers.
  scene->OnName("");
  slider->SetValue(0.7f);
  toggle->SetIsOn(true);
  // Called directly as well, so that the icon, the text and the mute state are set whether or not
  // SetIsOn reports a change.
  scene->OnMusic(true);
}

void BuildFrame(Node* demo) {
  // A thin gold rail just inside the area every window shows.
  const float w = platform::Engine::kDesignWidth, h = platform::Engine::kDesignHeight;
  const float inset = 5, t = 2;
  const Color rail{kDeepGold.r, kDeepGold.g, kDeepGold.b, 0.8f};
  // Each bar is centred 5 inside its edge. With the 1152x720 area the top one lies at y = 355 and
  // is 1142 long, which ends it on the centre lines of the side bars, so the corners meet.
  MakeImage(demo, "RailTop", nullptr, {0, h / 2 - inset}, {w - 2 * inset, t}, rail);
  MakeImage(demo, "RailBottom", nullptr, {0, -h / 2 + inset}, {w - 2 * inset, t}, rail);
  MakeImage(demo, "RailLeft", nullptr, {-w / 2 + inset, 0}, {t, h - 2 * inset}, rail);
  MakeImage(demo, "RailRight", nullptr, {w / 2 - inset, 0}, {t, h - 2 * inset}, rail);
}

}  // namespace

void DemoScene::Register(platform::SceneLoader& loader) {
  // The lists name what the builders use: the GUI and CHIP sprites, and the two sounds passed to
  // AddSound. A builder that draws on another set needs its name added here.
  loader.Register(kName, {Build, {"GUI", "CHIP"}, {"click", "music"}});
}

void DemoScene::Build(Node* root) {
  // Shows wherever nothing is drawn, so it is a dark shade that goes with the felt.
  root->engine().clearColor = kFeltEdge;
  Node* demo = root->AddChild("Demo");
  // Must come before the builders that take scene, as they write into it; Update relies on the
  // pointers they leave there.
  auto* scene = demo->AddComponent<DemoScene>();
  // The first child, so that everything added afterwards lies in front of it. Update changes its
  // size later, which is why the node is kept.
  scene->background = MakeImage(demo, "Background", Gui("felt"), {0, 0}, kStageSize)->node();
  BuildFrame(demo);
  BuildTitle(demo);
  BuildPieces(demo);
  BuildMotion(demo, scene);
  BuildFills(demo, scene);
  BuildColours(demo);
  BuildDoors(demo);
  BuildBars(demo, scene);
  BuildControls(demo, scene);
}

void DemoScene::Update(float) {
  // The felt covers the whole window, whatever its shape.
  background->size = engine().canvasSize();

  const float left = clockRing->fillAmount;
  // Rounds up, so 2.5 seconds left reads 3 and 0 appears only at the very end. The small amount
  // taken off absorbs float error: a product of 3.00001 would otherwise show 4.
  clockText->text = std::to_string(static_cast<int>(std::ceil(left * kClockSeconds - 1e-4f)));
  // Green while there is time, turning red in the last third.
  const float t = std::clamp((0.33f - left) / 0.33f, 0.f, 1.f);
  // At t = 0 this is the green the ring was created with, 0x57e389 written as fractions, so the
  // colour doesn't jump on the first frame. With 0.165 of the ring left, t is 0.5 and the colour
  // lies halfway to red, about (0.67, 0.61, 0.42).
  clockRing->color = {platform::Lerp(0.34f, 1.f, t), platform::Lerp(0.89f, 0.33f, t),
                      platform::Lerp(0.54f, 0.3f, t), 1};

  barText->text = std::to_string(static_cast<int>(std::lround(barFill->fillAmount * 100))) + "%";
  // The comparison uses the state's name, so it must match the one given to AddState in
  // BuildMotion; any other state reads as resting.
  bowlText->text = bowl->currentState() == "Shake" ? "Đang lắc bát…" : "Nghỉ";
}

void DemoScene::OnBet() {
  if (click) click->Play();
  ++clicks_;
  clicksText->text = ClicksText(clicks_);
}

void DemoScene::OnName(const std::string& name) {
  // An empty name gets its own wording, so that no comma is left hanging before the exclamation
  // mark.
  greetingText->text = name.empty() ? "Xin chào!" : "Xin chào, " + name + "!";
}

void DemoScene::OnVolume(float volume) {
  // The text is updated before the check for a source, so the percentage follows the slider even
  // without music.
  volumeText->text = std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
  if (!music) return;
  music->volume = volume;
  music->SetMute(music->mute());  // applies the new volume to the playing stream
}

void DemoScene::OnMusic(bool on) {
  // The reverse of the toggle's checkmark, so one of the two notes shows at a time.
  musicOffIcon->enabled = !on;
  musicText->text = on ? "Bật" : "Tắt";
  // Mutes without touching the volume, so the level set by the slider still holds when the music
  // is turned on again.
  if (music) music->SetMute(!on);
}

}  // namespace Showcase
