#include "platform/sdl/FontPool.h"

#include "platform/Threads.h"

#include <SDL_thread.h>

#include <utility>

namespace platform::sdl {
namespace {
// Surveyed faces kept ready for each weight: a frame rarely needs more new fonts than this.
constexpr size_t kReserve = 2;
constexpr int kReserveSize = 16;

std::mutex& FaceMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

void FontClose::operator()(TTF_Font* font) const {
  std::lock_guard lock(FaceMutex());
  TTF_CloseFont(font);
}

FontPool::FontPool(std::filesystem::path regular, std::filesystem::path bold)
    : paths_{std::move(regular), std::move(bold)} {}

FontPool::~FontPool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

PooledFont FontPool::OpenFace(bool bold, int pixelSize) const {
  std::lock_guard lock(FaceMutex());
  PooledFont font(TTF_OpenFont(paths_[bold].c_str(), pixelSize));
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return font;
}

PooledFont FontPool::Open(int pixelSize, bool bold, int outline) {
  PooledFont font;
  {
    std::lock_guard lock(mutex_);
    if (!reserve_[bold].empty()) {
      font = std::move(reserve_[bold].back());
      reserve_[bold].pop_back();
    }
    if (kThreadsAvailable && !worker_.joinable())
      worker_ = std::thread([this] {
        Refill();
        // SDL keeps an error text for each thread that met one; this one is not SDL's own.
        SDL_TLSCleanup();
      });
  }
  wake_.notify_one();
  if (font && TTF_SetFontSize(font.get(), pixelSize) == 0) {
    ++fromReserve_;
  } else {
    font = OpenFace(bold, pixelSize);
  }
  if (font && outline > 0) TTF_SetFontOutline(font.get(), outline);
  return font;
}

void FontPool::Refill() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] {
      return stop_ || (!unreadable_[0] && reserve_[0].size() < kReserve) ||
             (!unreadable_[1] && reserve_[1].size() < kReserve);
    });
    if (stop_) return;
    const bool bold = unreadable_[0] || reserve_[0].size() >= kReserve;
    lock.unlock();
    PooledFont font = OpenFace(bold, kReserveSize);
    // One glyph makes the hinter survey the face; the face is this thread's alone until it is
    // handed over.
    if (font) {
      SDL_Surface* glyph = TTF_RenderUTF8_Blended(font.get(), "0", SDL_Color{255, 255, 255, 255});
      SDL_FreeSurface(glyph);
    }
    lock.lock();
    if (!font)
      unreadable_[bold] = true;
    else
      reserve_[bold].push_back(std::move(font));
  }
}

}  // namespace platform::sdl
