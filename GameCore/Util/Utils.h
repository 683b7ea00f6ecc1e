#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RunState.h"

namespace platform {
class Label;
class Node;
struct Sprite;
}  // namespace platform

namespace Core::Util {

// A template element: builds one copy of itself under `parent` and returns its root.
using Prefab = std::function<platform::Node*(platform::Node* parent)>;

// Small helpers shared by the screens. The text readers never fail: they return 0 or false.
class Utils {
 public:
  // Where IsConnection looks for the network, and how long it waits for each step: for this run.
  struct Connection {
    std::string url = "http://example.com/";
    int timeoutMs = 3000;
  };
  static Connection& connection() { return platform::RunState::Current().Get<Connection>(); }

  // Sets the caption of a button-like element: the label on its first child, if there is one.
  static void SetText(platform::Node* obj, const std::string& txt);
  // One image by name; nullptr when it does not exist.
  static const platform::Sprite* LoadSprite(std::string_view pathName);
  // All images of a sprite sheet; empty when there is no such sheet.
  static std::vector<const platform::Sprite*> LoadListSprite(std::string_view path);

  // Builds a copy of `prefab` under `parent`, at world position (x, y, 0) without rotation.
  static platform::Node* Instantiate(const Prefab& prefab, platform::Node* parent, float x,
                                     float y);

  // Uniform integer in [min, max], both included.
  static int Random(int min, int max);

  // Each reader trims white space first. A number that does not fit is no number.
  static bool IsLong(std::string_view num);
  static int64_t GetLong(std::string_view num);
  static bool IsInt(std::string_view num);
  static int GetInt(std::string_view num);
  static bool IsFloat(std::string_view f);
  static float GetFloat(std::string_view f);
  static bool IsDouble(std::string_view d);
  static double GetDouble(std::string_view d);
  // The parsed boolean ("true"/"false", any case); false when it does not parse.
  static bool IsBool(std::string_view data);
  // True when `text` is a boolean word, which is then stored in `value`.
  static bool TryParseBool(std::string_view text, bool& value);

  static void Parent(platform::Node* objParent, platform::Node* objChild);
  // Scales a label's font for wide screens: by the whole part of width / 800 * 0.5.
  static void SetReSizeFont(platform::Label* guiText);
  static float ResizeWidth(float width);
  static float ResizeHeight(float height);

  static bool IsValidEmail(std::string_view email);
  // Fetches `connection().url` over plain HTTP; true when a success or redirect answer came.
  // Blocks for up to a few seconds.
  static bool IsConnection();

  // `text` with every `from` replaced by `to`, from left to right; a replacement is not searched
  // again.
  static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

  // The gift popup's form: above 10000 with " K", above a million with " M".
  static std::string ConvertMoney(int gold);
};

}  // namespace Core::Util
