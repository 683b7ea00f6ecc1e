// Contact sheet of SVG art as the game's loader (SDL_image, nanosvg) rasterises it.
//
//   g++ -std=c++20 tools/art/preview.cpp -o /tmp/preview
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
//   SDL_VIDEODRIVER=offscreen /tmp/preview -o sheet.png [-s SCALE | -H HEIGHT] [-w MAXWIDTH]
//       [-bg RRGGBB] [-nolabel] file.svg...
//
// Each file is drawn at its own width and height times SCALE (or scaled to HEIGHT pixels high),
// labelled with its name, left to right in rows no wider than MAXWIDTH.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tile {
  std::string name;
  SDL_Surface* image = nullptr;
};

// Reads the drawing's own size from its opening svg tag, so that main can scale it before the
// loader rasterises it. False means there is no such tag, no numeric width or height in it, or a
// size that isn't positive; w and h may already have been written in that last case.
bool NativeSize(const std::string& file, float& w, float& h) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  const auto start = svg.find("<svg");
  if (start == std::string::npos) return false;
  // The search is confined to the opening tag, so the width of a shape further down can't be taken
  // for the drawing's.
  const std::string tag = svg.substr(start, svg.find('>', start) - start);
  // The leading \s keeps attributes such as stroke-width from matching, as a hyphen and not a
  // space stands before their "width". Either quote style is accepted, and a unit after the digits
  // is ignored: "48px" gives 48.
  static const std::regex width(R"re(\swidth\s*=\s*["']\s*([0-9.]+))re");
  static const std::regex height(R"re(\sheight\s*=\s*["']\s*([0-9.]+))re");
  std::smatch mw, mh;
  if (!std::regex_search(tag, mw, width) || !std::regex_search(tag, mh, height)) return false;
  w = std::strtof(mw[1].str().c_str(), nullptr);
  h = std::strtof(mh[1].str().c_str(), nullptr);
  return w > 0 && h > 0;
}

// Turns a path into a label: "art/chip.svg" becomes "chip". The size test keeps a file named just
// ".svg" from ending up with an empty label.
std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() > 4 && name.ends_with(".svg")) name.resize(name.size() - 4);
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "preview.png";
  float scale = 1;
  int fixedHeight = 0;
  int maxWidth = 2048;
  unsigned background = 0x141a1c;
  bool labels = true;
  std::vector<std::string> files;
  // Files are only collected here and loaded after the loop, so an option applies to all of them
  // wherever it stands on the command line.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "-o" && more)
      out = argv[++i];
    else if (a == "-s" && more)
      scale = std::strtof(argv[++i], nullptr);
    else if (a == "-H" && more)
      fixedHeight = std::atoi(argv[++i]);
    else if (a == "-w" && more)
      maxWidth = std::atoi(argv[++i]);
    else if (a == "-bg" && more)
      background = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 16));
    else if (a == "-nolabel")
      labels = false;
    else
      files.push_back(a);
  }
  if (files.empty()) {
    std::fprintf(stderr,
                 "usage: preview -o out.png [-s scale|-H height] [-w maxwidth] file.svg...\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "init: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font =
      labels ? TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12) : nullptr;

  std::vector<Tile> tiles;
  for (const auto& file : files) {
    float w = 0, h = 0;
    if (!NativeSize(file, w, h)) {
      std::fprintf(stderr, "%s: no width/height\n", file.c_str());
      continue;
    }
    // A height given with -H wins over -s. A 48x64 drawing with -H 128 gets k = 2 and is
    // rasterised at 96x128; the 0.5 added below rounds to the nearest pixel instead of cutting
    // down.
    const float k = fixedHeight > 0 ? fixedHeight / h : scale;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* image =
        rw ? IMG_LoadSizedSVG_RW(rw, static_cast<int>(w * k + 0.5f), static_cast<int>(h * k + 0.5f))
           : nullptr;
    // The sized SVG loader leaves the stream open, so it is closed here whether or not the load
    // worked.
    if (rw) SDL_RWclose(rw);
    if (!image) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), SDL_GetError());
      continue;
    }
    // The tile keeps the surface until it has been drawn on the sheet, where it is freed.
    tiles.push_back({BaseName(file), image});
  }

  // Flow layout: rows as wide as MAXWIDTH allows, each as high as its tallest tile.
  const int gap = 12, labelHeight = labels ? 16 : 0;
  struct Place {
    int x, y;
  };
  // Runs parallel to tiles: places[i] is the top left corner of tiles[i].
  std::vector<Place> places;
  int x = gap, y = gap, rowHeight = 0, width = 0;
  for (const auto& t : tiles) {
    // With labels on, a narrow image still takes up 60 pixels, which leaves its name some room.
    const int w = std::max(t.image->w, labels ? 60 : 0);
    // The test on x stops a wrap when the row is still empty, so a tile wider than the limit gets
    // a row to itself and the sheet grows to hold it.
    if (x + w + gap > maxWidth && x > gap) {
      x = gap;
      y += rowHeight + labelHeight + gap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + gap;
    // x already includes the gap after the tile, so this is the full sheet width with its right
    // margin: tiles of 100 and 200 pixels give 12 + 100 + 12 + 200 + 12 = 336.
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, t.image->h);
  }
  const int height = y + rowHeight + labelHeight + gap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(
      sheet, nullptr,
      SDL_MapRGB(sheet->format, background >> 16 & 255, background >> 8 & 255, background & 255));
  for (size_t i = 0; i < tiles.size(); ++i) {
    // The blit may overwrite this rectangle with the clipped result, so the label below takes its
    // position from places again.
    SDL_Rect at{places[i].x, places[i].y, tiles[i].image->w, tiles[i].image->h};
    SDL_SetSurfaceBlendMode(tiles[i].image, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(tiles[i].image, nullptr, sheet, &at);
    // Without a font the images are drawn unlabelled, though the layout has still kept the label
    // rows if labels were asked for.
    if (font) {
      SDL_Surface* label =
          TTF_RenderUTF8_Blended(font, tiles[i].name.c_str(), {200, 200, 200, 255});
      if (label) {
        SDL_Rect l{places[i].x, places[i].y + tiles[i].image->h + 2, label->w, label->h};
        SDL_BlitSurface(label, nullptr, sheet, &l);
        SDL_FreeSurface(label);
      }
    }
    SDL_FreeSurface(tiles[i].image);
  }
  const int rc = IMG_SavePNG(sheet, out.c_str());
  if (rc != 0) std::fprintf(stderr, "save %s: %s\n", out.c_str(), SDL_GetError());
  SDL_FreeSurface(sheet);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return rc == 0 ? 0 : 1;
}
