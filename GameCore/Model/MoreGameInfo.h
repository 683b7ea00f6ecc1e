#pragma once

#include <array>
#include <string>

#include "platform/RunState.h"

namespace Core::Model {

// Four of the publisher's games, one of which a cross-promotion offer names: entry k of
// `listName` is the title of the game whose store page is entry k of `listLink`.
class MoreGameInfo {
 public:
  static constexpr size_t kRows = 4;
  static const std::array<std::string, kRows>& listLink();
  static const std::array<std::string, kRows>& listName();

  // The row chosen, 0 until Init() draws one; it lives for the run.
  static int& index() { return platform::RunState::Current().Get<State>().index; }

  // Chooses a row at random, every row alike.
  static void Init();
  static std::string GetName();
  static std::string GetLink();

 private:
  struct State {
    int index = 0;
  };
};

}  // namespace Core::Model
