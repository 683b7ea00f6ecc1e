#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace Core::View {

// A dispatcher of named screen-update commands: a screen registers one handler per command and
// others ask for updates by name, without knowing the screen's type.
class ViewScript : public platform::Component {
 public:
  using Params = std::map<std::string, std::any>;
  using UpdateHandler = std::function<void(const Params&)>;

  // Registers `handler` under `command` (the name of the method it calls). A command that is
  // registered already keeps its first handler; returns whether this one was added.
  bool RegisterUpdater(std::string command, UpdateHandler handler);
  void UnRegisterUpdater(std::string_view command);
  // Calls the command's handler with `param`; an unknown command is logged as an error.
  virtual void OnUpdateUI(std::string_view command, const Params& param);

 private:
  std::map<std::string, UpdateHandler, std::less<>> listUpdateHandler;
};

}  // namespace Core::View
