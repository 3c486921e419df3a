/*
 * Converts the per-cell grid types of a level to and from bytes and JSON. GridInfo walks the cells
 * row by row and leaves the content of a cell to GridProperties, in both formats. The binary
 * readers share one running index: a cell moves it past its own bytes, and the grid finally sets
 * it to the end of its block. Writing sorts the types, so their order in memory does not affect
 * the output.
 */
#include "matchthree/board/level/GridInfo.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// Takes a copy, so the const writers leave the cell's own order alone.
std::vector<EGridType> Sorted(std::vector<EGridType> types) {
  std::sort(types.begin(), types.end());
  return types;
}
}  // namespace

bool GridProperties::Has(EGridType type) const { return std::find(gTypes.begin(), gTypes.end(), type) != gTypes.end(); }

ByteList GridProperties::GetBytes() const {
  const auto types = Sorted(gTypes);
  ByteList bytes{static_cast<uint8_t>(types.size() & 0xFF)};
  for (EGridType type : types) bytes.push_back(static_cast<uint8_t>(static_cast<int32_t>(type) & 0xFF));
  return bytes;
}

GridProperties GridProperties::ToGridProperties(ByteSpan bytes, int64_t& idx) {
  GridProperties cell;
  // The count byte decides how far the index moves: a count of 2 advances it by 3.
  const int32_t count = ByteAt(bytes, idx++);
  for (int32_t i = 0; i < count; ++i) cell.gTypes.push_back(static_cast<EGridType>(ByteAt(bytes, idx++)));
  return cell;
}

Json GridProperties::GetJSON() const {
  Json names = Json::array();
  for (EGridType type : Sorted(gTypes)) names.push_back(System::Enum::ToString(type));
  Json obj = Json::object();
  obj["prop"] = std::move(names);
  return obj;
}

GridProperties GridProperties::ToGridProperties(const Json& obj) {
  RequireObject(obj, "grid cell");
  GridProperties cell;
  const Json* names = JsonArray(obj, "prop");
  if (names == nullptr) return cell;
  for (const Json& item : *names) {
    // A non-string item is turned into its JSON text, so it goes through the same parse and can be
    // named in the log.
    const std::string name = item.is_string() ? item.get<std::string>() : item.dump();
    EGridType type{};
    if (System::Enum::TryParse(name, type, true)) {
      cell.gTypes.push_back(type);
    } else {
      Engine::Debug::LogError("not a type of EGridType : '" + name + "'");
    }
  }
  return cell;
}

ByteList GridInfo::GetBytes() const {
  // The cells are built first because their total length is written ahead of them.
  ByteList cells;
  for (int32_t y = 0; y < properties.Height(); ++y) {
    for (int32_t x = 0; x < properties.Width(); ++x) {
      const ByteList cell = properties(x, y).GetBytes();
      cells.insert(cells.end(), cell.begin(), cell.end());
    }
  }
  ByteList bytes{static_cast<uint8_t>(properties.Width() & 0xFF), static_cast<uint8_t>(properties.Height() & 0xFF)};
  const auto length = static_cast<uint32_t>(cells.size());
  // Lowest byte first: a length of 300 is written as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>((length >> (8 * i)) & 0xFF));
  bytes.insert(bytes.end(), cells.begin(), cells.end());
  return bytes;
}

GridInfo GridInfo::Create(ByteSpan bytes, int64_t& idx) {
  const int32_t width = ByteAt(bytes, idx);
  const int32_t height = ByteAt(bytes, idx + 1);
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(ByteAt(bytes, idx + 2 + i)) << (8 * i);
  // The length is held to the range of a signed 32-bit integer, so one with the top bit set is
  // refused.
  if (length > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    throw std::out_of_range("negative grid-info length");
  idx += 6;
  const int64_t end = idx + static_cast<int64_t>(length);
  if (end > static_cast<int64_t>(bytes.size())) throw std::out_of_range("grid-info bytes end early");
  // The view ends where this block ends, so a cell that overruns the stated length fails instead
  // of reading the data that follows.
  const ByteSpan cells = bytes.first(static_cast<size_t>(end));
  GridInfo info;
  info.Reset(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) info.properties(x, y) = GridProperties::ToGridProperties(cells, idx);
  }
  // Cells may use less than the stated length; jumping to the end skips the rest and leaves the
  // index at whatever comes next.
  idx = end;
  return info;
}

Json GridInfo::GetJSON() const {
  Json obj = Json::object();
  obj["x"] = properties.Width();
  obj["y"] = properties.Height();
  Json grid = Json::array();
  for (int32_t y = 0; y < properties.Height(); ++y) {
    Json row = Json::array();
    for (int32_t x = 0; x < properties.Width(); ++x) row.push_back(properties(x, y).GetJSON());
    grid.push_back(std::move(row));
  }
  obj["grid"] = std::move(grid);
  return obj;
}

GridInfo GridInfo::Create(const Json& obj) {
  GridInfo info;
  // The stated size fixes the grid before the rows are read, so missing rows or short ones leave
  // their cells without types.
  info.Reset(JsonInt(obj, "x", 0), JsonInt(obj, "y", 0));
  const Json* grid = JsonArray(obj, "grid");
  if (grid == nullptr) return info;
  int32_t r = 0;
  for (const Json& row : *grid) {
    if (!row.is_array()) throw std::runtime_error("level JSON: a grid-info row is not an array");
    int32_t c = 0;
    for (const Json& cell : row) {
      // Extra cells are an error: with x = 2, a third cell in a row arrives with c = 2 and throws.
      if (!info.properties.Contains(c, r))
        throw std::runtime_error("level JSON: grid info is larger than \"x\" by \"y\"");
      info.properties(c, r) = GridProperties::ToGridProperties(cell);
      ++c;
    }
    ++r;
  }
  return info;
}

}  // namespace Harrowind::TQV::MatchThree
