/*
 * Holds fences as lines joining two nodes, where the block at either end can keep its own copy of
 * a line. A hit on a block records its key, and a line breaks once the blocks at both ends carry
 * the same key. Breaking goes from the block to the line and back to the parent blocks, which
 * nodes reach through weak links that may have expired. The same lines are also written to and
 * read from JSON and a byte form.
 */
#include "matchthree/board/cells/FenceBlock.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

Json FenceNode::GetJSON() const {
  Json obj = Json::object();
  obj["x"] = x();
  obj["y"] = y();
  obj["piece"] = piece.GetJSON();
  return obj;
}

std::optional<FenceNode> FenceNode::Create(const Json& obj) {
  if (obj.is_null()) return std::nullopt;
  RequireObject(obj, "fence node");
  const Json* member = JsonMember(obj, "piece");
  return FenceNode(JsonInt(obj, "x", 0), JsonInt(obj, "y", 0),
                   member != nullptr ? PuzzlePiece::ToPuzzlePiece(*member) : PuzzlePiece::BlankPiece());
}

// The coordinate comes before the piece; Unmarshal relies on that order and on the returned byte
// count to find the piece.
int32_t FenceNode::Marshal(ByteList& builder) const {
  const int32_t written = TileCoordinate::Marshal(builder);
  return written + piece.Marshal(builder);
}

int32_t FenceNode::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t read = TileCoordinate::Unmarshal(bytes, idx);
  return read + piece.Unmarshal(bytes, idx + read);
}

bool FenceLine::Contains(const TileCoordinate* p1, const TileCoordinate* p2) const {
  if (p1 == nullptr || p2 == nullptr) return false;
  // A line has no direction, so the ends match in either order.
  return (Item1.Equals(p1) && Item2.Equals(p2)) || (Item1.Equals(p2) && Item2.Equals(p1));
}

bool FenceLine::Contains(const TileCoordinate* p) const { return Item1.Equals(p) || Item2.Equals(p); }

bool FenceLine::IsDamaged(int32_t key) const {
  // Both parents are dereferenced below, so this relies on IsValid for their being alive.
  if (!IsValid()) return false;
  const auto first = Item1.parent.lock();
  const auto second = Item2.parent.lock();
  // With key 12, ends at 12 and 5 leave the line whole, while ends at 12 and 12 break it.
  return first->lastKeyId == second->lastKeyId && first->lastKeyId == key;
}

namespace {
// The result points into the parent's list and holds only until that list changes; it is null when
// the parent is gone or has no such line.
FenceLine* Find(const std::shared_ptr<FenceBlock>& parent, const FenceLine& line) {
  if (!parent) return nullptr;
  for (FenceLine& l : parent->list)
    if (l == line) return &l;
  return nullptr;
}
}  // namespace

Engine::Ref<TileController> FenceLine::TakeDamage(const TileCoordinate* src) {
  FenceLine* first = Find(Item1.parent.lock(), *this);
  FenceLine* second = Find(Item2.parent.lock(), *this);
  // The caller may already have taken this line out of its list, so a lookup can come back null
  // while this copy still holds the view.
  Engine::Ref<TileController> view = tile;
  if (!view && first != nullptr) view = first->tile;
  if (!view && second != nullptr) view = second->tile;
  // Every copy lets go, so the view is released once.
  tile = nullptr;
  if (first != nullptr) first->tile = nullptr;
  if (second != nullptr) second->tile = nullptr;
  Destroy(src);
  return view;
}

void FenceLine::Destroy(const TileCoordinate* src) {
  tile = nullptr;
  // Copies, since removing the line from a parent may remove the very line this is.
  const FenceLine line = *this;
  const auto first = Item1.parent.lock();
  const auto second = Item2.parent.lock();
  // The side that src names is handled first; without src it is Item1's.
  const bool firstSide = src == nullptr || Item1.Equals(src);
  for (const auto& parent : firstSide ? std::vector{first, second} : std::vector{second, first})
    if (parent) parent->Destroy(&line);
}

// A tag counts only for the cell at a line's Item1 end; the cell at the Item2 end gets nothing
// from that line.
bool FenceBlock::HasMasterTag(ETagType tag) const {
  for (const FenceLine& line : list)
    if (line.Item1.piece.tagType == tag && line.Item1.Equals(this)) return true;
  return false;
}

void FenceBlock::Initialize() { blockData = PuzzlePiece(EBlockType::Fence, 0, EColorType::None, ETagType::None, 0, 0); }

bool FenceBlock::TryTarget(int32_t key) {
  if (key == lastKeyId) return false;
  lastKeyId = key;
  return true;
}

std::optional<std::vector<Engine::Ref<TileController>>> FenceBlock::TakeDamage(DamageType type, int32_t key) {
  // TryTarget runs first, so even a Transformed hit records its key and can complete the pair for
  // a later hit on the neighbour. A repeat of the last key stops here.
  if (!TryTarget(key) || type == DamageType::Transformed) return std::nullopt;
  std::vector<FenceLine> broken;
  for (const FenceLine& line : list)
    if (line.IsDamaged(lastKeyId)) broken.push_back(line);
  if (broken.empty()) return std::nullopt;
  // Copies are taken and the lines erased before any of them is broken, because breaking can call
  // back into this block's Destroy, which edits the same list.
  std::erase_if(list, [&](const FenceLine& line) { return line.IsDamaged(lastKeyId); });
  std::vector<Engine::Ref<TileController>> views;
  for (FenceLine& line : broken)
    if (Engine::Ref<TileController> view = line.TakeDamage(this)) views.push_back(view);
  // An empty vector still means that lines broke, unlike nullopt.
  return views;
}

std::vector<Engine::Ref<TileController>> FenceBlock::Destroy(const FenceLine* line) {
  std::vector<Engine::Ref<TileController>> views;
  std::vector<FenceLine> removed;
  const auto keep = std::remove_if(list.begin(), list.end(), [&](const FenceLine& l) { return !line || l == *line; });
  removed.assign(std::make_move_iterator(keep), std::make_move_iterator(list.end()));
  list.erase(keep, list.end());
  for (FenceLine& l : removed) {
    if (l.tile) views.push_back(l.tile);
    l.Destroy(this);
  }
  return views;
}

bool FenceBlock::Contains(const TileCoordinate* p1, const TileCoordinate* p2) const {
  for (const FenceLine& line : list) {
    if (line.Contains(p1, p2)) return true;
  }
  return false;
}

std::shared_ptr<FenceBlock> FenceBlock::CloneBlock() const {
  auto copy = std::make_shared<FenceBlock>(x(), y(), blockData);
  for (const FenceLine& line : list) copy->list.push_back(line.Clone());
  return copy;
}

// The lines are cloned one by one, but lastKeyId is not carried over to the copy.
std::unique_ptr<TileCoordinate> FenceBlock::Clone() const {
  auto copy = std::make_unique<FenceBlock>(x(), y(), blockData);
  for (const FenceLine& line : list) copy->list.push_back(line.Clone());
  return copy;
}

Json FenceBlock::GetJSON() const {
  Json obj = Json::object();
  obj["x"] = x();
  obj["y"] = y();
  Json pairs = Json::array();
  for (const FenceLine& line : list) {
    Json pair = Json::object();
    pair["item1"] = line.Item1.GetJSON();
    pair["item2"] = line.Item2.GetJSON();
    pairs.push_back(std::move(pair));
  }
  obj["pair"] = std::move(pairs);
  return obj;
}

// Null JSON gives no block and an absent pair array gives a block without lines, while a line
// lacking either end throws.
std::shared_ptr<FenceBlock> FenceBlock::Create(const Json& json) {
  if (json.is_null()) return nullptr;
  RequireObject(json, "fence cell");
  auto block = std::make_shared<FenceBlock>(JsonInt(json, "x", 0), JsonInt(json, "y", 0));
  if (const Json* pairs = JsonArray(json, "pair")) {
    for (const Json& pair : *pairs) {
      RequireObject(pair, "fence line");
      const Json* item1 = JsonMember(pair, "item1");
      const Json* item2 = JsonMember(pair, "item2");
      if (item1 == nullptr || item2 == nullptr) throw std::runtime_error("level JSON: a fence line lacks an end");
      block->list.emplace_back(*FenceNode::Create(*item1), *FenceNode::Create(*item2));
    }
  }
  return block;
}

int32_t FenceBlock::Marshal(ByteList& builder) const {
  int32_t written = TileCoordinate::Marshal(builder);
  written += blockData.Marshal(builder);
  // The count precedes the lines because Unmarshal needs it to know how many pairs of nodes
  // follow.
  PutInt16(builder, LinkedCount());
  written += 2;
  for (const FenceLine& line : list) {
    written += line.Item1.Marshal(builder);
    written += line.Item2.Marshal(builder);
  }
  return written;
}

// Returns the number of bytes consumed, not the end position. Fields are read in Marshal's order,
// and lines already in the list are dropped.
int32_t FenceBlock::Unmarshal(ByteSpan bytes, int32_t idx) {
  int32_t at = idx;
  at += TileCoordinate::Unmarshal(bytes, at);
  at += blockData.Unmarshal(bytes, at);
  const int32_t count = Int16At(bytes, at);
  at += 2;
  list.clear();
  for (int32_t i = 0; i < count; ++i) {
    FenceLine line;
    at += line.Item1.Unmarshal(bytes, at);
    at += line.Item2.Unmarshal(bytes, at);
    list.push_back(std::move(line));
  }
  return at - idx;
}

}  // namespace Harrowind::TQV::MatchThree
