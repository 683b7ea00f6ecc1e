#pragma once

// Starts the game on an engine as the program does: every screen registered, the launch options
// set, and the first screen built at once (headless) or loaded (a window).
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "tools/showcase/ShowcaseRegistry.h"

inline bool StartGame(platform::Engine& engine, std::string scene, bool headless) {
  using Core::Model::LaunchOptions;
  LaunchOptions::lang() = "en";
  LaunchOptions::startScene() = scene;
  LaunchOptions::headless() = headless;
  Scenes::RegisterAll(engine.scenes());
  Showcase::RegisterAll(engine.scenes());
  if (scene.empty()) scene = Brivane::Config::GameConfig::SplashScene;
  if (!engine.scenes().Has(scene)) return false;
  if (headless)
    engine.scenes().SwitchNow(scene);
  else
    engine.scenes().LoadSceneAsync(scene);
  return true;
}
