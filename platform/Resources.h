#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform {

// One image: an SVG file rasterised by the renderer at the window's scale.
struct Sprite {
  std::string name;
  std::string sheet;  // empty for a single image
  std::filesystem::path file;
  Vec2 nativeSize{64, 64};  // from the SVG's width and height
};

// The images of one folder under sprites/, looked up by name.
struct SpriteSheet {
  std::string name;
  std::vector<std::unique_ptr<Sprite>> sprites;
  const Sprite* Find(std::string_view spriteName) const;
};

struct AudioClip {
  std::string name;
  std::filesystem::path file;
  float length = 0;  // seconds, read from the file's header
};

// Assets by name, from the asset folder:
//   text/<name>.json|.txt   sprites/<sheet>/<image>.svg   cards/<name>.svg   images/<name>.svg
//   sounds/<name>.ogg|.wav  fonts/
// Everything loaded stays cached for the run. Loads are safe from the loading thread.
class ResourceCache {
 public:
  explicit ResourceCache(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  std::optional<std::string> LoadText(std::string_view name);
  const SpriteSheet* LoadSheet(std::string_view name);
  const Sprite* LoadSprite(std::string_view name);
  const AudioClip* LoadAudio(std::string_view name);
  // fonts/ under the root, else the system's copy of the same font.
  std::filesystem::path FontPath(bool bold) const;

 private:
  std::filesystem::path root_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> singles_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

// Static facade over the current engine's resources.
class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view name);
  static const SpriteSheet* LoadSheet(std::string_view name);
  static const Sprite* LoadSprite(std::string_view name);
  static const AudioClip* LoadAudio(std::string_view name);
  // Where the asset folder may be, in the order looked at: only $TAIXIU_ASSETS when it is set,
  // else assets/ beside the executable (a build folder), the installed one relative to the
  // executable (bin/../share/taixiu/assets), then ./assets.
  static std::vector<std::filesystem::path> RootCandidates(const char* argv0);
  // The first of RootCandidates that exists, else the last of them.
  static std::filesystem::path DefaultRoot(const char* argv0);
};

// Reads the width and height of an SVG document; false if it has none.
bool ReadSvgSize(std::string_view svg, Vec2& size);
// Length in seconds of a WAV or Ogg Vorbis file; 0 when it cannot tell.
float ReadAudioLength(const std::filesystem::path& file);

}  // namespace platform
