/*
 * Finds assets by name under one root folder and hands out raw pointers to cached descriptions of
 * them. A sprite or clip built here holds its name, its path and a size or length read from the
 * file; no pixels or samples are decoded. The sheet, sprite and audio loaders take the lock, look
 * in their own map, and on a miss build the object, store it and return a pointer that stays good
 * as long as the cache, since nothing is erased. Text is read from disk on every call, without the
 * lock.
 */
#include "platform/Resources.h"

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// An empty file comes back as an empty string; nullopt means that the file could not be opened.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

Vec2 SvgSizeOf(const fs::path& file) {
  Vec2 size{64, 64};
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cuts the buffer to what was really read, so a file shorter than 4096 bytes leaves no zero
  // bytes for the tag search. On failure `size` is untouched and stays 64 by 64.
  head.resize(static_cast<size_t>(in.gcount()));
  if (!ReadSvgSize(head, size)) Log::Error("Image " + file.string() + " has no width/height");
  return size;
}

std::unique_ptr<Sprite> MakeSprite(std::string name, std::string sheet, fs::path file) {
  auto s = std::make_unique<Sprite>();
  s->name = std::move(name);
  s->sheet = std::move(sheet);
  // Measured before `file` is moved from on the next line; the other order would open an empty
  // path.
  s->nativeSize = SvgSizeOf(file);
  s->file = std::move(file);
  return s;
}

// Builds the number byte by byte, so the host's byte order does not matter: 44 AC 00 00 in hex
// gives 0xAC44, or 44100. The top byte is widened first because shifting it as an int could reach
// the sign bit.
uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

const Sprite* SpriteSheet::Find(std::string_view spriteName) const {
  for (auto& s : sprites)
    if (s->name == spriteName) return s.get();
  return nullptr;
}

namespace {
// The number in attribute `name` of an XML start tag, or 0.
float AttributeNumber(std::string_view tag, std::string_view name) {
  for (size_t pos = tag.find(name); pos != std::string_view::npos; pos = tag.find(name, pos + 1)) {
    // Whitespace must come before the name, so the "width" inside "stroke-width" is passed over
    // and the search goes on.
    const bool starts = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t i = pos + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (!starts || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() &&
           (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '"' || tag[i] == '\''))
      ++i;
    // strtof needs a terminated string, which a view does not promise, hence the short copy. It
    // stops at the first character that is no number, so "120px" gives 120.
    const std::string number(tag.substr(i, 32));
    return std::strtof(number.c_str(), nullptr);
  }
  return 0;
}
}  // namespace

bool ReadSvgSize(std::string_view svg, Vec2& size) {
  const auto start = svg.find("<svg");
  if (start == std::string_view::npos) return false;
  const auto end = svg.find('>', start);
  const std::string_view tag =
      svg.substr(start, end == std::string_view::npos ? svg.npos : end - start);
  const float w = AttributeNumber(tag, "width"), h = AttributeNumber(tag, "height");
  // Written as a negated test so that NaN is refused along with zero and negative numbers; `size`
  // changes only when both are good.
  if (!(w > 0) || !(h > 0)) return false;
  size = {w, h};
  return true;
}

float ReadAudioLength(const fs::path& file) {
  auto data = ReadFile(file);
  // The 44 bytes also cover the fixed offsets compared below, so those need no checks of their
  // own.
  if (!data || data->size() < 44) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(data->data());
  const size_t n = data->size();
  if (std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0) {
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= n) {
      const uint32_t chunk = Le32(p + pos + 4);
      // The byte rate lies 8 bytes into the chunk's body, after its 8-byte header. The chunk has
      // to come before "data", or the length is 0.
      if (std::memcmp(p + pos, "fmt ", 4) == 0 && pos + 20 <= n) byteRate = Le32(p + pos + 16);
      // Counts no more than the bytes present, so a cut-off file gives the length it can really
      // play. With 88200 bytes per second, 176400 bytes make 2 seconds.
      if (std::memcmp(p + pos, "data", 4) == 0)
        return byteRate ? static_cast<float>(std::min<size_t>(chunk, n - pos - 8)) / byteRate : 0;
      // RIFF pads odd chunks to an even size: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
      pos += 8 + chunk + (chunk & 1);
    }
    return 0;
  }
  if (std::memcmp(p, "OggS", 4) == 0) {
    // The identification header holds the sample rate; the last page's granule, the samples.
    const char* id = static_cast<const char*>(memmem(p, std::min<size_t>(n, 512), "\x01vorbis", 7));
    if (!id) return 0;
    const auto* idp = reinterpret_cast<const unsigned char*>(id);
    if (idp + 16 > p + n) return 0;
    const uint32_t rate = Le32(idp + 12);
    // Searches backwards, so the first page header met is the last in the file. Its granule is 8
    // bytes, low byte first, at offset 6; 88200 samples at a rate of 44100 give 2 seconds.
    for (size_t pos = n - 4; pos-- > 0;) {
      if (std::memcmp(p + pos, "OggS", 4) == 0 && pos + 14 <= n) {
        uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = granule << 8 | p[pos + 6 + i];
        return rate ? static_cast<float>(static_cast<double>(granule) / rate) : 0;
      }
    }
  }
  return 0;
}

ResourceCache::ResourceCache(fs::path root) : root_(std::move(root)) {}

std::optional<std::string> ResourceCache::LoadText(std::string_view name) {
  // The bare name comes last, for callers that pass the extension themselves.
  for (const char* ext : {".json", ".txt", ""}) {
    auto text = ReadFile(root_ / "text" / (std::string(name) + ext));
    if (text) return text;
  }
  Log::Error("Text resource \"" + std::string(name) + "\" not found under " + root_.string());
  return std::nullopt;
}

// Does not return null: a missing folder gives an empty sheet, which is cached too, so the error
// is logged once per name.
const SpriteSheet* ResourceCache::LoadSheet(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (auto it = sheets_.find(name); it != sheets_.end()) return it->second.get();
  auto sheet = std::make_unique<SpriteSheet>();
  sheet->name = std::string(name);
  const fs::path folder = root_ / "sprites" / sheet->name;
  std::error_code ec;
  std::vector<fs::path> files;
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  if (ec) Log::Error("Sprite sheet \"" + sheet->name + "\" not found in " + folder.string());
  // Directory order is unspecified; sorting gives the sprites the same order on every machine.
  std::sort(files.begin(), files.end());
  for (auto& f : files) sheet->sprites.push_back(MakeSprite(f.stem().string(), sheet->name, f));
  auto* raw = sheet.get();
  sheets_.emplace(sheet->name, std::move(sheet));
  return raw;
}

// Looks in cards/ before images/, so a card hides an image of the same name. Unlike a missing
// sheet, a miss is not cached: the next call searches the disk and logs again.
const Sprite* ResourceCache::LoadSprite(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (auto it = singles_.find(name); it != singles_.end()) return it->second.get();
  for (const char* folder : {"cards", "images"}) {
    fs::path file = root_ / folder / (std::string(name) + ".svg");
    if (fs::exists(file)) {
      auto s = MakeSprite(std::string(name), "", file);
      auto* raw = s.get();
      singles_.emplace(std::string(name), std::move(s));
      return raw;
    }
  }
  Log::Error("Image \"" + std::string(name) + "\" not found");
  return nullptr;
}

const AudioClip* ResourceCache::LoadAudio(std::string_view name) {
  // Held through the file reading as well, so two threads asking for the same clip cannot both
  // build it.
  std::lock_guard lock(mutex_);
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  for (const char* ext : {".ogg", ".wav"}) {
    fs::path file = root_ / "sounds" / (std::string(name) + ext);
    if (fs::exists(file)) {
      auto clip = std::make_unique<AudioClip>();
      clip->name = std::string(name);
      clip->file = file;
      clip->length = ReadAudioLength(file);
      auto* raw = clip.get();
      clips_.emplace(std::string(name), std::move(clip));
      return raw;
    }
  }
  Log::Error("Sound \"" + std::string(name) + "\" not found");
  return nullptr;
}

fs::path ResourceCache::FontPath(bool bold) const {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  fs::path own = root_ / "fonts" / name;
  std::error_code ec;
  // An installed game uses the system's copy of the font rather than shipping its own.
  if (!fs::exists(own, ec)) {
    fs::path system = fs::path(TAIXIU_SYSTEM_FONT_DIR) / name;
    if (fs::exists(system, ec)) return system;
  }
  return own;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  return Engine::Current().resources().LoadText(name);
}
const SpriteSheet* Resources::LoadSheet(std::string_view name) {
  return Engine::Current().resources().LoadSheet(name);
}
const Sprite* Resources::LoadSprite(std::string_view name) {
  return Engine::Current().resources().LoadSprite(name);
}
const AudioClip* Resources::LoadAudio(std::string_view name) {
  return Engine::Current().resources().LoadAudio(name);
}

std::vector<fs::path> Resources::RootCandidates(const char* argv0) {
  if (const char* env = std::getenv("TAIXIU_ASSETS"); env && *env) return {env};
  std::vector<fs::path> roots;
  std::error_code ec;
  // On Linux this link names the running program whatever the working directory. argv[0] is the
  // fallback when it cannot be read.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  if (!exe.empty()) {
    // A build folder keeps its copy beside the program; an installed one under the prefix.
    roots.push_back(exe.parent_path() / "assets");
    // Folds the ".." away as text, without touching the disk: /usr/bin/../share/taixiu/assets
    // becomes /usr/share/taixiu/assets.
    roots.push_back((exe.parent_path() / TAIXIU_ASSETS_FROM_BINARY).lexically_normal());
  }
  // Added whatever happened above, so the list is never empty and DefaultRoot can take its last
  // entry.
  roots.push_back(fs::current_path(ec) / "assets");
  return roots;
}

fs::path Resources::DefaultRoot(const char* argv0) {
  const std::vector<fs::path> roots = RootCandidates(argv0);
  std::error_code ec;
  for (const fs::path& root : roots)
    if (fs::exists(root, ec)) return root;
  return roots.back();
}

}  // namespace platform
