#pragma once

#include <string>

#include "Scenes/Palette.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Renderer.h"

namespace platform {
class AudioSource;
class Button;
class Graphic;
class Image;
class Label;
class Node;
struct Sprite;
}  // namespace platform

// The parts every screen builder makes its nodes from. Positions and sizes are in canvas units
// (720 high, origin at the parent's centre).
namespace Brivane::Core::Player {
class Player;
}

namespace Scenes::Kit {

// The area every window shape shows whole: a screen's layers take this size.
inline constexpr platform::Vec2 kDesignArea{platform::Engine::kDesignWidth,
                                            platform::Engine::kDesignHeight};
// The size the stage art is drawn for (16:9); it is stretched over the whole window.
inline constexpr platform::Vec2 kStageSize{1280, 720};

// An image of a sprite sheet by name; a missing one is logged, and draws as a plain rectangle.
const platform::Sprite* Sprite(const std::string& sheet, const std::string& name);
// An image of the "GUI" sheet.
const platform::Sprite* Gui(const std::string& name);

platform::Node* MakeNode(platform::Node* parent, const std::string& name, platform::Vec2 position,
                         platform::Vec2 size);
// An image that lets taps through to what lies below it; without a sprite it is a plain
// rectangle of `color`.
platform::Image* MakeImage(platform::Node* parent, const std::string& name,
                           const platform::Sprite* sprite, platform::Vec2 position,
                           platform::Vec2 size, platform::Color color = {});
// The same image taking the taps on it: the face of a button, a field or a slider.
platform::Image* MakeFace(platform::Node* parent, const std::string& name,
                          const platform::Sprite* sprite, platform::Vec2 position,
                          platform::Vec2 size, platform::Color color = {});
// The art behind a whole screen, kept as large as the window whatever its shape.
platform::Image* MakeStage(platform::Node* parent, const std::string& name,
                           const platform::Sprite* sprite, platform::Color color = {});

// A label; an `outline` wider than 0 draws the shadow colour around its text, so that it reads
// over busy art.
platform::Label* MakeLabel(platform::Node* parent, const std::string& name, const std::string& text,
                           platform::Vec2 position, platform::Vec2 size, float fontSize,
                           platform::Color color = Palette::kCream, bool bold = false,
                           float outline = 0, platform::HAlign align = platform::HAlign::Center);
// Lets a label's text shrink below its size when it would not fit its width less `padding` at
// each end.
platform::Label* Shrinking(platform::Label* label, float padding = 0);
// The same for a player's name, which shrinks only as far as it stays readable and is cut with
// "…" beyond that.
platform::Label* ShrinkingName(platform::Label* label, float padding = 0);
// A seat's name and gold under its avatar, and the hidden notice of its wins and losses, centred
// at `noticeAt` and `noticeWidth` wide, wired to `player`. The human player's name is bold and
// in its own colour.
void AddSeatTexts(platform::Node* seat, Brivane::Core::Player::Player* player, bool me,
                  platform::Vec2 noticeAt, float noticeWidth);
// A hidden bubble with a bold gold text on it, which shrinks to fit its width less `padding`.
// Returns the text, on the bubble's own node.
platform::Label* MakeBubble(platform::Node* parent, const std::string& name,
                            platform::Vec2 position, platform::Vec2 size, float fontSize,
                            float padding);

// A sound on a source of its own on `node`; a missing clip is logged.
platform::AudioSource* AddSound(platform::Node* node, const std::string& clip, float volume = 1);
// Makes `node` a button that dims `face` while pressed and answers with the click sound.
platform::Button* AddButton(platform::Node* node, platform::Graphic* face, float volume = 1);
// Makes `node` a round button: the round face with `icon` on it, tinted `tint`.
platform::Button* AddRoundButton(platform::Node* node, const std::string& icon,
                                 platform::Vec2 iconAt, platform::Color tint);

// A horizontal bar, the track `name`Bg under the fill `name`, whose fill grows from its left
// end. Returns the fill, scaled to nothing.
platform::Node* MakeBar(platform::Node* parent, const std::string& name, platform::Vec2 position,
                        platform::Vec2 size, platform::Color color);
// The overlay shown while a screen loads the next: black at opacity `dim` over the whole window,
// with the title, a filling bar and under it what is loading (`caption`, by default the lobby, the
// screen every table goes back to); while it is up no input reaches the screen. Returns it
// inactive; `progress` gets the bar's fill.
platform::Node* MakeLoadOverlay(platform::Node* parent, float dim, platform::Node*& progress,
                                const std::string& caption = "");

}  // namespace Scenes::Kit
