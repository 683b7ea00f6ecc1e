/*
 * Connects callbacks to UI elements by appending them to the element's listeners. The short-named
 * functions only forward to a longer-named one, which checks both arguments and does the
 * attaching. The text, slider and toggle lists take one more entry per call, so attaching the same
 * handler twice makes it run twice.
 */
#include "GameCore/Model/EventListener.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Core::Model {

void EventListener::AddEvent(platform::Button* button, std::function<void()> action) {
  AddButtonEvent(button, std::move(action));
}
void EventListener::AddButtonEvent(platform::Button* button, std::function<void()> action) {
  // An empty std::function throws when called, so it is dropped here instead of failing later at
  // the tap.
  if (button && action) button->AddListener(std::move(action));
}

void EventListener::AddSubmitEvent(platform::InputField* input, TextAction action) {
  AddInputSunmitEvent(input, std::move(action));
}
void EventListener::AddInputSunmitEvent(platform::InputField* input, TextAction action) {
  // The lambda owns the moved action, so the handler outlives this call and the caller's copy.
  if (input && action)
    input->onSubmit.push_back([action = std::move(action)](const std::string& s) { action(s); });
}

void EventListener::AddEditEvent(platform::InputField* input, TextAction action) {
  AddInputEditEvent(input, std::move(action));
}
void EventListener::AddInputEditEvent(platform::InputField* input, TextAction action) {
  // End of editing has its own list: a handler added here is not in `onSubmit`, and the reverse.
  if (input && action)
    input->onEndEdit.push_back([action = std::move(action)](const std::string& s) { action(s); });
}

// For a text field the plain AddEvent means value changes, not submit or end of edit.
void EventListener::AddEvent(platform::InputField* input, TextAction action) {
  AddInputChangeEvent(input, std::move(action));
}
void EventListener::AddInputChangeEvent(platform::InputField* input, TextAction action) {
  if (input && action)
    input->onValueChanged.push_back(
        [action = std::move(action)](const std::string& s) { action(s); });
}

void EventListener::AddEvent(platform::Slider* slider, std::function<void(float)> action) {
  AddSliderEvent(slider, std::move(action));
}
void EventListener::AddSliderEvent(platform::Slider* slider, std::function<void(float)> action) {
  if (slider && action)
    slider->onValueChanged.push_back([action = std::move(action)](float v) { action(v); });
}

void EventListener::AddEvent(platform::Toggle* toggle, std::function<void(bool)> action) {
  AddToggleEvent(toggle, std::move(action));
}
void EventListener::AddToggleEvent(platform::Toggle* toggle, std::function<void(bool)> action) {
  if (toggle && action)
    toggle->onValueChanged.push_back([action = std::move(action)](bool on) { action(on); });
}

}  // namespace Core::Model
