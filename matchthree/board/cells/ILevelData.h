#pragma once
// A level record that is laid out over the level's grid and is rebuilt at a new size.
#include <cstdint>

class ILevelData {
 public:
  virtual ~ILevelData() = default;
  virtual void Reset(int32_t xSize, int32_t ySize) = 0;
};
