#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::ads {

class AndroidJavaObject;
class AndroidJavaProxy;

// An argument of a call across the Android bridge.
using AndroidValue = std::variant<bool, int, std::string, std::shared_ptr<AndroidJavaObject>,
                                  std::shared_ptr<AndroidJavaProxy>>;
using AndroidArgs = std::vector<AndroidValue>;

// What a failed call across the bridge throws, as the Java side's exception.
class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handle on a Java object: its methods called by name. Dropping the handle releases it.
class AndroidJavaObject {
 public:
  virtual ~AndroidJavaObject() = default;
  virtual void Call(std::string_view method, const AndroidArgs& args = {}) = 0;
  virtual bool CallBool(std::string_view method, const AndroidArgs& args = {}) = 0;
  virtual std::string CallString(std::string_view method, const AndroidArgs& args = {}) = 0;
};

// A C++ object that implements a Java interface by name, for the Java side to call back. The
// Java side may call from any thread.
class AndroidJavaProxy {
 public:
  explicit AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
  virtual ~AndroidJavaProxy() = default;
  const std::string& javaInterface() const { return javaInterface_; }
  // Runs the interface method `method`; false when the interface has no such method.
  virtual bool Invoke(std::string_view method, const AndroidArgs& args) = 0;

 private:
  std::string javaInterface_;
};

// The bridge's way to the app's activity: the static field "currentActivity" of the engine's
// player class.
class Android {
 public:
  static constexpr const char* kPlayerClass = "org.libsdl.app.SDLActivity";
  // A fresh handle on the current activity; throws AndroidJavaException when there is none.
  static std::shared_ptr<AndroidJavaObject> CurrentActivity();
};

}  // namespace platform::ads
