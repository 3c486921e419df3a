/*
 * Compares, copies, measures and converts a board cell, with its bytes, vectors and text all
 * derived from the one coordinate pair. Equals and Copy look at that pair alone and accept null:
 * nothing equals null, and copying from null changes nothing.
 */
#include "matchthree/board/cells/TileCoordinate.h"

#include <cmath>

namespace Harrowind::TQV::MatchThree {

bool TileCoordinate::Equals(const TileCoordinate* other) const {
  return other != nullptr && other->coordinate == coordinate;
}

int32_t TileCoordinate::Marshal(ByteList& builder) const {
  builder.push_back(static_cast<uint8_t>(coordinate.x & 0xFF));
  builder.push_back(static_cast<uint8_t>(coordinate.y & 0xFF));
  return 2;
}

int32_t TileCoordinate::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t x = ByteAt(bytes, idx);
  // The index is widened before adding one, so the sum cannot overflow. Both reads come before the
  // assignment, so one that throws leaves the old coordinate in place.
  const int32_t y = ByteAt(bytes, static_cast<int64_t>(idx) + 1);
  coordinate = {x, y};
  return 2;
}

void TileCoordinate::Copy(const TileCoordinate* other) {
  if (other != nullptr) coordinate = other->coordinate;
}

// The result is a plain TileCoordinate; a derived class has to override this to keep its own type.
std::unique_ptr<TileCoordinate> TileCoordinate::Clone() const { return std::make_unique<TileCoordinate>(*this); }

float TileCoordinate::GetDistance(const TileCoordinate& tile) const {
  const float dx = static_cast<float>(tile.coordinate.x - coordinate.x);
  const float dy = static_cast<float>(tile.coordinate.y - coordinate.y);
  return std::sqrt(dx * dx + dy * dy);
}

Vector2 TileCoordinate::ToVector2() const {
  return {static_cast<float>(coordinate.x), static_cast<float>(coordinate.y)};
}

Vector3 TileCoordinate::ToVector3(const Vector3* origin) const {
  const Vector3 base = origin != nullptr ? *origin : Vector3{};
  return {base.x + static_cast<float>(coordinate.x), base.y + static_cast<float>(coordinate.y), base.z};
}

std::string TileCoordinate::ToString() const {
  return "Block[" + std::to_string(coordinate.x) + ", " + std::to_string(coordinate.y) + "]";
}

}  // namespace Harrowind::TQV::MatchThree
