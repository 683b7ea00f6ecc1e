/*
 * Drives buttons, input fields, sliders and toggles to see that handlers added through
 * EventListener receive their values and that missing ones are dropped, then tests the version and
 * camera aspect that Config sets. The forwarding test builds its elements in a TestWorld, lets the
 * handlers append to one shared list and compares that list as a whole, so order and number of
 * calls count as much as the values. The elements live in the world's node tree, and the tests
 * hold plain pointers to them.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/Config.h"
#include "GameCore/Model/EventListener.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/TestWorld.h"

using Core::Model::EventListener;

namespace {

TEST(EventListener, EveryKindForwardsItsValueThroughBothNames) {
  TestWorld world;
  platform::Button* button = nullptr;
  platform::InputField* input = nullptr;
  platform::Slider* slider = nullptr;
  platform::Toggle* toggle = nullptr;
  world.Build([&](platform::Node* root) {
    button = root->AddChild("Button")->AddComponent<platform::Button>();
    input = root->AddChild("Input")->AddComponent<platform::InputField>();
    slider = root->AddChild("Slider")->AddComponent<platform::Slider>();
    toggle = root->AddChild("Toggle")->AddComponent<platform::Toggle>();
  });
  std::vector<std::string> got;
  EventListener::AddEvent(button, [&] { got.push_back("click"); });
  EventListener::AddButtonEvent(button, [&] { got.push_back("click2"); });
  EventListener::AddEvent(input, [&](const std::string& s) { got.push_back("change:" + s); });
  EventListener::AddInputChangeEvent(input,
                                     [&](const std::string& s) { got.push_back("change2:" + s); });
  EventListener::AddSubmitEvent(input, [&](const std::string& s) { got.push_back("submit:" + s); });
  EventListener::AddInputSunmitEvent(input,
                                     [&](const std::string& s) { got.push_back("submit2:" + s); });
  EventListener::AddEditEvent(input, [&](const std::string& s) { got.push_back("edit:" + s); });
  EventListener::AddInputEditEvent(input,
                                   [&](const std::string& s) { got.push_back("edit2:" + s); });
  EventListener::AddEvent(slider, [&](float v) { got.push_back("slide:" + std::to_string(v)); });
  EventListener::AddSliderEvent(slider,
                                [&](float v) { got.push_back("slide2:" + std::to_string(v)); });
  EventListener::AddEvent(toggle, [&](bool on) { got.push_back(on ? "on" : "off"); });
  EventListener::AddToggleEvent(toggle, [&](bool on) { got.push_back(on ? "on2" : "off2"); });

  button->Click();
  // This text is what the submit and end-of-edit handlers must carry later as well.
  input->SetText("Minh");
  input->Focus();
  input->Submit();
  got.erase(std::remove_if(got.begin(), got.end(),
                           [](const std::string& s) { return s.starts_with("edit"); }),
            got.end());  // whether submitting also ends the edit is the field's business
  // The list holds no edit entries at this point, so the edit begun and ended here must add
  // exactly one pair.
  input->Focus();
  input->EndEdit();
  // A slider starts at 0 in a range of 0 to 1 and a toggle starts on, so both calls are real
  // changes.
  slider->SetValue(0.5f);
  toggle->SetIsOn(false);

  // Handlers on one element run in the order they were added, so the plain entry comes before its
  // "2" form. std::to_string gives a float six decimals, which turns 0.5 into 0.500000.
  const std::vector<std::string> want = {
      "click",     "click2",     "change:Minh",    "change2:Minh",    "submit:Minh", "submit2:Minh",
      "edit:Minh", "edit2:Minh", "slide:0.500000", "slide2:0.500000", "off",         "off2"};
  EXPECT_EQ(got, want);
}

TEST(EventListener, MissingElementsAndActionsAreIgnored) {
  TestWorld world;
  platform::Button* button = nullptr;
  world.Build([&](platform::Node* root) {
    button = root->AddChild("Button")->AddComponent<platform::Button>();
  });
  EventListener::AddEvent(static_cast<platform::Button*>(nullptr), [] {});
  EventListener::AddEvent(static_cast<platform::Toggle*>(nullptr), [](bool) {});
  // Button::Click skips an empty function, so a click could not tell whether one had been stored;
  // the listener count can.
  EventListener::AddEvent(button, std::function<void()>());
  EXPECT_EQ(button->listenerCount(), 0);
}

TEST(Config, EmptyVersionBecomesDefaultAndAspectFollowsSize) {
  TestWorld world;
  Core::Model::Config::SetVersion("");
  EXPECT_EQ(Core::Model::Config::Version(), "1.0");
  Core::Model::Config::SetVersion("2.3.1");
  EXPECT_EQ(Core::Model::Config::Version(), "2.3.1");
  {
    // The second world is built while the first still stands, and 2.3.1 must not carry over into
    // it.
    TestWorld next;
    EXPECT_EQ(Core::Model::Config::Version(), "1.0") << "a new run starts from the default";
  }

  Core::Model::Config::SetSolution(world.engine(), 1600, 1000);
  EXPECT_FLOAT_EQ(world.engine().cameraAspect, 1.6f);
  // A height of 0 gives no ratio, so the camera keeps the 1.6 that came from 1600 / 1000.
  Core::Model::Config::SetSolution(world.engine(), 800, 0);
  EXPECT_FLOAT_EQ(world.engine().cameraAspect, 1.6f);
}

}  // namespace
