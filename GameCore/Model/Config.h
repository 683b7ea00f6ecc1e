#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/RunState.h"

namespace platform {
class Engine;
}

namespace Core::Model {

// The app's version text and the camera's shape.
class Config : public platform::Component {
 public:
  static const std::string& Version() { return version(); }
  // An empty version is stored as "1.0".
  static void SetVersion(std::string value);

  // Sets the camera's aspect ratio to width / height; a height of 0 leaves it as it is.
  static void SetSolution(platform::Engine& camera, float width, float height);

 private:
  struct State {
    std::string version = "1.0";
  };
  static std::string& version() { return platform::RunState::Current().Get<State>().version; }
};

}  // namespace Core::Model
