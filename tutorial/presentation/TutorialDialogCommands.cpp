// The step executor's own commands and their dispatcher: they fill the current step's highlight
// lists from the live board before it shows, blink the clones, change the dialog type, block
// input, switch the skip button and ask the level-start popup to light its boosters.
#include <algorithm>
#include <exception>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConvertHelper.h"
#include "foundation/data/Facade.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/TilemapController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/LayerMask.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/String.h"
#include "platform/tween/Shortcuts.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/LevelPlayPort.h"
#include "tutorial/data/Consts.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialTriggerDispatcher.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialHighligher.h"
#include "tutorial/presentation/TutorialSF.h"
#include "ui/level/start/LevelStartPopup.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV {
namespace {

using Parts = std::vector<std::string>;
using MatchThree::MatchBlockHelper;

// The cell key used by the highlight and movable lists: x first, then y, so column 3 of row 5
// becomes "3.5".
std::string CellText(int32_t x, int32_t y) { return std::to_string(x) + "." + std::to_string(y); }

// Asked again by each command when it runs, because the handlers are registered once while the
// board can be missing or different later. Callers must check for null before using it.
MatchThree::MatchThreeBoard* Board() { return Ports::LevelPlay().Board(); }

// The cells of the board where the test holds, column by column.
template <typename Test>
std::vector<std::string> Cells(const MatchThree::MatchThreeBoard& board, Test test) {
  std::vector<std::string> cells;
  // The outer loop walks y, so keys come out row by row: on a board 3 wide the list starts 0.0,
  // 1.0, 2.0 and then 0.1. A board with a zero dimension gives an empty list.
  for (int32_t y = 0; y < board.gridY; ++y)
    for (int32_t x = 0; x < board.gridX; ++x)
      if (test(x, y)) cells.push_back(CellText(x, y));
  return cells;
}

// A block object can exist in a slot while its type is None, so a null check alone does not prove
// that the layer is filled.
bool Present(EBlockType type) { return type != EBlockType::None; }

// Mid-layer blocks whose type passes the test.
template <typename Test>
std::vector<std::string> MidCells(const MatchThree::MatchThreeBoard& board, Test test) {
  // The test gets the whole block rather than its type, since a mid-layer block also carries the
  // back and fore types of its cell. Cells without a block are left out before the test runs.
  return Cells(board, [&](int32_t x, int32_t y) {
    const MatchThree::MatchThreeBlock* block = board.GetBlock(x, y);
    return block != nullptr && test(*block);
  });
}

// Lists a hidden object by the cell whose linked part reports itself as owner. Its other cells are
// passed over, so one object spread over several cells is not listed once for each of them.
std::vector<std::string> HiddenOwners(const MatchThree::MatchThreeBoard& board, const std::function<bool(EBlockType)>& test) {
  return Cells(board, [&](int32_t x, int32_t y) {
    const MatchThree::BlockObjectLinked* hidden = board.GetHiddenBlock(x, y);
    return hidden != nullptr && hidden->IsOwner() && test(hidden->blockType());
  });
}

// Serves two layers with one scan: cover true reads the cover block of each cell, false reads the
// child block. None is filtered out here, so the test need not handle it.
std::vector<std::string> LayerBlocks(const MatchThree::MatchThreeBoard& board, bool cover, const std::function<bool(EBlockType)>& test) {
  return Cells(board, [&](int32_t x, int32_t y) {
    const MatchThree::MatchBaseBlock* block = cover ? board.GetCoverBlock(x, y) : board.GetChildBlock(x, y);
    return block != nullptr && Present(block->blockType()) && test(block->blockType());
  });
}

// The blink's targets as they are at this moment.
std::vector<Engine::GameObject*> BlinkTargets(TutorialDialog& dialog, bool grids) {
  // With grids, the targets are the clones kept by the current step; otherwise they are the
  // highlighter's clones. Empty references are dropped, and without a highlighter the list is
  // empty, so a blink then just passes its time.
  std::vector<Engine::GameObject*> targets;
  if (grids) {
    for (const auto& [source, clone] : dialog.currentStep.clonedGameObjects)
      if (clone) targets.push_back(clone.get());
  } else if (dialog.highlighter) {
    for (const auto& [source, record] : dialog.highlighter->clonedGameObjects)
      if (record.clone) targets.push_back(record.clone.get());
  }
  return targets;
}

// Each blink is 0.25 s of waiting, hiding, another 0.25 s and showing, so the default count of 5
// takes about 2.5 s after the initial wait. It ends on the showing half, which leaves the targets
// visible.
Engine::Routine Blink(TutorialDialog* dialog, bool grids, float wait, int32_t count) {
  if (wait > 0) co_await Engine::Wait::Seconds(wait);
  for (int32_t i = 0; i < count; ++i) {
    co_await Engine::Wait::Seconds(0.25f);
    // The targets are collected afresh for each half of the blink. The routine is suspended in
    // between, and clones may be added or removed meanwhile, so raw pointers must not be kept
    // across a co_await.
    for (Engine::GameObject* target : BlinkTargets(*dialog, grids)) {
      // Animators are disabled before the object is hidden, including those on inactive children,
      // so they do not drive the clone during the blink. The showing half turns on the object
      // alone and leaves them disabled.
      for (Engine::Animator* animator : target->GetComponentsInChildren<Engine::Animator>(true)) animator->SetEnabled(false);
      target->SetActive(false);
    }
    co_await Engine::Wait::Seconds(0.25f);
    for (Engine::GameObject* target : BlinkTargets(*dialog, grids)) target->SetActive(true);
  }
}

Engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
  co_await Engine::Wait::Seconds(seconds);
  if (action) action();
}

}  // namespace

// Runs a step's command strings in list order. Each is split at "|" into a name and its arguments:
// "cmd_blink|highlightGrids|1|3" reaches the handler as four parts, with the name at index 0.
// Empty entries are skipped, and a command nobody knows is logged without stopping the rest.
bool TutorialDialog::ActionDispatcher(const std::vector<std::string>& commands) {
  bool handled = false;
  for (const std::string& entry : commands) {
    if (entry.empty()) continue;
    const Parts parts = System::String::Split(entry, "|");
    // The game-action table is tried first for every entry, and its result does not stop the
    // lookup below. A name present in both tables therefore runs both actions, the dialog's own
    // one second.
    const bool known = TutorialEventDispatcher::DispatchActionCommand(parts);
    const auto own = mapActionDispatcher.find(parts[0]);
    if (own != mapActionDispatcher.end()) {
      Engine::Debug::Log("[ Tutorial ] ActionDispatcher - " + parts[0]);
      own->second(parts);
      handled = true;
    } else if (known) {
      handled = true;
    } else {
      Engine::Debug::LogWarning("[ Tutorial ] ActionDispatcher - unknown command " + parts[0]);
    }
  }
  // True as soon as one entry was handled, even if others were unknown; false for an empty list.
  return handled;
}

void TutorialDialog::MergeHighlightTiles(EBlockLayer layer, const std::vector<std::string>& cells) {
  // Hidden cells are kept on the running step itself, not in the step's data record, so they take
  // a separate path and need a valid step.
  if (layer == EBlockLayer::Hidden) {
    if (IsValid()) currentStep.highLightsHidden.insert(currentStep.highLightsHidden.end(), cells.begin(), cells.end());
    return;
  }
  TutorialData::Data* data = EditCurrentStep();
  if (data == nullptr) return;
  std::vector<std::string>* own = nullptr;
  switch (layer) {
    case EBlockLayer::Back: own = &data->highlightBackTiles; break;
    case EBlockLayer::Mid: own = &data->highlightTiles; break;
    case EBlockLayer::Top: own = &data->highlightForegroundTiles; break;
    case EBlockLayer::Child: own = &data->highlightChildTiles; break;
    case EBlockLayer::Cover: own = &data->highlightCoverTiles; break;
    default: return;
  }
  // Appends without removing duplicates, so merging the same cell twice lists it twice. For Back
  // and Top the result also replaces the main list: with back cells 2.2 and main cells 1.1,
  // merging 3.3 into Back leaves both lists as 2.2, 3.3, and 1.1 is gone.
  std::vector<std::string> merged = *own;
  merged.insert(merged.end(), cells.begin(), cells.end());
  *own = merged;
  // Back, Mid and Top share the main list: after a merge it holds that layer's cells.
  if (layer == EBlockLayer::Back || layer == EBlockLayer::Top) data->highlightTiles = merged;
}

// Fills the name-to-handler map; registering again replaces the entries. Handlers look up the
// board and the current step at run time, and return quietly when what they need is absent. In
// each, parts[0] is the command name and arguments start at index 1.
void TutorialDialog::RegisterOwnCommands() {
  mapActionDispatcher["cmd_blink"] = [this](const Parts& parts) {
    const bool grids = parts.size() > 1 && parts[1] == "highlightGrids";
    const float wait = parts.size() >= 3 ? ConvertHelper::ToFloat32(parts[2]) : 0.0f;
    // Arguments are positional: target, wait, count. Giving a count means giving the wait too; a
    // bare "cmd_blink" blinks the highlighter's clones five times at once.
    const int32_t count = parts.size() >= 4 ? ConvertHelper::ToInt32(parts[3]) : 5;
    if (count > 0 || wait > 0) StartRoutine(Blink(this, grids, wait, count));
  };
  mapActionDispatcher["cmd_set_movableTilesAllBlocks"] = [this](const Parts&) {
    MatchThree::MatchThreeBoard* board = Board();
    TutorialData::Data* data = EditCurrentStep();
    if (board == nullptr || data == nullptr) return;
    // Replaces the movable list instead of adding to it. A cell qualifies when any of its three
    // types, back, own or fore, is present.
    data->movableTiles = MidCells(*board, [](const MatchThree::MatchThreeBlock& b) {
      return Present(b.BackType()) || Present(b.blockType()) || Present(b.ForeType());
    });
  };
  mapActionDispatcher["cmd_set_highlightAllBlocks"] = [this](const Parts&) {
    MatchThree::MatchThreeBoard* board = Board();
    TutorialData::Data* data = EditCurrentStep();
    if (board == nullptr || data == nullptr) return;
    // The two lists are kept disjoint: a cell with a back type goes to the back list, and the main
    // list takes the remaining filled cells. They are assigned directly because a Back merge would
    // overwrite the main list with the back cells.
    data->highlightBackTiles = MidCells(*board, [](const MatchThree::MatchThreeBlock& b) { return Present(b.BackType()); });
    data->highlightTiles = MidCells(*board, [](const MatchThree::MatchThreeBlock& b) {
      return !Present(b.BackType()) && (Present(b.blockType()) || Present(b.ForeType()));
    });
  };
  mapActionDispatcher["cmd_set_highlightAllBombs"] = [this](const Parts&) {
    MatchThree::MatchThreeBoard* board = Board();
    if (board == nullptr || !IsValid()) return;
    MergeHighlightTiles(EBlockLayer::Mid,
                        MidCells(*board, [](const MatchThree::MatchThreeBlock& b) { return MatchBlockHelper::IsBombTile(b.blockType()); }));
    if (highlighter) highlighter->Pulse(100);
  };
  mapActionDispatcher["cmd_set_highlightLayer"] = [this](const Parts& parts) {
    MatchThree::MatchThreeBoard* board = Board();
    EBlockLayer layer{};
    if (board == nullptr || parts.size() < 2 || !System::Enum::TryParse(parts[1], layer)) return;
    // Adapts a plain type predicate to the block test that MidCells expects, applying it to the
    // block's own type.
    const auto mid = [&](bool (*test)(EBlockType)) {
      return MidCells(*board, [test](const MatchThree::MatchThreeBlock& b) { return test(b.blockType()); });
    };
    switch (layer) {
      case EBlockLayer::Hidden: MergeHighlightTiles(layer, HiddenOwners(*board, MatchBlockHelper::IsHiddenType)); break;
      case EBlockLayer::Back: MergeHighlightTiles(layer, mid(MatchBlockHelper::IsBackType)); break;
      case EBlockLayer::Mid: MergeHighlightTiles(layer, mid(MatchBlockHelper::IsMidType)); break;
      case EBlockLayer::Top: MergeHighlightTiles(layer, mid(MatchBlockHelper::IsFrontType)); break;
      case EBlockLayer::Child: MergeHighlightTiles(layer, LayerBlocks(*board, false, MatchBlockHelper::IsChildType)); break;
      case EBlockLayer::Cover: MergeHighlightTiles(layer, LayerBlocks(*board, true, MatchBlockHelper::IsCoverType)); break;
      default: break;
    }
  };
  mapActionDispatcher["cmd_set_highlightTiles"] = [this](const Parts& parts) {
    MatchThree::MatchThreeBoard* board = Board();
    EBlockType type{};
    if (board == nullptr || parts.size() < 2 || !System::Enum::TryParse(parts[1], type)) return;
    // The optional third part names the list that receives the cells, in any letter case. Any
    // other word leaves None, and the type's own layer decides.
    EBlockLayer word = EBlockLayer::None;
    if (parts.size() >= 3) {
      const std::string lower = System::String::ToLowerInvariant(parts[2]);
      if (lower == "mid") word = EBlockLayer::Mid;
      if (lower == "top") word = EBlockLayer::Top;
      if (lower == "back") word = EBlockLayer::Back;
      if (lower == "cover") word = EBlockLayer::Cover;
      if (lower == "child") word = EBlockLayer::Child;
    }
    const auto same = [type](EBlockType t) { return t == type; };
    std::vector<std::string> cells;
    EBlockLayer own = EBlockLayer::None;
    // The type's family decides which layer is searched, and the first family that matches wins. A
    // type that belongs to none ends the command with nothing changed.
    if (MatchBlockHelper::IsHiddenType(type)) {
      cells = HiddenOwners(*board, same), own = EBlockLayer::Hidden;
    } else if (MatchBlockHelper::IsMidType(type)) {
      cells = MidCells(*board, [type](const MatchThree::MatchThreeBlock& b) { return b.blockType() == type; }), own = EBlockLayer::Mid;
    } else if (MatchBlockHelper::IsBackType(type)) {
      cells = MidCells(*board, [type](const MatchThree::MatchThreeBlock& b) { return b.BackType() == type; }), own = EBlockLayer::Back;
    } else if (MatchBlockHelper::IsFrontType(type)) {
      cells = MidCells(*board, [type](const MatchThree::MatchThreeBlock& b) { return b.ForeType() == type; }), own = EBlockLayer::Top;
    } else if (MatchBlockHelper::IsCoverType(type)) {
      cells = LayerBlocks(*board, true, same), own = EBlockLayer::Cover;
    } else if (MatchBlockHelper::IsChildType(type)) {
      cells = LayerBlocks(*board, false, same), own = EBlockLayer::Child;
    } else {
      return;
    }
    // The word changes the destination, not the search: a mid type given with "top" is still
    // looked up among the blocks' own types, but its cells land in the foreground list and,
    // through the merge, in the main list.
    MergeHighlightTiles(word != EBlockLayer::None ? word : own, cells);
  };
  mapActionDispatcher["cmd_set_highlightGrids"] = [this](const Parts& parts) {
    MatchThree::MatchThreeBoard* board = Board();
    if (board == nullptr || !IsValid()) return;
    // The loop also visits the command name, which is dropped like any other part that does not
    // parse as a grid type. Several grid types can be given in one command, and their objects are
    // added to those already highlighted.
    for (const std::string& part : parts) {
      EGridType grid{};
      if (!System::Enum::TryParse(part, grid) || grid == EGridType::Count) continue;
      for (Engine::GameObject* object : board->GetGridGameObjects(grid))
        if (object != nullptr) currentStep.highLights.emplace_back(object);
    }
  };
  mapActionDispatcher["cmd_set_highlightUI"] = [this](const Parts& parts) {
    TutorialData::Data* data = EditCurrentStep();
    if (data == nullptr || parts.size() < 2) return;
    const Parts pieces = System::String::Split(parts[1], ".");
    // Without a dot in the first argument, the arguments are plain UI keys:
    // "cmd_set_highlightUI|A|B" replaces the list with A and B. With a dot, that argument is read
    // as a source for the key and later ones are ignored.
    if (pieces.size() < 2) {
      std::vector<std::string> keys;
      for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] != parts[0]) keys.push_back(parts[i]);
      data->highlightUI = keys;
      return;
    }
    TutorialTriggerType type{};
    if (pieces[0] != "TriggerType" || !System::Enum::TryParse(pieces[1], type) || type != TutorialTriggerType::stickerReward) return;
    const std::any saved = TutorialTriggerDispatcher::GetSavedParam(type);
    // The pointer form of any_cast gives null instead of throwing when the saved parameter is
    // absent or not a string. The pointer refers into the local copy, so that copy must outlive
    // its use.
    const std::string* collection = std::any_cast<std::string>(&saved);
    const std::string key = collection != nullptr ? *collection : std::string();
    data->highlightUI = {"B_" + key};
    // Goes back through the dispatcher so that the dialog type is changed by the same handler a
    // step's command would use.
    if (key == "col_001_Amusement") ActionDispatcher({"cmd_set_dialog_type|DialogType.instructionTop"});
  };
  mapActionDispatcher["cmd_set_object_layer"] = [this](const Parts& parts) {
    if (!IsValid() || parts.size() < 2) return;
    const Parts pieces = System::String::Split(parts[1], ".");
    MatchThree::MatchThreeBoard* board = Board();
    // Acts on an argument of the form "TileMap.<layer name>" and on nothing else. The layer is
    // then set on the tile map's object and everything below it.
    if (pieces.size() < 2 || pieces[0] != "TileMap" || board == nullptr || !board->tileMap) return;
    Utilities::Facade::SetLayerRecursively(board->tileMap->gameObject(), Engine::LayerMask::NameToLayer(pieces[1]));
  };
  mapActionDispatcher["cmd_set_dialog_type"] = [this](const Parts& parts) {
    TutorialData::Data* data = EditCurrentStep();
    if (data == nullptr || parts.size() < 2) return;
    const Parts pieces = System::String::Split(parts[1], ".");
    TutorialData::DialogType type{};
    if (pieces.size() < 2 || pieces[0] != "DialogType" || !System::Enum::TryParse(pieces[1], type, true)) return;
    // Stored as a number, the same kind of key the dialog handler map uses. It changes the step's
    // record, so it has to run before the step is shown to affect which dialog appears.
    data->dialogType = static_cast<int32_t>(type);
  };
  mapActionDispatcher["cmd_block_input"] = [this](const Parts& parts) {
    // Holds a moment, not a duration: at time 12, "cmd_block_input|3" stores 15. A later command
    // overwrites it, so it can shorten a block as well as extend it.
    timeBlockState = Engine::Time::time() + (parts.size() > 1 ? ConvertHelper::ToFloat32(parts[1]) : 0.0f);
  };
  mapActionDispatcher["cmd_show_autoskip"] = [this](const Parts& parts) { ShowAutoSkip(parts); };
  // Publishes a message instead of calling the popup, so this code needs no reference to it.
  mapActionDispatcher["cmd_highlight_prebooster"] = [](const Parts&) {
    Rx::MessageBroker::Default().Publish(LevelStartPopup::HighlightBoosters{});
  };
}

// Mode 1 shows the skip button and makes a tap open the skip popup, mode 0 shows it briefly and
// then sends it away, and any other number hides it. It is the button's parent that is shown,
// moved or hidden.
void TutorialDialog::ShowAutoSkip(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return;
  int32_t mode = 0;
  try {
    size_t used = 0;
    mode = std::stoi(parts[1], &used);
    // stoi stops at the first character it cannot read, so "1x" would pass as 1 without this
    // check. Text that is no number, or is out of range, throws and ends the command as well.
    if (used != parts[1].size()) return;
  } catch (const std::exception&) {
    return;
  }
  TutorialSF* overlay = TutorialSF::Instance();
  Engine::Button* button = overlay != nullptr ? overlay->skipAllButton.get() : nullptr;
  Engine::Transform* parentTransform = button != nullptr ? button->transform()->parent() : nullptr;
  if (parentTransform == nullptr) return;
  Engine::Ref<Engine::GameObject> holder = parentTransform->gameObject();
  if (mode == 1) {
    auto args = std::make_shared<ArgBundle>();
    // The popup reports the choice through these named listeners. "ProUser" turns auto skip on,
    // saves it and sends the button away; "NormalUser" turns it off for now and leaves the saved
    // value alone.
    args->AddListner("ProUser", [this, holder](const ArgBundle&) {
      ITutorialManager::IsAutoSkip = true;
      Engine::Ref<TutorialDialog> self = this;
      // The step is dismissed when the one-second animation ends, not at the choice. The dismiss
      // type is read at that moment, so it matches whatever step is current then, and the
      // reference is checked because the dialog may be gone.
      MoveSkipButtonToSettings(holder.get(), [self] {
        if (self) self->TriggerDismiss(self->getDismissType());
      });
      TutorialHelper::SaveValueString(Consts::EVT_AUTOSKIP, "1");
    });
    args->AddListner("NormalUser", [](const ArgBundle&) { ITutorialManager::IsAutoSkip = false; });
    holder->SetActive(true);
    // The click listener shares ownership of the arguments, which keeps the popup's callbacks
    // alive after this method returns.
    button->onClick.AddListener([args] {
      Ports::Popups().ShowPopup("TutorialSkipPopup", *args);
    });
  } else if (mode == 0) {
    holder->SetActive(true);
    // The button stays in view for 0.7 s before it leaves. The holder is checked again because it
    // may have been destroyed during the wait.
    StartRoutine(AfterSeconds(0.7f, [this, holder] {
      if (holder) MoveSkipButtonToSettings(holder.get(), nullptr);
    }));
  } else {
    holder->SetActive(false);
  }
}

// Shrinks the object to nothing while moving it, both over one second, then deactivates it and
// calls done. The callback hangs on the scale animation alone, so it runs once. With a null object
// nothing starts and done is not called.
void TutorialDialog::MoveSkipButtonToSettings(Engine::GameObject* object, std::function<void()> done) {
  if (object == nullptr) return;
  Engine::Ref<Engine::GameObject> target = object;
  Tweening::DOScale(object->transform(), 0.0f, 1.0f).OnComplete([target, done] {
    if (target) target->SetActive(false);
    if (done) done();
  });
  // The target is in the parent's local space, so where the button ends up on screen depends on
  // its parent.
  Tweening::DOLocalMove(object->transform(), Engine::Vector3(500, 1200, 0), 1.0f);
}

}  // namespace Harrowind::TQV
