// The floor program: a bare SDL program that draws a recorded draw list (see record_frames) on a
// 1280x720 software target, in memory or in a window, and reports what that costs:
//   floor LIST [--window] [--frames N] [--seconds S]
// It prints the time from its start to its first frame on screen, the processor time per second
// while it keeps drawing (with --seconds), and its peak memory.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "BareSdlFloor.h"
#include "RecordedFrame.h"

namespace {
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  if (argc < 2) {
    std::fprintf(stderr, "usage: floor LIST [--window] [--frames N] [--seconds S]\n");
    return 2;
  }
  bool window = false;
  long frames = 1;
  double seconds = 0;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) window = true;
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atol(argv[++i]);
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
  }
  if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) return 1;
  IMG_Init(0);
  SDL_Window* shown = nullptr;
  SDL_Surface* memory = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (window) {
    shown = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    renderer = shown ? SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  } else {
    memory = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = memory ? SDL_CreateSoftwareRenderer(memory) : nullptr;
  }
  if (!renderer) return 1;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const std::vector<RecordedFrame> list = LoadFrames(argv[1]);
  if (list.empty()) return 1;
  {
    BareSdlFloor floor(renderer, std::string(TAIXIU_ASSET_DIR) + "/fonts");
    floor.Prepare({list.front()});
    floor.Draw(list.front());
    SDL_RenderPresent(renderer);
    std::printf("first_frame_ms %.1f\n",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    for (long f = 1; f < frames; ++f) {
      floor.Draw(list[static_cast<size_t>(f) % list.size()]);
      SDL_RenderPresent(renderer);
    }
    if (seconds > 0) {
      const double cpu0 = CpuSeconds();
      const auto from = Clock::now();
      for (long f = 0; Clock::now() - from < std::chrono::duration<double>(seconds); ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        floor.Draw(list[static_cast<size_t>(f) % list.size()]);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(from + std::chrono::microseconds(16667 * (f + 1)));
      }
      std::printf("cpu_percent %.1f\n", 100 * (CpuSeconds() - cpu0) / seconds);
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mib %.1f\n", usage.ru_maxrss / 1024.0);
  SDL_DestroyRenderer(renderer);
  if (shown) SDL_DestroyWindow(shown);
  if (memory) SDL_FreeSurface(memory);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
