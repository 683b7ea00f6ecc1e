#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/Renderer.h"

namespace platform {
class Button;
class Image;
class Label;
class Node;
struct Sprite;
}  // namespace platform

// Shared look of every popup: a dark backdrop, the gold frame with its red title ribbon, gold
// pill buttons with a click sound, and text sizes that read well on a phone.
namespace Scenes::Popups::Layout {

// Palette.
inline const platform::Color kBackdrop{0, 0, 0, 0.62f};
inline const platform::Color kTitle = platform::Color::Hex(0xfff3c4);
inline const platform::Color kText = platform::Color::Hex(0xf4ead0);
inline const platform::Color kGold = platform::Color::Hex(0xf7d670);
inline const platform::Color kDarkText = platform::Color::Hex(0x3a2306);
inline const platform::Color kMuted = platform::Color::Hex(0xa9c4bd);

// Font sizes in canvas units (the canvas is 720 high).
constexpr float kTitleSize = 30;
constexpr float kBodySize = 25;
constexpr float kButtonSize = 25;

// The popup frame's native size, its title line and its content inset.
constexpr float kFrameWidth = 760;
constexpr float kFrameHeight = 520;

const platform::Sprite* Gui(const std::string& name);

// A node that fills the canvas whatever the window's shape; with `backdrop` it dims the screen
// and takes every tap that would reach what lies behind it.
platform::Node* MakeHolder(platform::Node* parent, const std::string& name, bool backdrop);
// A full-canvas dimming image on `parent` (drawn under whatever is added after it).
platform::Image* MakeBackdrop(platform::Node* parent);

// The popup node: the gold frame at `width` wide and the frame's own proportions.
platform::Node* MakeFrame(platform::Node* holder, const std::string& name, float width);
// The frame's height for a width.
float FrameHeight(float width);
// The title in the frame's ribbon.
platform::Label* MakeTitle(platform::Node* frame);
// Top and bottom of the frame's content area, in the frame's units.
float ContentTop(const platform::Node* frame);
float ContentBottom(const platform::Node* frame);
float ContentWidth(const platform::Node* frame);

platform::Image* MakeImage(platform::Node* parent, const std::string& name,
                           const std::string& sprite, platform::Vec2 position, platform::Vec2 size,
                           platform::Color color = {1, 1, 1, 1});
platform::Label* MakeLabel(platform::Node* parent, const std::string& name, platform::Vec2 position,
                           platform::Vec2 size, float fontSize, platform::Color color = kText,
                           platform::HAlign align = platform::HAlign::Center);

// A pill button with its caption label as first child (the caption setter's contract) and the
// click sound on its own audio source.
platform::Button* MakeButton(platform::Node* parent, const std::string& name,
                             const std::string& sprite, platform::Vec2 position,
                             platform::Vec2 size, const std::string& caption = "");
// The round close button at the frame's top right corner.
platform::Button* MakeCloseButton(platform::Node* frame, const std::string& name = "BtnQuit");
// Gives a button its click sound.
void AddClick(platform::Button* button);

}  // namespace Scenes::Popups::Layout
