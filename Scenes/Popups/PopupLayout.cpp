/*
 * Provides the shared parts that popups are put together from, from the holder and frame to
 * buttons, tabs and parking. Positions are measured from the frame's centre, and offsets that
 * follow the frame picture are multiplied by the frame's height over 520, so a frame needs its
 * size before they are asked for. The title's font and the answer buttons do not scale with the
 * frame. A builder makes the holder and frame first, fills the frame, and can end with Park.
 */
#include "Scenes/Popups/PopupLayout.h"

#include "GameCore/UI/PageTabs.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups::Layout {

using namespace Scenes::Kit;
using namespace Scenes::Palette;
using platform::Vec2;

namespace {
// Wide enough for any window shape at 720 units high.
constexpr Vec2 kCoverSize{6000, 3000};
// The answer buttons, and how far each stands from the frame's middle.
constexpr Vec2 kAnswerSize{190, 64};
constexpr float kAnswerX = 115;

// Gives 1 for a frame of 760 by 520; a 640-wide one is about 438 high, which gives 0.84.
float FrameScale(const platform::Node* frame) { return frame->size.y / kFrameHeight; }
}  // namespace

void MakeBackdrop(platform::Node* parent) {
  platform::Node* node = parent->AddChild("Backdrop");
  node->size = kCoverSize;
  node->AddComponent<platform::Image>()->color = kBackdrop;
}

platform::Node* MakeHolder(platform::Node* parent, const std::string& name, bool backdrop) {
  platform::Node* holder = parent->AddChild(name);
  holder->size = kCoverSize;
  // The image sits on the holder itself, so it stays put when the popup node moves. MakeBackdrop
  // instead makes a child, which moves with its parent.
  if (backdrop) holder->AddComponent<platform::Image>()->color = kBackdrop;
  return holder;
}

float FrameHeight(float width) { return width * kFrameHeight / kFrameWidth; }

platform::Node* MakeFrame(platform::Node* holder, const std::string& name, float width) {
  platform::Node* frame = holder->AddChild(name);
  frame->size = {width, FrameHeight(width)};
  frame->AddComponent<platform::Image>()->sprite = Gui("popup");
  return frame;
}

platform::Node* MakeFramedPopup(platform::Node* parent, const std::string& name, float width) {
  return MakeFrame(MakeHolder(parent, name + "Holder", true), name, width);
}

platform::Label* MakeTitle(platform::Node* frame) {
  const float s = FrameScale(frame);
  // The ribbon is 420 of the frame's 760 units wide and centred 36 units below its top.
  platform::Label* title = MakeLabel(frame, "Titler", "", {0, frame->size.y / 2 - 36 * s},
                                     {400 * s, 50 * s}, kTitleSize, kTitle, true, 2);
  // Replaces the shadow colour that MakeLabel gives to a label with an outline.
  title->outlineColor = kRibbonText;
  return title;
}

float ContentTop(const platform::Node* frame) { return frame->size.y / 2 - 82 * FrameScale(frame); }
float ContentBottom(const platform::Node* frame) {
  return -frame->size.y / 2 + 30 * FrameScale(frame);
}
float ContentWidth(const platform::Node* frame) { return frame->size.x - 44 * FrameScale(frame); }

platform::Button* MakeButton(platform::Node* parent, const std::string& name,
                             const std::string& sprite, Vec2 position, Vec2 size,
                             const std::string& caption) {
  platform::Image* image = MakeFace(parent, name, Gui(sprite), position, size);
  platform::Node* node = image->node();
  platform::Button* button = AddButton(node, image);
  // Gold and grey pills get dark text; any other sprite gets white.
  const bool darkText = sprite == "btn_gold" || sprite == "btn_grey";
  // The pill's face sits a little above its drop shadow.
  MakeLabel(node, "Text", caption, {0, size.y * 0.04f}, {size.x - 24, size.y}, kButtonSize,
            darkText ? kDarkText : platform::Color{1, 1, 1, 1}, true);
  return button;
}

platform::Button* MakeCloseButton(platform::Node* frame, const std::string& name) {
  const float s = FrameScale(frame);
  // On the frame's top right corner, clear of the ribbon.
  const Vec2 position{frame->size.x / 2 - 34 * s, frame->size.y / 2 - 54 * s};
  return AddRoundButton(MakeNode(frame, name, position, {62, 62}), "icon_close", {0, 1}, kGold);
}

float AnswersY(const platform::Node* frame) { return ContentBottom(frame) + 46; }

Answers MakeAnswers(platform::Node* frame, const std::string& yesName, const std::string& noName,
                    const std::string& yesCaption, const std::string& noCaption) {
  const float y = AnswersY(frame);
  // Centres 115 either side of the middle and a width of 190 leave 40 units between the two
  // buttons.
  return {MakeButton(frame, yesName, "btn_gold", {-kAnswerX, y}, kAnswerSize, yesCaption),
          MakeButton(frame, noName, "btn_grey", {kAnswerX, y}, kAnswerSize, noCaption)};
}

platform::Label* MakeQuestion(platform::Node* frame, const std::string& icon) {
  const float top = ContentTop(frame), answersY = AnswersY(frame);
  MakeImage(frame, "Icon", Gui(icon), {0, top - 46}, {64, 64}, kGold);
  // The box runs from 86 below the content top, 8 under the icon, down to 38 above the answers'
  // centre, which is 6 above those 64-high buttons. Change its centre and height together, or it
  // slides over one of them.
  platform::Label* text =
      MakeLabel(frame, "TxtContent", "", {0, (top - 84 + answersY + 36) / 2},
                {ContentWidth(frame) - 60, top - 84 - answersY - 40}, kBodySize);
  text->wrap = true;
  return text;
}

Core::UI::PageTabs* MakeTabs(platform::Node* frame, const std::string& rowName, float y, Vec2 size,
                             const std::vector<std::string>& names,
                             const std::vector<std::string>& captions,
                             const std::vector<platform::Node*>& pages, float x) {
  const float step = size.x + 12;
  platform::Node* row =
      Kit::MakeNode(frame, rowName, {x, y}, {step * static_cast<float>(names.size()), size.y});
  auto* tabs = row->AddComponent<Core::UI::PageTabs>();
  for (size_t i = 0; i < names.size(); ++i) {
    // Offsets are counted from the middle of the row: two tabs 190 wide have a step of 202 and
    // stand at -101 and 101, and three would stand at -202, 0 and 202.
    const float at = (static_cast<float>(i) - static_cast<float>(names.size() - 1) / 2) * step;
    platform::Button* tab = MakeButton(row, names[i], "btn_grey", {at, 0}, size,
                                       i < captions.size() ? captions[i] : "");
    // Relies on MakeButton adding the caption as the first child. The font then follows the tab's
    // height, since kButtonSize takes no account of it.
    auto* caption = tab->node()->GetChild(0)->GetComponent<platform::Label>();
    caption->fontSize = size.y * 0.5f;
    Shrinking(caption, 4);
    tabs->tabs.push_back(tab);
  }
  tabs->pages = pages;
  tabs->spriteOn = Gui("btn_gold");
  tabs->spriteOff = Gui("btn_grey");
  return tabs;
}

platform::Node* Park(platform::Node* popup, float y) {
  popup->localPosition = {0, y, 0};
  popup->SetActive(false);
  // Both nodes go inactive, so showing the popup means switching the holder on as well. A popup
  // without a parent is parked alone.
  if (platform::Node* holder = popup->parent()) holder->SetActive(false);
  return popup;
}

}  // namespace Scenes::Popups::Layout
