/*
 * Turns text into numbers and switches without throwing, checks and formats text, and wraps a few
 * node, sprite and screen tasks. The number readers come in pairs over two shared parsers, which
 * trim the text, demand that all of it is consumed and write the result only on success. A getter
 * therefore gives 0 for bad text, and a caller that must tell that from a real 0 asks the matching
 * Is method. The sprite loaders check for a current engine first and come back empty without one.
 */
#include "GameCore/Util/Utils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/Engine.h"
#include "platform/HttpProbe.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"

namespace Core::Util {
namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// from_chars does not take a leading plus sign, which the readers accept.
std::string_view DropPlus(std::string_view s) {
  // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it; dropping it would
  // let the text read as -5.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') return s.substr(1);
  return s;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
  const std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return false;
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Checking `end` refuses leftovers such as "12abc", where from_chars stops happily after 12. A
  // number too large for T fails through `ec`: "3000000000" is no int but is a valid int64_t.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = value;
  return true;
}

// The decimal point is "." in every locale and exponents are taken: "1.5e3" gives 1500, while
// "1,5" fails at the comma.
template <class T>
bool ParseReal(std::string_view text, T& out) {
  const std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return false;
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // "inf", "nan" and overflow are no amounts the game could use.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// Only `a` is lowered, and only its ASCII letters, so `b` must be passed in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

// Writes v like printf's %.*g: at most `digits` significant digits, trailing zeros dropped,
// always with "." whatever the C locale says.
std::string General(double v, int digits) {
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                 std::chars_format::general, digits);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

bool IsLocalChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}
bool IsLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}
bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Empty parts are kept, so "a..b" gives "a", "" and "b", and an empty text gives one empty part;
// the email check needs them to refuse stray dots. The views point into the text behind `s` and
// must not outlive it.
std::vector<std::string_view> SplitDots(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = s.find('.', start);
    parts.push_back(s.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// True for an empty text, which is why callers test for emptiness themselves.
template <class Pred>
bool AllOf(std::string_view s, Pred pred) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

}  // namespace

void Utils::SetText(platform::Node* obj, const std::string& txt) {
  // Only the first child is looked at, so the label must sit there and not on `obj` or deeper
  // down.
  if (!obj || obj->childCount() == 0) return;
  if (auto* label = obj->GetChild(0)->GetComponent<platform::Label>()) label->text = txt;
}

const platform::Sprite* Utils::LoadSprite(std::string_view pathName) {
  if (!platform::Engine::TryCurrent()) return nullptr;
  return platform::Resources::LoadSprite(pathName);
}

// The sheet keeps ownership of its sprites; the pointers handed out last only as long as it does.
std::vector<const platform::Sprite*> Utils::LoadListSprite(std::string_view path) {
  std::vector<const platform::Sprite*> sprites;
  if (!platform::Engine::TryCurrent()) return sprites;
  if (const platform::SpriteSheet* sheet = platform::Resources::LoadSheet(path))
    for (const auto& sprite : sheet->sprites) sprites.push_back(sprite.get());
  return sprites;
}

platform::Node* Utils::Instantiate(const Prefab& prefab, platform::Node* parent, float x, float y) {
  if (!prefab || !parent) return nullptr;
  platform::Node* copy = prefab(parent);
  if (!copy) return nullptr;
  copy->localRotation = 0;
  copy->SetPosition({x, y, 0});
  return copy;
}

int Utils::Random(int min, int max) { return platform::Random::Range(min, max); }

bool Utils::IsLong(std::string_view num) {
  int64_t value = 0;
  return ParseInteger(num, value);
}

int64_t Utils::GetLong(std::string_view num) {
  int64_t value = 0;
  return ParseInteger(num, value) ? value : 0;
}

bool Utils::IsInt(std::string_view num) {
  int value = 0;
  return ParseInteger(num, value);
}

int Utils::GetInt(std::string_view num) {
  int value = 0;
  return ParseInteger(num, value) ? value : 0;
}

bool Utils::IsFloat(std::string_view f) {
  float value = 0;
  return ParseReal(f, value);
}

float Utils::GetFloat(std::string_view f) {
  float value = 0;
  return ParseReal(f, value) ? value : 0.f;
}

bool Utils::IsDouble(std::string_view d) {
  double value = 0;
  return ParseReal(d, value);
}

double Utils::GetDouble(std::string_view d) {
  double value = 0;
  return ParseReal(d, value) ? value : 0.0;
}

// `value` stays untouched when the text is neither word, so a caller can put its default there
// beforehand.
bool Utils::TryParseBool(std::string_view text, bool& value) {
  const std::string_view s = Trim(text);
  if (EqualsIgnoreCase(s, "true")) {
    value = true;
    return true;
  }
  if (EqualsIgnoreCase(s, "false")) {
    value = false;
    return true;
  }
  return false;
}

// Gives the value read, not whether the text is a boolean: "False" and "abc" both answer false.
bool Utils::IsBool(std::string_view data) {
  bool value = false;
  return TryParseBool(data, value) && value;
}

// A node is not put under itself or its own descendant, which would close a loop in the tree.
void Utils::Parent(platform::Node* objParent, platform::Node* objChild) {
  if (objParent && objChild && objParent != objChild && !objParent->IsChildOf(objChild))
    objChild->SetParent(objParent);
}

void Utils::SetReSizeFont(platform::Label* guiText) {
  if (!guiText) return;
  guiText->fontSize *= std::floor(platform::Screen::width() / 800.f * 0.5f);
}

// Scales from a layout 800 wide: 100 becomes 200 on a screen of 1600. ResizeHeight does the same
// from 480.
float Utils::ResizeWidth(float width) { return platform::Screen::width() / 800.f * width; }

float Utils::ResizeHeight(float height) { return platform::Screen::height() / 480.f * height; }

bool Utils::IsValidEmail(std::string_view email) {
  const size_t at = email.find('@');
  if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos)
    return false;
  for (std::string_view group : SplitDots(email.substr(0, at)))
    if (group.empty() || !AllOf(group, IsLocalChar)) return false;

  const std::vector<std::string_view> parts = SplitDots(email.substr(at + 1));
  if (parts.size() < 2) return false;
  if (parts.size() == 4) {
    bool numeric = true;
    for (std::string_view p : parts)
      numeric = numeric && !p.empty() && p.size() <= 3 && AllOf(p, IsDigit);
    if (numeric) return true;
  }
  const std::string_view top = parts.back();
  if (top.size() < 2 || top.size() > 4 || !AllOf(top, IsLatinLetter)) return false;
  for (size_t i = 0; i + 1 < parts.size(); ++i)
    if (parts[i].empty() || !AllOf(parts[i], IsLabelChar)) return false;
  return true;
}

bool Utils::IsConnection() {
  const Connection& probe = connection();
  return platform::HttpAnswers(probe.url, probe.timeoutMs);
}

std::string Utils::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` matches at every position, so the loop below would not end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" to "aa" turns "aba" into "aabaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string Utils::ConvertMoney(int gold) {
  // 12500 gives "12.5 K" and 1500000 gives "1.5 M", while 10000, 1000000 and negative amounts are
  // written in full. The next test relies on this one having taken the thousands already. Seven
  // significant digits round long amounts: 123456789 gives "123.4568 M".
  if (gold >= 10001 && gold <= 999999) return General(static_cast<float>(gold) / 1000.f, 7) + " K";
  if (gold <= 1000000) return std::to_string(gold);
  return General(static_cast<float>(gold) / 1000000.f, 7) + " M";
}

}  // namespace Core::Util
