#pragma once
// The block look settings shared by every block: hint-pulse and idle timing, and the display
// colour of each tile colour.
#include <map>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Color.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlockConfig {
 public:
  struct ColorChunk {
    EColorType colorType = EColorType::None;
    Engine::Color color;
  };

  float pulseDuration = 1.0f;
  float pulseIntensity = 0.4f;
  float pulseScaleSize = 1.2f;
  float idleTimerMin = 2.0f;
  float idleTimerVariance = 3.0f;
  std::vector<ColorChunk> colorsList{
      {EColorType::Blue, {0.0f, 0.75f, 1.0f, 1.0f}},         {EColorType::Green, {0.2f, 0.8f, 0.2f, 1.0f}},
      {EColorType::Purple, {1.0f, 0.75f, 0.79f, 1.0f}},      {EColorType::Red, {1.0f, 0.3f, 0.0f, 1.0f}},
      {EColorType::White, {0.95f, 0.95f, 0.95f, 1.0f}},      {EColorType::Yellow, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
      {EColorType::Gem, {0.0f, 1.0f, 1.0f, 1.0f}},           {EColorType::None, {0.25f, 0.25f, 0.25f, 1.0f}}};

  // Built from the list on first read.
  const std::map<EColorType, Engine::Color>& colorMap() {
    if (_colorMap.empty())
      for (const ColorChunk& c : colorsList) _colorMap.emplace(c.colorType, c.color);
    return _colorMap;
  }

 private:
  std::map<EColorType, Engine::Color> _colorMap;
};

}  // namespace Harrowind::TQV::MatchThree
