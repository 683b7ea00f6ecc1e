// Writes the draw lists that the floor program replays: the start-up screen's first frame, and
// the first four seconds of the lobby and of the table, each as a headless run of the program
// draws them (seed 1, English, 1280x720, 60 frames a second of game time).
//   record_frames OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "GameStart.h"
#include "RecordingRenderer.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace {

bool Record(const std::string& scene, int frames, const std::filesystem::path& file) {
  platform::sdl::SoftwareTarget target(1280, 720);
  if (!target.ok()) return false;
  platform::EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  auto recorder = std::make_unique<RecordingRenderer>(
      std::make_unique<platform::sdl::SdlRenderer>(target.renderer(), config.assetRoot),
      platform::Vec2{1280, 720});
  RecordingRenderer* frames_out = recorder.get();
  config.renderer = std::move(recorder);
  config.audio = std::make_unique<platform::NullAudio>();
  config.prefs = std::make_unique<platform::MemoryPrefsStore>();
  config.viewportPixels = {1280, 720};
  platform::Engine engine(std::move(config));
  if (!StartGame(engine, scene, true)) return false;
  for (int i = 0; i < frames; ++i) {
    engine.scenes().FinishDecoding();
    engine.Tick(1.f / 60);
    engine.Draw();
  }
  SaveFrames(frames_out->frames(), file.string());
  std::printf("%s: %d frames, %zu items in the last\n", file.c_str(), frames,
              frames_out->frames().back().size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: record_frames OUTPUT_FOLDER\n");
    return 2;
  }
  platform::sdl::SdlLibraries libraries(0);
  if (!libraries.ok()) return 1;
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const bool ok = Record("", 1, out / "splash.list") &&
                  Record("LobbyScene", 240, out / "lobby.list") &&
                  Record("DiskShakeScene", 240, out / "table.list");
  return ok ? 0 : 1;
}
