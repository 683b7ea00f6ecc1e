#include "Scenes/Popups/PopupLayout.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups::Layout {

using platform::Vec2;

namespace {
// Wide enough for any window shape at 720 units high.
constexpr Vec2 kCoverSize{6000, 3000};
}  // namespace

const platform::Sprite* Gui(const std::string& name) {
  const platform::SpriteSheet* sheet = platform::Resources::LoadSheet("GUI");
  const platform::Sprite* sprite = sheet ? sheet->Find(name) : nullptr;
  if (!sprite) platform::Log::Error("missing GUI image " + name);
  return sprite;
}

platform::Image* MakeBackdrop(platform::Node* parent) {
  platform::Node* node = parent->AddChild("Backdrop");
  node->size = kCoverSize;
  auto* image = node->AddComponent<platform::Image>();
  image->color = kBackdrop;
  return image;
}

platform::Node* MakeHolder(platform::Node* parent, const std::string& name, bool backdrop) {
  platform::Node* holder = parent->AddChild(name);
  holder->size = kCoverSize;
  if (backdrop) {
    auto* image = holder->AddComponent<platform::Image>();
    image->color = kBackdrop;
  }
  return holder;
}

float FrameHeight(float width) { return width * kFrameHeight / kFrameWidth; }

platform::Node* MakeFrame(platform::Node* holder, const std::string& name, float width) {
  platform::Node* frame = holder->AddChild(name);
  frame->size = {width, FrameHeight(width)};
  auto* image = frame->AddComponent<platform::Image>();
  image->sprite = Gui("popup");
  return frame;
}

namespace {
float FrameScale(const platform::Node* frame) { return frame->size.y / kFrameHeight; }
}  // namespace

platform::Label* MakeTitle(platform::Node* frame) {
  const float s = FrameScale(frame);
  // The ribbon is 420 of the frame's 760 units wide and centred 36 units below its top.
  platform::Label* title = MakeLabel(frame, "Titler", {0, frame->size.y / 2 - 36 * s},
                                     {400 * s, 50 * s}, kTitleSize, kTitle);
  title->bold = true;
  title->outlineWidth = 2;
  title->outlineColor = platform::Color::Hex(0x4a0608);
  return title;
}

float ContentTop(const platform::Node* frame) { return frame->size.y / 2 - 82 * FrameScale(frame); }
float ContentBottom(const platform::Node* frame) {
  return -frame->size.y / 2 + 30 * FrameScale(frame);
}
float ContentWidth(const platform::Node* frame) { return frame->size.x - 44 * FrameScale(frame); }

platform::Image* MakeImage(platform::Node* parent, const std::string& name,
                           const std::string& sprite, Vec2 position, Vec2 size,
                           platform::Color color) {
  platform::Node* node = parent->AddChild(name);
  node->localPosition = position;
  node->size = size;
  auto* image = node->AddComponent<platform::Image>();
  if (!sprite.empty()) image->sprite = Gui(sprite);
  image->color = color;
  return image;
}

platform::Label* MakeLabel(platform::Node* parent, const std::string& name, Vec2 position,
                           Vec2 size, float fontSize, platform::Color color,
                           platform::HAlign align) {
  platform::Node* node = parent->AddChild(name);
  node->localPosition = position;
  node->size = size;
  auto* label = node->AddComponent<platform::Label>();
  label->fontSize = fontSize;
  label->color = color;
  label->hAlign = align;
  return label;
}

void AddClick(platform::Button* button) {
  auto* audio = button->node()->AddComponent<platform::AudioSource>();
  audio->clip = platform::Resources::LoadAudio("click");
  button->audio = audio;
}

platform::Button* MakeButton(platform::Node* parent, const std::string& name,
                             const std::string& sprite, Vec2 position, Vec2 size,
                             const std::string& caption) {
  platform::Image* image = MakeImage(parent, name, sprite, position, size);
  platform::Node* node = image->node();
  auto* button = node->AddComponent<platform::Button>();
  button->targetGraphic = image;
  AddClick(button);
  const bool darkText = sprite == "btn_gold" || sprite == "btn_grey";
  // The pill's face sits a little above its drop shadow.
  platform::Label* label =
      MakeLabel(node, "Text", {0, size.y * 0.04f}, {size.x - 24, size.y}, kButtonSize,
                darkText ? kDarkText : platform::Color{1, 1, 1, 1});
  label->bold = true;
  label->text = caption;
  return button;
}

platform::Button* MakeCloseButton(platform::Node* frame, const std::string& name) {
  const float s = FrameScale(frame);
  // On the frame's top right corner, clear of the ribbon.
  const Vec2 position{frame->size.x / 2 - 34 * s, frame->size.y / 2 - 54 * s};
  platform::Image* image = MakeImage(frame, name, "btn_round", position, {62, 62});
  auto* button = image->node()->AddComponent<platform::Button>();
  button->targetGraphic = image;
  AddClick(button);
  MakeImage(image->node(), "Icon", "icon_close", {0, 1}, {34, 34}, kGold)->raycastTarget = false;
  return button;
}

}  // namespace Scenes::Popups::Layout
