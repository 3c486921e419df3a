#pragma once
// A board cell: column x from 0 at the left, row y from 0 at the bottom. The base of block
// positions, path nodes and fence ends; its marshal form is two bytes, x then y.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/IMarshal.h"

namespace Harrowind::TQV::MatchThree {

class TileCoordinate : public IMarshal {
 public:
  // Eight times the square root of two: the distance from (0, 0) to (8, 8).
  static constexpr float MAX_DISTANCE = 11.3137083f;

  Vector2Int coordinate;

  TileCoordinate() = default;
  TileCoordinate(int32_t x, int32_t y) : coordinate{x, y} {}
  explicit TileCoordinate(Vector2Int pair) : coordinate(pair) {}
  // The third component is ignored; x and y are truncated toward zero.
  explicit TileCoordinate(const Vector3& position)
      : coordinate{static_cast<int32_t>(position.x), static_cast<int32_t>(position.y)} {}
  // (0, 0) when other is absent.
  explicit TileCoordinate(const TileCoordinate* other) : coordinate(other ? other->coordinate : Vector2Int{}) {}
  TileCoordinate(const TileCoordinate&) = default;
  TileCoordinate& operator=(const TileCoordinate&) = default;
  ~TileCoordinate() override = default;

  int32_t x() const { return coordinate.x; }
  int32_t y() const { return coordinate.y; }

  virtual bool Equals(const TileCoordinate* other) const;
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;

  bool IsEqual(Vector2Int pair) const { return coordinate == pair; }
  void Copy(const TileCoordinate* other);
  virtual std::unique_ptr<TileCoordinate> Clone() const;
  void SetTileCoordinate(int32_t x, int32_t y) { coordinate = {x, y}; }
  void SetTileCoordinate(Vector2Int pair) { coordinate = pair; }
  float GetDistance(const TileCoordinate& tile) const;

  Vector2 ToVector2() const;
  // origin + (x, y, 0); the origin is (0, 0, 0) when none is given.
  Vector3 ToVector3(const Vector3* origin = nullptr) const;
  Vector2Int ToVector2Int() const { return coordinate; }

  int32_t GetHashCode() const { return coordinate.x + 1000 * coordinate.y; }
  std::string ToString() const;

  bool operator==(const TileCoordinate& other) const { return coordinate == other.coordinate; }
};

}  // namespace Harrowind::TQV::MatchThree

template <>
struct std::hash<Harrowind::TQV::MatchThree::TileCoordinate> {
  size_t operator()(const Harrowind::TQV::MatchThree::TileCoordinate& c) const noexcept {
    return static_cast<size_t>(c.GetHashCode());
  }
};
