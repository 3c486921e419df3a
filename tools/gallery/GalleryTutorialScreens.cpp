// The tutorial over the first level in play: the veil with its framed hole, the cells of the step
// bright above it, the pointing hand and the dialog at the top, the middle and the bottom.
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialStep.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialHighligher.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/level/hud/HudTutorialKeys.h"

namespace Dwimbles::Gallery {

namespace {

using namespace Harrowind::TQV;

// What a step shows, set on the overlay, the highlighter and the finger as the step executor does.
struct StepLook {
  std::string text;
  TutorialAlignment align = TutorialAlignment::Top;
  int32_t veil = 1;
  // Handed to the overlay together with `arrow`. While this is empty no hole is opened, and
  // `arrow` is then not used either.
  std::vector<std::string> keys;
  std::vector<std::string> arrow;
  // Cells are written as text, two numbers joined by a dot, while `fingerCells` holds number pairs
  // that Show() looks up on the board.
  std::vector<std::string> cells;
  std::vector<std::pair<int32_t, int32_t>> fingerCells;
  TutorialData::FingerType finger = TutorialData::FingerType::None;
};

// Static because Show() passes the record's address to the step and to the hand, and the address
// has to stay valid after that coroutine has ended.
TutorialData::Data& Record() {
  static TutorialData::Data record;
  return record;
}
TutorialStep& Step() {
  static TutorialStep step;
  return step;
}

// Null when there is no manager or it has no dialog; both Show() and Leave() check for this.
TutorialDialog* Executor() {
  TutorialManager* manager = TutorialManager::Instance();
  return manager != nullptr ? manager->dialog.get() : nullptr;
}

// Makes the hand on first need and stores it in the dialog, so later steps reuse the same one. The
// template is registered before it is instantiated by name. If that fails the result is null, and
// the next call tries again.
FloatingSprite* Finger(TutorialDialog& executor) {
  if (!executor.floatingSprite) {
    TutorialTemplates::Register();
    Engine::GameObject* made = Engine::Object::Instantiate(TutorialTemplates::Finger, executor.transform());
    executor.floatingSprite = made != nullptr ? made->GetComponent<FloatingSprite>() : nullptr;
  }
  return executor.floatingSprite.get();
}

// Puts one step on screen: fills the shared record, brightens the cells, places the hand, then
// opens the dialog and the hole. `look` is taken by value so that the coroutine's frame owns it
// across the wait; `stage` is a reference and must outlive the routine.
Engine::Routine Show(GalleryStage& stage, StepLook look) {
  TutorialDialog* executor = Executor();
  MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance();
  // Ends quietly with nothing shown when the tutorial dialog, the game or its board is not there.
  if (executor == nullptr || game == nullptr || !game->board) co_return;
  TutorialData::Data& record = Record();
  // The record is shared by all steps and the loop below appends to its lists, so without this
  // reset the hand would also visit the previous step's cells.
  record = {};
  record.highlightTiles = look.cells;
  record.fingerType = static_cast<int32_t>(look.finger);
  record.fingerScale = 1.0f;
  for (const auto& [x, y] : look.fingerCells) {
    // The block is used without a check, so each finger cell must hold one on the level being
    // shown.
    const Engine::Vector3 at = game->board->GetBlock(x, y)->transform()->position();
    // Positions lie in one flat list, three numbers per cell, with one travel time each: the cells
    // {4, 4} and {4, 3} give six numbers and two times.
    record.fingerPositions.insert(record.fingerPositions.end(), {at.x, at.y, at.z});
    record.fingerTravelTime.push_back(1.0f);
  }
  // Set only once the record is complete, and before the highlighter reads the cells through the
  // step.
  Step().Set(&record);
  executor->highlighter->CreateHighlightTiles(Step());
  // With finger type None the left side is never evaluated, so no hand is created for a step that
  // does not point at anything.
  if (FloatingSprite* finger = look.finger != TutorialData::FingerType::None ? Finger(*executor) : nullptr) {
    finger->UpdateWithTutorialData(&record);
    // The hand goes through the highlighter as the cells do; otherwise the veil would lie over it.
    if (finger->finger) executor->highlighter->highlightGameObject(finger->finger.get(), TutorialHighligher::Option::None, 0.0f);
  }
  TutorialSF* overlay = TutorialSF::SafeInstance();
  overlay->ShowDialog({look.text}, look.align, look.veil, false, false, 0.0f);
  if (!look.keys.empty()) overlay->ToggleBoxArea(true, look.keys, look.arrow);
  co_await stage.Seconds(0.8f);
}

// Takes back what Show() did. Each part is checked separately, because Show() may have ended early
// and some of the objects may not exist.
void Leave() {
  if (TutorialSF* overlay = TutorialSF::Instance()) {
    overlay->ToggleBoxArea(false, {}, {});
    overlay->HideMenu(nullptr, 0);
  }
  if (TutorialDialog* executor = Executor()) {
    if (executor->highlighter) executor->highlighter->ClearClonedObjects();
    // The hand is stopped, not destroyed, so Finger() finds it again for the next step.
    if (executor->floatingSprite) executor->floatingSprite->Stop();
  }
  Step().Clear();
}

std::string Text(const char* key, const char* english) { return UISystem::PopupTemplates::Localized(key, english); }

}  // namespace

void AddTutorialScreens(GalleryScreens& screens) {
  screens.Add({"tutorial_swap_top", "A tutorial step: three cells bright above the veil, the hand and the dialog at the top",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 StepLook look;
                 look.text = Text("id_tut_level1_swap", "Swap two neighbouring pieces to line up three of the same colour!");
                 look.align = TutorialAlignment::Top;
                 // The hand moves from (4, 4) to (4, 3), which brings that piece beside (2, 3) and
                 // (3, 3) and completes a row of three. The cells and the finger's path have to be
                 // changed together.
                 look.cells = {"2.3", "3.3", "4.4"};
                 look.fingerCells = {{4, 4}, {4, 3}};
                 look.finger = TutorialData::FingerType::Vertical;
                 co_await Show(stage, look);
               },
               Leave});
  screens.Add({"tutorial_booster_middle", "A tutorial step: the hole framed over a booster button, an arrow, the dialog in the middle",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 StepLook look;
                 look.text = Text("id_tut_booster_hammer", "Tap the hammer, then any piece on the board to smash it.");
                 look.align = TutorialAlignment::Middle;
                 // This step has no cells and no finger, so the record's lists stay empty and only
                 // the hole, the arrow and the dialog appear.
                 look.keys = {HudTutorialKeys::Booster(0), "0.5"};
                 look.arrow = {"ArrowDown", "TopMiddle"};
                 co_await Show(stage, look);
               },
               Leave});
  screens.Add({"tutorial_moves_bottom", "A tutorial step: the top left open over the moves, the dialog at the bottom",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 StepLook look;
                 look.text = Text("id_tut_moves", "Every swap uses one move. Reach your goals before they run out!");
                 look.align = TutorialAlignment::Bottom;
                 // Unlike the other two, this step combines a hole with a bright cell and a hand.
                 // Its single finger cell gives three position numbers and one travel time.
                 look.keys = {HudTutorialKeys::Moves};
                 look.arrow = {"ArrowUp", "BottomMiddle"};
                 look.veil = 2;
                 look.cells = {"1.1"};
                 look.fingerCells = {{1, 1}};
                 look.finger = TutorialData::FingerType::Tap;
                 co_await Show(stage, look);
               },
               Leave});
}

}  // namespace Dwimbles::Gallery
