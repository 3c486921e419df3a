#pragma once
// One cell of the level editor's board: the six layer pieces of its cell, the multi-cell groups
// that reach into it, its grid markers, its fence and its debug labels, each layer drawn with the
// catalogue's sprite. It keeps no level rules beyond the fallback to a regular tile, the hole flag
// and which cell of a group draws the group.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/cells/FenceBlock.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "tools/leveleditor/EditorEnums.h"

namespace Harrowind::TQV::MatchThree {
class BlockObject;
}

namespace Harrowind::TQV::LevelEditor {

using MatchThree::PuzzlePiece;
using GroupPtr = std::shared_ptr<MatchThree::BlockObject>;

class EditablePuzzleBlock : public Engine::MonoBehaviour {
 public:
  static constexpr size_t MaxLabel = 14;
  static constexpr Engine::Vector3 UnitScale{1.1f, 1.1f, 1.0f};

  // Set by the cell template.
  Engine::Ref<Engine::SpriteRenderer> hiddenLayer, backLayer, midLayer, foreLayer, childLayer, coverLayer;
  Engine::Ref<Engine::SpriteRenderer> underlay, fenceLayer, tagImage, selectedLayer;
  Engine::Ref<Engine::GameObject> textPanel, gridObject;
  std::shared_ptr<const Engine::Sprite> BlankSprite;
  std::shared_ptr<const Levels::PuzzleBlockSettings> setting;
  std::function<void()> onUpdateMidBlock;
  bool isToolMenu = false;

  int32_t ID = 0;
  MatchThree::Vector2Int Position;
  bool IsHole = false;

  void SetID(int32_t x, int32_t y);

  const PuzzlePiece& HiddenPiece() const { return pieces_[Index(EditorBlockLayer::Hidden)]; }
  const PuzzlePiece& BackPiece() const { return pieces_[Index(EditorBlockLayer::Back)]; }
  const PuzzlePiece& MiddlePiece() const { return pieces_[Index(EditorBlockLayer::Mid)]; }
  const PuzzlePiece& ForePiece() const { return pieces_[Index(EditorBlockLayer::Top)]; }
  const PuzzlePiece& ChildPiece() const { return pieces_[Index(EditorBlockLayer::Child)]; }
  const PuzzlePiece& CoverPiece() const { return pieces_[Index(EditorBlockLayer::Cover)]; }
  void SetHiddenPiece(const PuzzlePiece& piece);
  void SetBackPiece(const PuzzlePiece& piece);
  void SetMiddlePiece(const PuzzlePiece& piece);
  void SetForePiece(const PuzzlePiece& piece);
  void SetChildPiece(const PuzzlePiece& piece);
  void SetCoverPiece(const PuzzlePiece& piece);

  const GroupPtr& HiddenBlock() const { return hiddenBlock_; }
  const GroupPtr& MiddleBlock() const { return middleBlock_; }
  void SetHiddenBlock(const GroupPtr& group);
  void SetMiddleBlock(const GroupPtr& group);
  void SetGroupBlock(const GroupPtr& group, EditorBlockLayer elayer);
  // The middle-group reference without the middle update (a reset's step).
  void ForgetMiddleBlock() { middleBlock_.reset(); }

  std::shared_ptr<MatchThree::FenceBlock> FenceBlock;
  // Draws a fence line that starts on this cell, on the edge its piece's tag names.
  void PutFenceView(const MatchThree::FenceLine& line);
  void ClearFenceViews();

  bool Selected() const { return selected_; }
  void SetSelected(bool value);

  const std::string& BackText() const { return labels_[Index(EditorBlockLayer::Back)]; }
  const std::string& MiddleText() const { return labels_[Index(EditorBlockLayer::Mid)]; }
  const std::string& ForeText() const { return labels_[Index(EditorBlockLayer::Top)]; }
  const std::string& HiddenText() const { return labels_[Index(EditorBlockLayer::Hidden)]; }
  const std::string& ChildText() const { return labels_[Index(EditorBlockLayer::Child)]; }
  const std::string& CoverText() const { return labels_[Index(EditorBlockLayer::Cover)]; }

  void Reset(EBlockType baseType, bool isKeepBack, bool isKeepHidden);
  void PunchHole() { Reset(EBlockType::None, false, false); }
  void Copy(const EditablePuzzleBlock* src);

  void AddGridType(EGridType type);
  void RemoveGridType(EGridType type);
  void ToggleGrid(EGridType type);
  bool IsGridType(EGridType type) const { return gridTypes_.count(type) != 0; }
  void ResetGridTypes();
  bool IsPuzzleWellTile() const { return !IsGridType(EGridType::Wall) && !IsGridType(EGridType::Gap); }
  const std::map<EGridType, Engine::Ref<Engine::GameObject>>& GridTypes() const { return gridTypes_; }

  void ToggleLayer(EBoardLayer layer, bool flag);
  // One label, or all six for EditorBlockLayer::None.
  void OnRefreshText(EditorBlockLayer target = EditorBlockLayer::None);
  void CleanAllText();

  static EditorBlockLayer FindEditorBlockLayer(EBlockType blockType);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;

 private:
  static size_t Index(EditorBlockLayer layer) { return static_cast<size_t>(layer); }
  void Draw(EditorBlockLayer layer, Engine::SpriteRenderer* display, const PuzzlePiece& piece);
  void SetSprite(Engine::SpriteRenderer* display, const PuzzlePiece& piece);
  void FallBack(const PuzzlePiece& top);
  void SetLabel(EditorBlockLayer layer, std::string text);
  std::string LabelFor(EditorBlockLayer layer) const;

  std::array<PuzzlePiece, 6> pieces_;
  std::array<std::string, 6> labels_;
  GroupPtr hiddenBlock_, middleBlock_;
  std::map<EGridType, Engine::Ref<Engine::GameObject>> gridTypes_;
  std::vector<Engine::Ref<Engine::GameObject>> fenceViews_;
  bool selected_ = false;
  float depthMid_ = 0.0f;
};

}  // namespace Harrowind::TQV::LevelEditor
