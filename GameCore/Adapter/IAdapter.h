#pragma once

#include <string>

namespace platform {
class Label;
}

namespace Core::Adapter {

// What a screen that hosts a cross-promotion offer asks of its adapter.
class IAdapter {
 public:
  virtual ~IAdapter() = default;
  // Fills a prompt's title and body.
  virtual void ShowMoreGame(platform::Label* titler, platform::Label* content) = 0;
  // The store page to open.
  virtual std::string GetLink() = 0;
};

}  // namespace Core::Adapter
