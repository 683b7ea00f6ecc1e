/*
 * Writes the version text into the current run's state and the camera's aspect into the engine it
 * is handed.
 */
#include "GameCore/Model/Config.h"

#include <utility>

#include "platform/Engine.h"

namespace Core::Model {

void Config::SetVersion(std::string value) { version() = value.empty() ? "1.0" : std::move(value); }

void Config::SetSolution(platform::Engine& camera, float width, float height) {
  if (height == 0) return;
  camera.cameraAspect = width / height;
}

}  // namespace Core::Model
