#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace Core::Model {

// Base of a component of which one is wanted for the whole run: Instance finds the live one in
// the loaded screens, or makes one that survives screen changes.
template <class T>
class Singleton : public platform::Component {
 public:
  static T* Instance() {
    std::lock_guard lock(_lock);
    if (_instance) return _instance;
    platform::Engine& engine = platform::Engine::Current();
    for (platform::Node* root : {engine.sceneRoot(), engine.persistentRoot()}) {
      if (T* found = root->GetComponentInChildren<T>()) {
        _instance = found;
        return _instance;
      }
    }
    platform::Node* node = engine.sceneRoot()->AddChild("(singleton) " + TypeName());
    _instance = node->AddComponent<T>();
    engine.DontDestroyOnLoad(node);
    return _instance;
  }

  void OnDestroy() override {
    std::lock_guard lock(_lock);
    if (_instance == this) _instance = nullptr;
  }

 private:
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
  }

  static inline T* _instance = nullptr;
  static inline std::mutex _lock;
};

}  // namespace Core::Model
