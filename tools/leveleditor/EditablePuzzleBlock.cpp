/*
 * Keeps the pieces of one board cell and turns them into sprites, markers and debug labels. The
 * piece setters go through one drawing step that stores the piece, picks its sprite and rebuilds
 * the label of that layer; the middle, fore and cover setters add work of their own after it. The
 * group setters first store the shared group and then call the piece setters, with the group's own
 * piece on the cell that draws it and a stand-by piece elsewhere. Whether a layer is on is asked
 * of the level designer each time, not remembered here.
 */
#include "tools/leveleditor/EditablePuzzleBlock.h"

#include <exception>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/views/MatchThreeBlockConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "tools/leveleditor/EditorTiles.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV::LevelEditor {

namespace {

using MatchThree::MatchBlockHelper;

// Without a designer instance each layer counts as off, which leaves labels empty and gives new
// grid markers, except Exit, a blank sprite.
bool LayerOn(EBoardLayer layer) {
  const LevelDesigner* designer = LevelDesigner::Instance();
  return designer != nullptr && designer->IsLayerOn(layer);
}

// Switches the whole game object, so its children go with it; a display that is not set is
// ignored.
void Show(Engine::Component* display, bool shown) {
  if (display != nullptr) display->gameObject()->SetActive(shown);
}

PuzzlePiece RegularTile() { return PuzzlePiece(EBlockType::RegularTile, 0, EColorType::None, ETagType::None, 0, 0); }

}  // namespace

// The member-wise copy also takes the references to the source's markers, fence views, fence and
// groups. They are dropped because a later reset of the copy would otherwise destroy objects that
// belong to the source. Pieces and labels stay copied.
std::unique_ptr<Engine::Component> EditablePuzzleBlock::Clone() const {
  auto copy = std::make_unique<EditablePuzzleBlock>(*this);
  copy->gridTypes_.clear();
  copy->hiddenBlock_.reset();
  copy->middleBlock_.reset();
  copy->FenceBlock.reset();
  copy->fenceViews_.clear();
  return copy;
}

void EditablePuzzleBlock::Awake() {
  // The depth must be read before SetMiddlePiece below, which writes it back to the middle layer;
  // in the other order the layer would move to depth 0.
  if (midLayer) depthMid_ = midLayer->transform()->localPosition().z;
  if (backLayer) backLayer->sprite = BlankSprite;
  if (foreLayer) foreLayer->sprite = BlankSprite;
  SetMiddlePiece(RegularTile());
}

void EditablePuzzleBlock::SetID(int32_t x, int32_t y) {
  // Packs both coordinates into one number: cell (3, 7) gets 3007. The result is unique only while
  // y stays between 0 and 999.
  ID = x * 1000 + y;
  Position = {x, y};
  gameObject()->name = "Block_" + std::to_string(x) + "_" + std::to_string(y);
}

void EditablePuzzleBlock::SetSelected(bool value) {
  Show(selectedLayer.get(), value);
  selected_ = value;
}

// ---- drawing

void EditablePuzzleBlock::SetSprite(Engine::SpriteRenderer* display, const PuzzlePiece& piece) {
  if (display == nullptr || !setting) return;
  try {
    // The sprite for the piece's extra data wins; the lookup by size, colour, tag and number is
    // only the second choice. If both give nothing, the display keeps its present sprite and
    // colour.
    Levels::SpritePtr sprite = setting->GetSprite(piece.blockType, piece.extra);
    if (!sprite)
      sprite = setting->GetSprite(piece.blockType, piece.size, piece.colorType, piece.tagType, piece.number, true);
    if (!sprite) return;
    display->sprite = sprite;
    // White clears the tint of the piece drawn before. Only a coloured piece of a template block
    // is tinted again, from the colour map.
    display->color = Engine::Color::white();
    const Levels::BlockSetting* block = setting->GetBlockSetting(piece.blockType);
    if (piece.colorType != EColorType::None && block != nullptr && block->isTemplate && setting->BlockConfig) {
      const auto& colours = setting->BlockConfig->colorMap();
      if (const auto found = colours.find(piece.colorType); found != colours.end()) display->color = found->second;
    }
  } catch (const std::exception& error) {
    // A lookup that throws is logged and ends here, so the caller still gets to refresh the label.
    Engine::Debug::LogException(error);
  }
}

void EditablePuzzleBlock::Draw(EditorBlockLayer layer, Engine::SpriteRenderer* display, const PuzzlePiece& piece) {
  // Stored even when there is no display, and before the label refresh, which reads the piece back
  // from this array.
  pieces_[Index(layer)] = piece;
  if (piece.blockType == EBlockType::None) {
    if (display != nullptr) display->sprite = BlankSprite;
  } else {
    SetSprite(display, piece);
  }
  OnRefreshText(layer);
}

void EditablePuzzleBlock::SetHiddenPiece(const PuzzlePiece& piece) { Draw(EditorBlockLayer::Hidden, hiddenLayer.get(), piece); }
void EditablePuzzleBlock::SetBackPiece(const PuzzlePiece& piece) { Draw(EditorBlockLayer::Back, backLayer.get(), piece); }
void EditablePuzzleBlock::SetChildPiece(const PuzzlePiece& piece) { Draw(EditorBlockLayer::Child, childLayer.get(), piece); }

void EditablePuzzleBlock::SetMiddlePiece(const PuzzlePiece& piece) {
  Engine::SpriteRenderer* display = midLayer.get();
  // An earlier group piece may have shifted the display to its group's centre, so it goes back to
  // the cell's origin first.
  if (display != nullptr) display->transform()->SetLocalPosition({0.0f, 0.0f, depthMid_});
  Draw(EditorBlockLayer::Mid, display, piece);
  if (tagImage) {
    Levels::SpritePtr tag = setting ? setting->GetTagSprite(piece.blockType, piece.tagType) : nullptr;
    bool shown = tag != nullptr && LayerOn(EBoardLayer::BlockMiddle);
    // A sub-block takes the place of the tag: the second extra byte is the block type whose
    // sub-sprite is shown. Unlike a tag, it is shown even while the middle layer is off.
    if (piece.extra && (*piece.extra)[0] == static_cast<uint8_t>(EExtraType::SubBlock)) {
      tag = setting ? setting->GetSubSprite(static_cast<EBlockType>((*piece.extra)[1])) : nullptr;
      shown = tag != nullptr;
    }
    tagImage->sprite = tag;
    Show(tagImage.get(), shown);
  }
  const bool bar = EditorTiles::IsBarType(piece.blockType);
  if (underlay) {
    const Levels::BlockSetting* block = setting ? setting->GetBlockSetting(piece.blockType) : nullptr;
    // A bar stretches the underlay along its length from the side its tag names: number 3 gives a
    // size of 3 by 1. Other pieces reset it to a blank 1 by 1, or the stretch of an earlier bar
    // would remain.
    if (bar && block != nullptr && !block->extra.empty()) {
      underlay->sprite = block->extra.front();
      MatchBlockHelper::Resize(underlay->transform(), MatchBlockHelper::ToAnchor(piece.tagType),
                               {static_cast<float>(piece.number), 1.0f});
    } else {
      underlay->sprite = BlankSprite;
      MatchBlockHelper::Resize(underlay->transform(), MatchThree::Anchor::MiddleCenter, {1.0f, 1.0f});
    }
  }
  if (display != nullptr) {
    MatchBlockHelper::UpdateGroupCenterPsosition(display->gameObject(), piece, depthMid_, UnitScale);
    // Comes after the group centring so that a rightward bar ends with rotation 0 whatever that
    // call set.
    if (bar && piece.tagType == ETagType::Rightward) display->transform()->SetLocalRotation(0.0f);
  }
  // Called last, when piece, tag and underlay are already up to date. It also runs for changes
  // that arrive through SetMiddleBlock, Reset and Copy.
  if (onUpdateMidBlock) onUpdateMidBlock();
}

// Keeps the rule that a fore or cover piece never lies over an empty middle: the middle becomes a
// colourless regular tile and the event is logged. Setting an empty piece returns at once, which
// is why a reset can leave a hole.
void EditablePuzzleBlock::FallBack(const PuzzlePiece& top) {
  if (top.blockType == EBlockType::None || MiddlePiece().blockType != EBlockType::None) return;
  Engine::Debug::LogError(System::Format("fallback block '{0}'", System::Enum::ToString(top.blockType)));
  PuzzlePiece middle = MiddlePiece();
  middle.blockType = EBlockType::RegularTile;
  middle.colorType = EColorType::None;
  SetMiddlePiece(middle);
}

void EditablePuzzleBlock::SetForePiece(const PuzzlePiece& piece) {
  Draw(EditorBlockLayer::Top, foreLayer.get(), piece);
  FallBack(piece);
}

void EditablePuzzleBlock::SetCoverPiece(const PuzzlePiece& piece) {
  Draw(EditorBlockLayer::Cover, coverLayer.get(), piece);
  FallBack(piece);
}

// ---- groups

void EditablePuzzleBlock::SetHiddenBlock(const GroupPtr& group) {
  // Stored first, because the label built while drawing reads the group's reference count. Each
  // cell given the group keeps the reference, but only the one at the group's own coordinate draws
  // it.
  hiddenBlock_ = group;
  auto* origin = group ? dynamic_cast<MatchThree::BlockObjectPiece*>(group.get()) : nullptr;
  Engine::SpriteRenderer* display = hiddenLayer.get();
  if (origin != nullptr && origin->coordinate == Position && display != nullptr) {
    SetHiddenPiece(origin->blockData);
    if (origin->blockData.blockType != EBlockType::None) {
      const PuzzlePiece& piece = origin->blockData;
      // A path piece shows its shape.
      const bool shaped = piece.GetExtra(2) == static_cast<uint8_t>(EExtraValue::CustomShape);
      Levels::SpritePtr sprite = setting && shaped ? setting->GetSprite(piece.blockType, piece.extra) : nullptr;
      if (!sprite && setting) sprite = setting->GetSprite(piece, true);
      display->sprite = sprite;
      // Turned by its tag as the board turns it: the unturned piece runs leftward.
      MatchBlockHelper::UpdateGroupCenterPsosition(display->gameObject(), piece, display->transform()->localPosition().z, UnitScale);
    }
    return;
  }
  SetHiddenPiece(PuzzlePiece::BlankPiece());
  // Must follow the blank piece, since drawing that puts BlankSprite on the display.
  if (display != nullptr) display->sprite = nullptr;
}

// A cell that does not own the group hides its middle display and holds a regular tile, so its
// middle does not count as empty. A null group also leaves a regular tile, but a visible one.
void EditablePuzzleBlock::SetMiddleBlock(const GroupPtr& group) {
  middleBlock_ = group;
  const bool shown = !group || group->IsOwner();
  Show(midLayer.get(), shown);
  auto* origin = group ? dynamic_cast<MatchThree::BlockObjectPiece*>(group.get()) : nullptr;
  if (origin != nullptr && shown && midLayer) {
    SetMiddlePiece(origin->blockData);
  } else {
    SetMiddlePiece(RegularTile());
  }
}

void EditablePuzzleBlock::SetGroupBlock(const GroupPtr& group, EditorBlockLayer elayer) {
  if (elayer == EditorBlockLayer::None) {
    auto* piece = group ? dynamic_cast<MatchThree::BlockObjectPiece*>(group.get()) : nullptr;
    // With no layer given, the block type decides. Only the hidden and middle layers take groups;
    // for any other result the call does nothing.
    elayer = FindEditorBlockLayer(piece != nullptr ? piece->blockData.blockType : EBlockType::None);
  }
  if (elayer == EditorBlockLayer::Hidden) SetHiddenBlock(group);
  if (elayer == EditorBlockLayer::Mid) SetMiddleBlock(group);
}

EditorBlockLayer EditablePuzzleBlock::FindEditorBlockLayer(EBlockType blockType) {
  using Levels::PuzzleBlockSettings;
  // Pipes and other path pieces run under the middle, whatever layer their row names.
  if (EditorTiles::IsPathType(blockType)) return EditorBlockLayer::Hidden;
  // The first match wins, so a type that is both a mid and a hidden type goes to the middle. Child
  // and Cover are never returned.
  if (PuzzleBlockSettings::IsMidType(blockType)) return EditorBlockLayer::Mid;
  if (PuzzleBlockSettings::IsHiddenType(blockType)) return EditorBlockLayer::Hidden;
  if (PuzzleBlockSettings::IsBackType(blockType)) return EditorBlockLayer::Back;
  if (PuzzleBlockSettings::IsFrontType(blockType)) return EditorBlockLayer::Top;
  return EditorBlockLayer::None;
}

// ---- reset and copy

void EditablePuzzleBlock::Reset(EBlockType baseType, bool isKeepBack, bool isKeepHidden) {
  // The display may have been hidden as a non-owner cell of a group, so it is shown again. A tool
  // menu cell keeps its own scale and visibility.
  if (!isToolMenu && midLayer) {
    midLayer->transform()->SetLocalPosition({0.0f, 0.0f, depthMid_});
    midLayer->transform()->SetLocalScale(UnitScale);
    Show(midLayer.get(), true);
  }
  if (!isKeepBack) {
    SetBackPiece(PuzzlePiece::BlankPiece());
    if (backLayer) backLayer->color = Engine::Color::white();
  }
  // Set before the fore and cover layers. With base type None the middle stays empty, because the
  // blank pieces that follow do not trigger the fallback.
  SetMiddlePiece(PuzzlePiece(baseType, 0, EColorType::None, ETagType::None, 0, 0));
  SetForePiece(PuzzlePiece::BlankPiece());
  SetChildPiece(PuzzlePiece::BlankPiece());
  SetCoverPiece(PuzzlePiece::BlankPiece());
  if (FenceBlock) {
    FenceBlock->Destroy(nullptr);
    FenceBlock.reset();
  }
  ClearFenceViews();
  if (!isKeepHidden) {
    SetHiddenBlock(nullptr);
    if (hiddenLayer) hiddenLayer->color = Engine::Color::white();
  }
  // The reference is dropped directly: SetMiddleBlock(nullptr) would put a regular tile over the
  // base type just set and fill a hole.
  middleBlock_.reset();
  // Drawing an empty piece changes the sprite but not the tint, so the last piece's colour has to
  // be cleared here.
  for (auto* display : {foreLayer.get(), midLayer.get(), childLayer.get()})
    if (display != nullptr) display->color = Engine::Color::white();
  ResetGridTypes();
  IsHole = baseType == EBlockType::None;
}

void EditablePuzzleBlock::Copy(const EditablePuzzleBlock* src) {
  if (src == nullptr) return;
  // The middle is copied before the fore and cover pieces, so their fallback judges the new middle
  // and not the old one. Groups and the fence are not copied.
  SetBackPiece(src->BackPiece());
  SetMiddlePiece(src->MiddlePiece());
  SetForePiece(src->ForePiece());
  SetChildPiece(src->ChildPiece());
  SetCoverPiece(src->CoverPiece());
  SetHiddenPiece(src->HiddenPiece());
  ID = src->ID;
  Position = src->Position;
  for (int32_t t = 0; t < static_cast<int32_t>(EGridType::Count); ++t) {
    const auto type = static_cast<EGridType>(t);
    // Markers are matched type by type: missing ones are created as objects of this cell and
    // surplus ones destroyed, so the two cells share none.
    if (!src->IsGridType(type)) RemoveGridType(type);
    else AddGridType(type);
  }
}

// ---- fences

void EditablePuzzleBlock::PutFenceView(const MatchThree::FenceLine& line) {
  const PuzzlePiece& piece = line.Item1.piece;
  Engine::GameObject* view = Engine::GameObject::Create("Fence-" + line.Item1.ToString(), transform());
  auto* renderer = view->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = setting ? setting->GetSprite(piece, true) : nullptr;
  renderer->sortingOrder = 35;
  // A piece without a centre position is placed at the cell's origin. Otherwise the offset is
  // scaled like the sprite: 0.5 becomes 0.55.
  const Engine::Vector3 at = MatchBlockHelper::GetCenterPosition(piece, 0.0f).value_or(Engine::Vector3{});
  view->transform()->SetLocalPosition({at.x * UnitScale.x, at.y * UnitScale.y, 0.0f});
  view->transform()->SetLocalRotation(MatchBlockHelper::GetCenterRotation(piece));
  view->transform()->SetLocalScale(UnitScale);
  // Each call adds another view, so drawing the same line again needs ClearFenceViews first.
  fenceViews_.emplace_back(view);
}

void EditablePuzzleBlock::ClearFenceViews() {
  for (auto& view : fenceViews_)
    if (Engine::GameObject* object = view.get()) Engine::Object::Destroy(object);
  fenceViews_.clear();
}

// ---- grid markers

void EditablePuzzleBlock::AddGridType(EGridType type) {
  if (IsGridType(type)) return;
  Engine::Transform* parent = gridObject ? gridObject->transform() : transform();
  Engine::GameObject* marker = Engine::GameObject::Create("Grid_" + System::Enum::ToString(type), parent);
  marker->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* renderer = marker->AddComponent<Engine::SpriteRenderer>();
  renderer->sortingOrder = 40;
  // Exit shows its sprite even while the grid layer is off. The other types still get a marker
  // then, but a blank one, so IsGridType answers the same in both cases.
  const bool hiddenWhenOff = type != EGridType::Exit;
  const auto index = static_cast<size_t>(type);
  if (hiddenWhenOff && !LayerOn(EBoardLayer::Grid)) {
    renderer->sprite = BlankSprite;
  } else if (setting && index < setting->GridSprites.size() && setting->GridSprites[index]) {
    renderer->sprite = setting->GridSprites[index];
  } else {
    renderer->sprite = BlankSprite;
  }
  gridTypes_[type] = marker;
}

void EditablePuzzleBlock::RemoveGridType(EGridType type) {
  const auto found = gridTypes_.find(type);
  if (found == gridTypes_.end()) return;
  // The object may be gone already, so it is checked first. The entry is erased last because that
  // ends the iterator.
  if (Engine::GameObject* marker = found->second.get()) Engine::Object::Destroy(marker);
  gridTypes_.erase(found);
}

void EditablePuzzleBlock::ToggleGrid(EGridType type) {
  if (IsGridType(type)) RemoveGridType(type);
  else AddGridType(type);
}

void EditablePuzzleBlock::ResetGridTypes() {
  for (auto& [type, marker] : gridTypes_)
    if (Engine::GameObject* object = marker.get()) Engine::Object::Destroy(object);
  gridTypes_.clear();
}

void EditablePuzzleBlock::ToggleLayer(EBoardLayer layer, bool flag) {
  switch (layer) {
    case EBoardLayer::Grid:
      for (auto& [type, marker] : gridTypes_)
        if (Engine::GameObject* object = marker.get()) object->SetActive(flag);
      break;
    case EBoardLayer::BlockHidden: Show(hiddenLayer.get(), flag); break;
    case EBoardLayer::BlockBack: Show(backLayer.get(), flag); break;
    // The tag and the child piece have no switch of their own and follow the middle layer, as the
    // child label does.
    case EBoardLayer::BlockMiddle:
      Show(midLayer.get(), flag);
      Show(tagImage.get(), flag);
      Show(childLayer.get(), flag);
      break;
    case EBoardLayer::BlockFront: Show(foreLayer.get(), flag); break;
    case EBoardLayer::BlockCover: Show(coverLayer.get(), flag); break;
  }
}

// ---- labels

std::string EditablePuzzleBlock::LabelFor(EditorBlockLayer layer) const {
  const PuzzlePiece& piece = pieces_[Index(layer)];
  EBoardLayer board = EBoardLayer::BlockMiddle;
  std::string format;
  // The bracket shows the piece's number, except for the two layers that can hold groups: there it
  // is the group's reference count. Without a group the middle shows nothing and the hidden layer
  // 0.
  std::string count = std::to_string(piece.number);
  switch (layer) {
    case EditorBlockLayer::Mid:
      format = "M| {0}({1})";
      count = middleBlock_ ? std::to_string(middleBlock_->ReferCount()) : std::string();
      break;
    case EditorBlockLayer::Back: format = "B| {0}({1})"; board = EBoardLayer::BlockBack; break;
    case EditorBlockLayer::Top: format = "T| {0}({1})"; board = EBoardLayer::BlockFront; break;
    case EditorBlockLayer::Hidden:
      format = "H| {0}({1})";
      board = EBoardLayer::BlockHidden;
      count = std::to_string(hiddenBlock_ ? hiddenBlock_->ReferCount() : 0);
      break;
    case EditorBlockLayer::Child: format = "C| {0}({1})"; break;
    case EditorBlockLayer::Cover: format = "R| {0}({1})"; board = EBoardLayer::BlockCover; break;
    default: return {};
  }
  if (piece.blockType == EBlockType::None || !LayerOn(board)) return {};
  std::string text = System::Format(format, System::Enum::ToString(piece.blockType), count);
  // Cut to 14 characters: "M| RegularTile()" has 16 and loses its brackets, while "T| Ice(1)" fits
  // whole.
  if (text.size() > MaxLabel) text.resize(MaxLabel);
  return text;
}

void EditablePuzzleBlock::SetLabel(EditorBlockLayer layer, std::string text) { labels_[Index(layer)] = std::move(text); }

void EditablePuzzleBlock::OnRefreshText(EditorBlockLayer target) {
  // The panel follows the debug menu, but the labels are rebuilt even while it is hidden.
  if (textPanel) textPanel->SetActive(LevelDesigner::IsDebugMenu());
  for (int32_t l = 0; l < static_cast<int32_t>(EditorBlockLayer::Count); ++l) {
    const auto layer = static_cast<EditorBlockLayer>(l);
    if (target == EditorBlockLayer::None || target == layer) SetLabel(layer, LabelFor(layer));
  }
}

// Lasts only until the next refresh, which builds the texts again from the stored pieces.
void EditablePuzzleBlock::CleanAllText() { labels_.fill(std::string()); }

}  // namespace Harrowind::TQV::LevelEditor
