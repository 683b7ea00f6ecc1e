#pragma once

#include <string>

namespace platform {

class Node;

// Where typed text goes while it has the focus: a text field.
class TextInputTarget {
 public:
  // The node it belongs to (it is one of that node's components).
  virtual Node* node() const = 0;
  virtual void InsertText(const std::string& utf8) = 0;
  // Text the input method is still composing, shown but not yet typed.
  virtual void SetComposition(const std::string& utf8) = 0;
  virtual void Backspace() = 0;
  virtual void Submit() = 0;
  // Gives the focus up.
  virtual void EndEdit() = 0;
  // Gives the focus up and the typing too: the text is as it was when editing began.
  virtual void Cancel() = 0;

 protected:
  ~TextInputTarget() = default;
};

}  // namespace platform
