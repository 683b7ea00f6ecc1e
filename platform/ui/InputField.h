#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextInputTarget.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Label;

// A single-line text field. It takes focus on a tap; typed text goes to the focused field.
class InputField : public Selectable, public TextInputTarget {
 public:
  Label* textComponent = nullptr;
  Label* placeholder = nullptr;
  int characterLimit = 0;  // in characters (code points); 0: no limit
  // Whether a typed character may come after the text before it; unset, every character of a
  // single line may. What it refuses is left out of the text and told to `onInputRefused`.
  std::function<bool(const std::string& before, char32_t typed)> validateInput;

  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;
  std::vector<std::function<void(const std::string&)>> onSubmit;
  // The typed characters that were left out, together.
  std::vector<std::function<void(const std::string&)>> onInputRefused;
  // Editing was given up: the text is back to what it was when editing began.
  std::vector<std::function<void(const std::string&)>> onCancel;

  const std::string& text() const { return text_; }
  // Sets the text as given (limited to characterLimit) and tells the change listeners.
  void SetText(const std::string& text);
  bool focused() const { return focused_; }
  void Focus();
  void EndEdit() override;
  void Submit() override;
  // Stops editing and puts the text back as it was when editing began; the cancel listeners
  // run instead of the end-of-edit ones.
  void Cancel() override;

  // Keyboard and IME input while focused.
  void InsertText(const std::string& utf8) override;
  void SetComposition(const std::string& utf8) override;
  void Backspace() override;

  Node* node() const override { return Component::node(); }

  void OnTap(Vec2 canvasPoint) override;
  void Update(float dt) override;
  // The caret blinks on its own clock while the field has the focus.
  std::optional<double> UpdateDue(double now) const override;
  void OnDisable() override;

 private:
  void Refresh();
  // Keeps the characters of `typed` that `validateInput` lets follow `text`.
  std::string Validated(const std::string& text, const std::string& typed,
                        std::string& refused) const;
  std::string text_;
  std::string textBeforeEdit_;
  std::string composition_;
  bool focused_ = false;
  float caretClock_ = 0;
};

// Cleans typed text for a single-line field: drops control characters and line breaks and
// invalid UTF-8, then keeps at most `limit` code points of `existing` + `typed` (0: no limit).
std::string AppendSingleLine(const std::string& existing, const std::string& typed, int limit);
int CountCodePoints(const std::string& utf8);

}  // namespace platform
