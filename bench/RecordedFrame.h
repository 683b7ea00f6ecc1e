#pragma once

// A frame's draw list in output pixels, as the game's renderer was asked to draw it: what a bare
// SDL program has to draw to show the same picture. Kept as lines of text so that the floor
// program can read a list that a game run wrote.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct RecordedDraw {
  bool text = false;
  // An image (empty file: a solid rectangle), or a label's box: centre, size and turn, in pixels.
  std::string file;
  float cx = 0, cy = 0, w = 0, h = 0, degrees = 0;
  bool flip = false;
  float u = 0, v = 0, uw = 1, vh = 1;  // the part of the image shown, for a bar's fill
  uint32_t argb = 0xffffffff;
  // A label: its text, pixel size, weight, wrap width, outline and alignment in the box.
  std::string label;
  int pixelSize = 0;
  bool bold = false;
  int wrapWidth = 0;
  int outline = 0;
  uint32_t outlineArgb = 0;
  int hAlign = 1, vAlign = 1;  // 0 left/top, 1 centre, 2 right/bottom
};

using RecordedFrame = std::vector<RecordedDraw>;

inline std::string EscapeLine(const std::string& s) {
  std::string out;
  for (char c : s)
    out += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out;
}

inline std::string UnescapeLine(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      out += s[i + 1] == 'n' ? '\n' : s[i + 1];
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

inline void SaveFrames(const std::vector<RecordedFrame>& frames, const std::string& path) {
  std::ofstream out(path);
  for (const RecordedFrame& frame : frames) {
    out << "F\n";
    for (const RecordedDraw& d : frame) {
      out << (d.text ? "T " : "S ") << d.cx << ' ' << d.cy << ' ' << d.w << ' ' << d.h << ' '
          << d.degrees << ' ' << d.flip << ' ' << d.u << ' ' << d.v << ' ' << d.uw << ' ' << d.vh
          << ' ' << d.argb << ' ' << d.pixelSize << ' ' << d.bold << ' ' << d.wrapWidth << ' '
          << d.outline << ' ' << d.outlineArgb << ' ' << d.hAlign << ' ' << d.vAlign << '\n'
          << EscapeLine(d.file) << '\n'
          << EscapeLine(d.label) << '\n';
    }
  }
}

inline std::vector<RecordedFrame> LoadFrames(const std::string& path) {
  std::vector<RecordedFrame> frames;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "F") {
      frames.emplace_back();
      continue;
    }
    if (frames.empty() || line.size() < 2) continue;
    RecordedDraw d;
    d.text = line[0] == 'T';
    std::istringstream fields(line.substr(2));
    fields >> d.cx >> d.cy >> d.w >> d.h >> d.degrees >> d.flip >> d.u >> d.v >> d.uw >> d.vh >>
        d.argb >> d.pixelSize >> d.bold >> d.wrapWidth >> d.outline >> d.outlineArgb >> d.hAlign >>
        d.vAlign;
    std::getline(in, line);
    d.file = UnescapeLine(line);
    std::getline(in, line);
    d.label = UnescapeLine(line);
    frames.back().push_back(std::move(d));
  }
  return frames;
}
