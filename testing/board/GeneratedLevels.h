#pragma once
// Test support: boards made up for a seed around the multi-cell obstacles, written in the level
// source notation (see matchthree/board/levelgen/LevelSource.h) so that a board that misbehaves
// can be printed and kept. Each board is 7 to 9 cells a side with four to six colours, the
// obstacle at a random place, and for some seeds a second multi-cell obstacle beside it, a corner
// wall or two fence lines.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Harrowind::TQV::MatchThree::GeneratedLevels {

// A multi-cell obstacle as a level source places it: its layer, block type, number and size, and
// whether its cells hold coloured child pieces (the bed frame's slots, the gift box's items).
struct Obstacle {
  const char* layer;
  const char* type;
  int32_t number;
  int32_t width;
  int32_t height;
  const char* child;  // nullptr: none
};

inline const std::vector<Obstacle>& MultiCellObstacles() {
  static const std::vector<Obstacle> all = {
      {"Mid", "LazyBedFrame", 0, 2, 2, "LazyBedSlot"},  {"Mid", "FizzlitGiftBox", 0, 2, 2, "FizzlitGiftItem"},
      {"Mid", "Beehive", 3, 2, 2, nullptr},             {"Hidden", "LazySusan", 0, 2, 2, nullptr},
      {"Mid", "WoodPlaner", 3, 3, 1, nullptr},          {"Mid", "MetalForge", 3, 3, 1, nullptr},
  };
  return all;
}

// The source of the board for the obstacle (an index of MultiCellObstacles) and the seed.
inline std::string Source(size_t obstacle, uint32_t seed) {
  const std::vector<Obstacle>& kinds = MultiCellObstacles();
  std::mt19937 rng(seed * 7919u + static_cast<uint32_t>(obstacle) * 104729u + 17u);
  const auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
  const int32_t w = pick(7, 9), h = pick(7, 9);
  static const std::array<const char*, 6> palette = {"Red", "Green", "Blue", "Yellow", "Purple", "White"};
  const int32_t colours = pick(4, 6);

  std::vector<std::vector<char>> cells(static_cast<size_t>(h), std::vector<char>(static_cast<size_t>(w), '.'));
  std::vector<std::vector<bool>> taken(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w), false));
  const auto row = [&](int32_t y) { return static_cast<size_t>(h - 1 - y); };  // y counts from the bottom
  std::ostringstream pieces;
  // Places an obstacle with its head on the top-left cell; false when it does not fit there.
  const auto place = [&](const Obstacle& o, int32_t x, int32_t y) {
    for (int32_t j = 0; j < o.height; ++j)
      for (int32_t i = 0; i < o.width; ++i) {
        const int32_t cx = x + i, cy = y - j;
        if (cx < 0 || cy < 0 || cx >= w || cy >= h || taken[row(cy)][static_cast<size_t>(cx)] ||
            cells[row(cy)][static_cast<size_t>(cx)] != '.')
          return false;
      }
    for (int32_t j = 0; j < o.height; ++j)
      for (int32_t i = 0; i < o.width; ++i) taken[row(y - j)][static_cast<size_t>(x + i)] = true;
    pieces << "piece " << o.layer << ' ' << x << ' ' << y << ' ' << o.type << ' ' << o.number << ' ' << o.width << 'x'
           << o.height << '\n';
    if (o.child != nullptr) {
      int32_t k = 0;
      for (int32_t j = 0; j < o.height; ++j)
        for (int32_t i = 0; i < o.width; ++i)
          pieces << "piece Child " << x + i << ' ' << y - j << ' ' << o.child << " 1 " << palette[static_cast<size_t>(k++ % colours)]
                 << '\n';
    }
    return true;
  };
  const auto placeSomewhere = [&](const Obstacle& o) {
    for (int tries = 0; tries < 50; ++tries)
      if (place(o, pick(0, w - o.width), pick(o.height - 1, h - 1))) return true;
    return false;
  };

  if (pick(0, 3) == 0) cells[row(h - 1)][0] = '#';
  if (pick(0, 3) == 0) cells[row(0)][static_cast<size_t>(w - 1)] = '#';
  placeSomewhere(kinds[obstacle]);
  if (pick(0, 1) == 0) {
    const size_t other = static_cast<size_t>(pick(0, static_cast<int32_t>(kinds.size()) - 2));
    placeSomewhere(kinds[other >= obstacle ? other + 1 : other]);
  }
  std::ostringstream fences;
  if (pick(0, 2) == 0) {
    for (int n = 0; n < 2; ++n) {
      const int32_t x = pick(0, w - 2), y = pick(0, h - 2);
      if (pick(0, 1) == 0) fences << "fence " << x << ' ' << y << ' ' << x + 1 << ' ' << y << '\n';
      else fences << "fence " << x << ' ' << y << ' ' << x << ' ' << y + 1 << '\n';
    }
  }

  std::ostringstream out;
  out << "# " << kinds[obstacle].type << ", seed " << seed << "\nlimit 30\ncolors";
  for (int32_t c = 0; c < colours; ++c) out << ' ' << palette[static_cast<size_t>(c)];
  out << "\ngoal Red 20\nboard\n";
  for (const auto& line : cells) {
    for (size_t x = 0; x < line.size(); ++x) out << (x > 0 ? " " : "") << line[x];
    out << '\n';
  }
  out << pieces.str() << fences.str();
  return out.str();
}

}  // namespace Harrowind::TQV::MatchThree::GeneratedLevels
