#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace Core::UI {
class PageTabs;
}

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

// Shared look of every popup: a dark backdrop, the gold frame with its red title ribbon, gold
// pill buttons with a click sound, and text sizes that read well on a phone. The nodes inside a
// frame are made with Scenes::Kit and coloured from Scenes::Palette.
namespace Scenes::Popups::Layout {

// Font sizes in canvas units (the canvas is 720 high).
constexpr float kTitleSize = 30;
constexpr float kBodySize = 25;
constexpr float kButtonSize = 25;

// The popup frame's native size, its title line and its content inset.
constexpr float kFrameWidth = 760;
constexpr float kFrameHeight = 520;

// A node that fills the canvas whatever the window's shape; with `backdrop` it dims the screen
// and takes every tap that would reach what lies behind it.
platform::Node* MakeHolder(platform::Node* parent, const std::string& name, bool backdrop);
// A full-canvas dimming image on `parent` (drawn under whatever is added after it).
void MakeBackdrop(platform::Node* parent);

// The popup node: the gold frame at `width` wide and the frame's own proportions.
platform::Node* MakeFrame(platform::Node* holder, const std::string& name, float width);
// The frame, `width` wide, inside a holder with a backdrop: the way most popups are made.
platform::Node* MakeFramedPopup(platform::Node* parent, const std::string& name, float width);
// The frame's height for a width.
float FrameHeight(float width);
// The title in the frame's ribbon.
platform::Label* MakeTitle(platform::Node* frame);
// Top and bottom of the frame's content area, in the frame's units.
float ContentTop(const platform::Node* frame);
float ContentBottom(const platform::Node* frame);
float ContentWidth(const platform::Node* frame);

// A pill button with its caption label as first child (the caption setter's contract) and the
// click sound on its own audio source.
platform::Button* MakeButton(platform::Node* parent, const std::string& name,
                             const std::string& sprite, platform::Vec2 position,
                             platform::Vec2 size, const std::string& caption = "");
// The round close button at the frame's top right corner.
platform::Button* MakeCloseButton(platform::Node* frame, const std::string& name = "BtnQuit");

// The two answers along the bottom of a frame: the gold one at the left, the grey one at the
// right.
struct Answers {
  platform::Button* yes = nullptr;
  platform::Button* no = nullptr;
};
// The height of the answers' row in the frame.
float AnswersY(const platform::Node* frame);
Answers MakeAnswers(platform::Node* frame, const std::string& yesName, const std::string& noName,
                    const std::string& yesCaption = "", const std::string& noCaption = "");
// A question: `icon` at the top of the content and the wrapped text between it and the answers.
platform::Label* MakeQuestion(platform::Node* frame, const std::string& icon);

// A row of tabs centred at `y`, one pill `size` large per caption, named `names`; the one chosen
// is gold and the others grey. The PageTabs component on the row's node switches `pages`, shown
// one at a time (none: the tabs only choose).
Core::UI::PageTabs* MakeTabs(platform::Node* frame, const std::string& rowName, float y,
                             platform::Vec2 size, const std::vector<std::string>& names,
                             const std::vector<std::string>& captions,
                             const std::vector<platform::Node*>& pages, float x = 0);

// Parks a built popup at height `y`, with it and its holder inactive until a screen shows it.
platform::Node* Park(platform::Node* popup, float y);

}  // namespace Scenes::Popups::Layout
