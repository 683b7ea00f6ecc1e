#pragma once

#include <functional>
#include <string>

namespace platform {
class Button;
class InputField;
class Slider;
class Toggle;
}  // namespace platform

namespace Core::Model {

// Attaches handlers to buttons, text fields, sliders and toggles. Handlers are only ever added;
// a missing element is ignored. No sound is played here: each handler plays its own click.
class EventListener {
 public:
  using TextAction = std::function<void(const std::string&)>;

  static void AddEvent(platform::Button* button, std::function<void()> action);
  static void AddButtonEvent(platform::Button* button, std::function<void()> action);

  static void AddSubmitEvent(platform::InputField* input, TextAction action);
  static void AddInputSunmitEvent(platform::InputField* input, TextAction action);

  static void AddEditEvent(platform::InputField* input, TextAction action);
  static void AddInputEditEvent(platform::InputField* input, TextAction action);

  static void AddEvent(platform::InputField* input, TextAction action);
  static void AddInputChangeEvent(platform::InputField* input, TextAction action);

  static void AddEvent(platform::Slider* slider, std::function<void(float)> action);
  static void AddSliderEvent(platform::Slider* slider, std::function<void(float)> action);

  static void AddEvent(platform::Toggle* toggle, std::function<void(bool)> action);
  static void AddToggleEvent(platform::Toggle* toggle, std::function<void(bool)> action);
};

}  // namespace Core::Model
