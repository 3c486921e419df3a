#pragma once
// The block library: one slot (a toggle) per placeable block and colour, from the editor's block
// list; the chosen slot is the one toggle of the shared group that is on. It counts the blocks on
// the board for every slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/catalogue/LevelDesignerSetting.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/system/Event.h"
#include "tools/leveleditor/EditorEnums.h"

namespace Harrowind::TQV::MatchThree {
class BlockObject;
class GroupBlockObject;
}

namespace Harrowind::TQV::LevelEditor {

class EditablePuzzleBlock;
class PathTool;

// A toggle that holds a piece.
class BaseToggleBlock : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Toggle> toggle;
  MatchThree::PuzzlePiece piece;
  EExtraType eExType = EExtraType::None;
  EBlockType eExValue = EBlockType::None;
  EBlockType eType() const { return piece.blockType; }
  EColorType eColor() const { return piece.colorType; }
};

class BlockSlot : public BaseToggleBlock {
 public:
  // The slot template's parts.
  Engine::Ref<Engine::Image> icon, tag, paint;
  Engine::Ref<Engine::Text> label, number;
  Engine::Ref<Engine::GameObject> layerObject;
  std::function<void(BlockSlot*)> onClickHandler;
  const Levels::BlockSetting* blockSetting = nullptr;
  Levels::LevelDesignerSetting::BlockInfo Info;
  ETagType tagType = ETagType::None;
  bool isGroupType = false;

  MatchThree::Vector2Int size() const { return piece.size; }
  int32_t level() const { return piece.number; }
  std::string Label() const;
  void SetLabel(const std::string& text);
  int32_t Counter() const;
  void SetCounter(int32_t value);

  virtual void OnPointerClick();
  virtual void Create(Engine::ToggleGroup* group, const Levels::LevelDesignerSetting::BlockInfo& info, EColorType color,
                      const Levels::PuzzleBlockSettings& catalogue);
  virtual void OnDragStart(EditablePuzzleBlock* /*cell*/) {}
  virtual void OnDragChanged(EditablePuzzleBlock* /*cell*/) {}
  virtual void OnDragEnd() {}
  virtual TryPutType TryPutBlock(const std::shared_ptr<MatchThree::GroupBlockObject>& /*group*/) { return TryPutType::None; }
  // The slot as a path tool, or null for a plain slot.
  virtual PathTool* AsPathTool() { return nullptr; }
  EditorBlockLayer GetBlockLayer() const;
  void Copy(const BlockSlot& slot);
};

class BlockLibraryWindow : public Engine::MonoBehaviour {
 public:
  // Where a slot template of a block type is found: this prefix and the type's name, else "Common".
  static constexpr const char* SlotTemplatePrefix = "LevelEditor/Slot/";

  // Set by the scene.
  Engine::Ref<EditablePuzzleBlock> editablePuzzleBlock;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Transform> defaultBlocks;
  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  const Levels::LevelDesignerSetting* setting = nullptr;

  System::Event<BlockSlot*> onSelected;
  std::vector<Engine::Ref<BlockSlot>> blockSlots;
  std::function<void()> OnStart;

  static BlockLibraryWindow* Instance();

  int32_t SlotCount() const { return static_cast<int32_t>(blockSlots.size()); }
  BlockSlot* Selected() const;
  void SelectBlock(int32_t index);
  void OnClickBlockSlot(BlockSlot* slot);
  void OnSelectedBlock(bool isSelected);
  void CountBlocks(const std::vector<EditablePuzzleBlock*>& cells);
  // Builds the slots (the window's start).
  void Build();

 protected:
  void Awake() override;
  void Start() override { Build(); }
  void OnDestroy() override;
};

}  // namespace Harrowind::TQV::LevelEditor
