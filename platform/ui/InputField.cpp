/*
 * Edits one line of UTF-8 text by whole code points. Typed text goes through Validated, which
 * drops what validateInput refuses, and then AppendSingleLine, which applies the limit; SetText
 * does not ask validateInput. Refresh has to follow a change of text, composition or focus, since
 * it alone writes to the labels. Focus registers the field with the engine and saves the text that
 * Cancel puts back. Listener lists are copied before they run, so a listener may change them.
 */
#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace platform {
namespace {
// Length of the UTF-8 sequence that starts at s[i], or 0 when it is not valid there.
size_t SequenceLength(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length: 0xC3 starts with 110, so 2. A continuation
  // byte such as 0xA9 fits no case and gives 0.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
  if (n == 2 && c < 0xc2) return 0;  // overlong
  return n;
}

// The code point of the valid sequence of `n` bytes at s[i].
char32_t CodePointAt(const std::string& s, size_t i, size_t n) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (n == 1) return lead;
  // The mask strips the length bits. For n = 2 it is 0x1f, so the bytes 0xC3 0xA9 give 3, then (3
  // << 6) | 0x29 = 0xE9.
  char32_t cp = lead & (0x7f >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  return cp;
}
}  // namespace

int CountCodePoints(const std::string& utf8) {
  int n = 0;
  // Continuation bytes look like 10xxxxxx; skipping them counts each character once, at its first
  // byte.
  for (unsigned char c : utf8)
    if ((c & 0xc0) != 0x80) ++n;
  return n;
}

std::string AppendSingleLine(const std::string& existing, const std::string& typed, int limit) {
  std::string out = existing;
  int count = CountCodePoints(existing);
  for (size_t i = 0; i < typed.size();) {
    const size_t n = SequenceLength(typed, i);
    if (n == 0) {
      // Only one byte is skipped, so valid text right after a broken sequence is still found.
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(typed[i]);
    const bool control = n == 1 && (c < 0x20 || c == 0x7f);
    // C1 controls (U+0080..U+009F) and the Unicode line and paragraph separators.
    const bool c1 = n == 2 && c == 0xc2 && static_cast<unsigned char>(typed[i + 1]) < 0xa0;
    const bool separator = n == 3 && typed.compare(i, 2, "\xe2\x80") == 0 &&
                           (typed[i + 2] == '\xa8' || typed[i + 2] == '\xa9');
    if (!control && !c1 && !separator) {
      // The limit stops further characters but does not shorten `existing`, even when that is
      // already too long.
      if (limit > 0 && count >= limit) break;
      out.append(typed, i, n);
      ++count;
    }
    i += n;
  }
  return out;
}

void InputField::SetText(const std::string& text) {
  const std::string cleaned = AppendSingleLine("", text, characterLimit);
  // The cleaned text is compared, so input that differs only in dropped characters does not
  // notify.
  if (cleaned == text_) {
    Refresh();
    return;
  }
  text_ = cleaned;
  Refresh();
  auto listeners = onValueChanged;
  for (auto& l : listeners) l(text_);
}

void InputField::Focus() {
  if (focused_) return;
  focused_ = true;
  textBeforeEdit_ = text_;
  caretClock_ = 0;
  engine().SetFocusedField(this);
  Refresh();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so an EndEdit call from one of them returns at once.
  focused_ = false;
  composition_.clear();
  // The engine may already point to another field, whose focus must stay.
  if (engine().focusedField() == this) engine().SetFocusedField(nullptr);
  Refresh();
  auto listeners = onEndEdit;
  for (auto& l : listeners) l(text_);
}

void InputField::Cancel() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  if (engine().focusedField() == this) engine().SetFocusedField(nullptr);
  // Compared before the restore, which would make both texts equal. Change listeners then run
  // ahead of the cancel listeners.
  const bool changed = text_ != textBeforeEdit_;
  text_ = textBeforeEdit_;
  Refresh();
  if (changed) {
    auto listeners = onValueChanged;
    for (auto& l : listeners) l(text_);
  }
  auto listeners = onCancel;
  for (auto& l : listeners) l(text_);
}

void InputField::Submit() {
  // Copied before EndEdit, whose listeners may change onSubmit. The submit listeners run last, and
  // also when the field was not focused.
  auto listeners = onSubmit;
  EndEdit();
  for (auto& l : listeners) l(text_);
}

std::string InputField::Validated(const std::string& text, const std::string& typed,
                                  std::string& refused) const {
  const std::string line = AppendSingleLine("", typed, 0);
  if (!validateInput) return line;
  std::string kept;
  for (size_t i = 0; i < line.size();) {
    // The line is already cleaned, so n is not 0 here and the loop moves on.
    const size_t n = SequenceLength(line, i);
    // Each character is judged after those already kept, so a rule such as "one decimal point"
    // also holds within a single pasted text.
    if (validateInput(text + kept, CodePointAt(line, i, n)))
      kept.append(line, i, n);
    else
      refused.append(line, i, n);
    i += n;
  }
  return kept;
}

void InputField::InsertText(const std::string& utf8) {
  composition_.clear();
  std::string refused;
  const std::string next = AppendSingleLine(text_, Validated(text_, utf8, refused), characterLimit);
  if (!refused.empty()) {
    auto listeners = onInputRefused;
    for (auto& l : listeners) l(refused);
  }
  if (next == text_) {
    // The composition was cleared above, so the label is out of date even when no text was added.
    Refresh();
    return;
  }
  text_ = next;
  Refresh();
  auto listeners = onValueChanged;
  for (auto& l : listeners) l(text_);
}

void InputField::SetComposition(const std::string& utf8) {
  // What is being composed is shown only as far as it could be typed.
  std::string refused;
  composition_ = Validated(text_, utf8, refused);
  Refresh();
}

void InputField::Backspace() {
  if (text_.empty()) return;
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xc0) == 0x80) --i;
  // Cuts from the first byte of the last character: with the bytes 61 C3 A9, i goes from 2 to 1
  // and 61 remains.
  text_.erase(i);
  Refresh();
  auto listeners = onValueChanged;
  for (auto& l : listeners) l(text_);
}

void InputField::OnTap(Vec2) {
  if (IsInteractable()) Focus();
}

void InputField::Update(float dt) {
  Selectable::Update(dt);
  if (!focused_) return;
  // The caret changes every half second: at 0.4 s the product truncates to 0, even and shown; at
  // 0.6 s to 1, odd and hidden. The labels are rewritten only on such a change.
  const bool before = static_cast<int>(caretClock_ * 2) % 2 == 0;
  caretClock_ += dt;
  if (before != (static_cast<int>(caretClock_ * 2) % 2 == 0)) Refresh();
}

std::optional<double> InputField::UpdateDue(double now) const {
  return focused_ ? now : Selectable::UpdateDue(now);
}

// A field switched off while being edited keeps its text and runs the end-of-edit listeners.
void InputField::OnDisable() { EndEdit(); }

void InputField::Refresh() {
  if (textComponent) {
    std::string shown = text_ + composition_;
    if (focused_ && static_cast<int>(caretClock_ * 2) % 2 == 0) shown += "|";
    textComponent->text = shown;
  }
  if (placeholder) placeholder->enabled = text_.empty() && composition_.empty() && !focused_;
}

}  // namespace platform
