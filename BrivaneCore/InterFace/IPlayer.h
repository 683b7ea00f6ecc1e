#pragma once

#include <cstdint>
#include <string>

namespace Brivane::Core {

// A seat at a table, as the table's flow drives it.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  virtual void SetInfo(int id, int roomId, const std::string& name, const std::string& pathAvatar,
                       int64_t gold, int level) = 0;
  virtual void Play() = 0;
  virtual void Interceptor() = 0;
  virtual void LeftTurn() = 0;
  virtual void Leave() = 0;
  virtual void Join() = 0;
  virtual void Win(int64_t money_win) = 0;
  virtual void Lose(int64_t money_lose) = 0;
};

}  // namespace Brivane::Core
