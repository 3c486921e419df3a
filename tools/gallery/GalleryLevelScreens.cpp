// The road into a level and the level in play: the loading screen with its tip, the goals toast,
// the board under its HUD with a booster aimed and the spell-book meter in each of its looks, the
// in-level settings and the quit confirmation, the reshuffle failure box, the lost-connection notice,
// the unreadable account's question and the error box; the stage above the board, a rising score
// and the streak's gift mid-drop.
#include <optional>

#include "foundation/diagnostics/ErrorHandler.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/states/MatchThreeGameStateStalemate.h"
#include "platform/engine/Object.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/LevelHudPanel.h"
#include "ui/level/settings/LevelSettingsPopup.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Dwimbles::Gallery {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::LevelSettingsPopup;
using Harrowind::TQV::LevelStartPopup;

// There is no null check, so a match game has to exist. Screens that start from the menu go
// through PressPlay and do not call this.
M3::MatchThreeGame& Game() { return *M3::MatchThreeGame::Instance(); }
// Two pointers are followed unchecked, the HUD's instance and its panel, so this is for use once
// the level's HUD is up.
Harrowind::TQV::LevelHudPanel& Hud() { return *GameHUDSF::Instance()->levelHudPanel; }

// From the menu to the level-start popup's play button, pressed once the level file is in.
Engine::Routine PressPlay(GalleryStage& stage) {
  co_await stage.OpenLevelStart();
  // loadedLevel() stays null until the file is in. The popup is looked up and dereferenced again
  // on each poll, so it has to stay open from OpenLevelStart until the press below.
  co_await stage.Until([] { return GalleryStage::Showing<LevelStartPopup>()->loadedLevel() != nullptr; }, "the level file");
  GalleryStage::Press(GalleryStage::Showing<LevelStartPopup>()->playButton.get());
}

// Charge reaches the meter as a landed light orb brings it, until the meter stands at `share`.
Engine::Routine ChargeTo(GalleryStage& stage, float share) {
  M3::MatchThreeBoard& board = *Game().board;
  const int32_t full = board.PowerTileChargeFullValue();
  // Works out the points still missing, with the target cut down to a whole number. With a full
  // value of 70 and a share of 0.45 the target is 31.5, cut to 31; if 11 points are already there,
  // 20 are added.
  const int32_t points = static_cast<int32_t>(share * static_cast<float>(full)) - board.PowerTileChargePoints;
  // Charge is only added. A meter already at or past the share gives zero or less and is left as
  // it stands, so this cannot bring a fuller meter down.
  if (points > 0) board.powrTileHandler->charge.AddPowerTileChargePoints(points, std::nullopt, 0.0f);
  // This short wait leaves the charge still arriving, which is the look level_charger_charging
  // wants. The filling and almost-charged screens wait a further second for the meter to settle.
  co_await stage.Seconds(0.2f);
}

// When this returns the settings popup has been on top for a second, so level_quit can go on to
// look it up and press its exit button.
Engine::Routine OpenSettings(GalleryStage& stage) {
  GalleryStage::Press(Hud().settingsButton.get());
  co_await stage.Until([] { return GalleryStage::TopPopupIs("LevelSettingsPopup"); }, "the in-level settings");
  co_await stage.Seconds(1.0f);
}

// Any open box satisfies this, even one left from before. Screens that wait on it therefore close
// their boxes afterwards with CloseMessageBoxes, or the next wait would end at once.
bool AnyMessageBox() { return Engine::Object::FindObjectOfType<MessageBox>() != nullptr; }

// Closes every box found, not just the one a screen opened, and does nothing when there is none.
void CloseMessageBoxes() {
  for (MessageBox* box : Engine::Object::FindObjectsOfType<MessageBox>()) box->Quit(true);
}

// The Easter egg's look on the board in play: every blue tile as an egg, and one egg's shell
// breaking. The gallery's level is loaded once, outside the egg's period, so its views are
// skinned here as the egg's tile template would make them; off, they are plain tiles again.
void SkinEggs(bool on) {
  // The clean-up call with false comes through here too, so a game without a board is simply left
  // alone.
  M3::MatchThreeBoard* board = Game().board.get();
  if (board == nullptr) return;
  // Loaded once, before the loop, and given to each tile that is skinned.
  const auto controller = Engine::AnimatorController::Load(on ? "EasterEggTile" : M3::MatchThreeTile::ViewAnimator);
  std::optional<M3::TileCoordinate> burst;
  M3::TileController* cracked = nullptr;
  for (int32_t x = 0; x < board->gridX; ++x)
    for (int32_t y = 0; y < board->gridY; ++y) {
      // A cell may have no block, a block no view, and a view no owner. Each step passes null
      // along, so the single test below covers them all.
      M3::MatchThreeBlock* block = board->GetBlock(x, y);
      M3::BlockAnimationController* view = block ? block->blockController.get() : nullptr;
      M3::TileController* tile = view ? view->Owner() : nullptr;
      if (tile == nullptr || tile->blockType != EBlockType::RegularTile || !tile->animator) continue;
      // Only regular tiles that have an animator get this far, so power tiles and other blocks
      // keep their own look.
      tile->animator->SetRuntimeAnimatorController(controller);
      // The handler keeps an Engine::Ref instead of the bare pointer because the event can fire
      // long after this loop. It checks that the tile is still there before refreshing it.
      tile->animator->SetEventHandler("RefreshSprite", [ref = Engine::Ref<M3::TileController>(tile)](const Engine::AnimationEvent&) {
        if (M3::TileController* shown = ref.get()) shown->RefreshSprite();
      });
      // The tile is given its own type, colour and number again, so the piece is set up anew under
      // the new animator while the board's content stays the same.
      tile->SetPiece(tile->blockType, tile->colorType, tile->Number());
      // Which tile was cracked is not remembered between calls, since burst and cracked are
      // locals. Switching off therefore resets the pose of every regular tile.
      if (!on) {
        // The cracked egg's pose goes with its animation.
        tile->RefreshSprite();
        tile->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        tile->transform()->SetLocalRotation(0.0f);
        if (tile->tile) tile->tile->color.a = 1.0f;
      } else if (!burst && tile->colorType == EColorType::Blue && y > 0) {
        // Takes the first blue tile in the scan, which goes up each column in turn and passes over
        // row 0. If (0,0), (1,3) and (1,5) are the blue ones, (1,3) is cracked.
        burst = M3::TileCoordinate(x, y);
        cracked = tile;
      }
    }
  // With no blue tile above row 0 the skins stay on and no shell breaks.
  if (!on || !burst || cracked == nullptr) return;
  // The trigger plays the breaking on the view. Nothing here takes the block off the board, so the
  // later call with false can still reach the tile and restore it.
  cracked->SetTrigger("Destroy");
  if (M3::MatchFXController* fx = M3::MatchFXController::Instance())
    fx->AddParticleEffect(ParticleEffectType::ParticleEffect_TileDestroy_EasterEgg, *burst, 0.0f);
}

}  // namespace

// The show lambdas are coroutines and capture nothing. Keep it so: captures live in the lambda
// object, not in the coroutine's frame, and could be gone when the routine resumes after a wait.
// What a routine needs comes from its stage parameter or is looked up afresh.
void AddLevelScreens(GalleryScreens& screens) {
  screens.Add({"loading", "The loading screen into a level, with a tip", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The loading screen exists only on the way into a level, so this entry starts
                 // from the menu and presses play itself instead of asking for
                 // GalleryPlace::Level.
                 co_await PressPlay(stage);
                 co_await stage.Until(
                     [] {
                       // Looked up again on each poll, because the loading screen may not exist
                       // yet just after the press, and its tip may come later still.
                       const auto* loading = Engine::Object::FindObjectOfType<LoadingSF>();
                       return loading != nullptr && loading->tipActive();
                     },
                     "the loading screen's tip");
                 co_await stage.Seconds(0.3f);
               }});
  screens.Add({"level_goals", "The goals toast as a level begins", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await PressPlay(stage);
                 // The toast belongs to the level's start, so this entry also walks in from the
                 // menu and catches it there.
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("GoalsToasty"); }, "the goals toast");
                 co_await stage.Seconds(0.6f);
               }});
  screens.Add({"level_play", "A level in play: the board, its goals and moves, the boosters", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.Seconds(0.5f); }});
  screens.Add({"level_booster_selected", "A level with an in-level booster picked and its tip", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Presses the first booster of the panel. The HUD, its panel and at least one
                 // button have to exist, as none of them is checked.
                 GalleryStage::Press(GameHUDSF::Instance()->boosterPanel->boosterButtons[0]->button.get());
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"level_charger_filling", "A level with the spell-book meter filling", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await ChargeTo(stage, 0.45f);
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"level_charger_charging", "The spell-book meter as charge reaches it", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine { co_await ChargeTo(stage, 0.6f); }});
  screens.Add({"level_charger_almost", "The spell-book meter almost charged", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // ChargeTo takes a share of the full value, so 0.9 stays short of a full meter
                 // whatever that value is.
                 co_await ChargeTo(stage, 0.9f);
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"level_settings", "The in-level settings with their switches", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenSettings(stage); }});
  screens.Add({"level_quit", "The quit confirmation from the in-level settings", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await OpenSettings(stage);
                 // Needs OpenSettings to have finished, because the popup found here is
                 // dereferenced without a check.
                 GalleryStage::Press(GalleryStage::Showing<LevelSettingsPopup>()->exitButton.get());
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LevelQuitConfirmationPopup"); },
                                      "the quit confirmation");
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"level_reshuffle", "The box a board that no reshuffle can help ends in", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 M3::MatchThreeBoard& board = *Game().board;
                 // After a move: a board dealt with none is left as broken instead.
                 Game().movesUsed = 1;
                 // The state has to change before CurrentNode() is asked for, as the cast below
                 // expects the stalemate's node. If another node is current, the cast gives null
                 // and the stage is not touched.
                 board.ChangeState(MatchThreeState::Stalemate, true);
                 if (auto* stalemate = dynamic_cast<M3::MatchThreeGameStateStalemate*>(board.CurrentNode()))
                   stalemate->ChageStage(M3::MatchThreeGameStateStalemate::StageFailed);
                 // The failed stage is set directly, with no reshuffle tried first, and the box it
                 // raises is then awaited.
                 co_await stage.Until(&AnyMessageBox, "the reshuffle failure box");
                 co_await stage.Seconds(1.0f);
               },
               CloseMessageBoxes});
  screens.Add({"level_easter_egg", "A level during the Easter egg: the blue tiles are eggs, one egg's shell breaking",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 SkinEggs(true);
                 // Kept short so that the shell is still breaking when the wait ends.
                 co_await stage.Seconds(0.16f);
               },
               [] { SkinEggs(false); }});
  screens.Add({"lost_connection", "The notice of a lost connection", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("LostConnectionPopup", GalleryStage::Arg("AllowRetry", true));
               }});
  screens.Add({"confirm_account", "The question of an account file that cannot be read", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 args.PutString("Message", UISystem::PopupTemplates::Localized("id_string_23", ""));
                 args.PutBool("Support", true);
                 args.PutBool("CanClose", false);
                 args.PutString("YesText", UISystem::PopupTemplates::Localized("id_account_new_game", ""));
                 args.PutString("NoText", UISystem::PopupTemplates::Localized("id_ui_11", ""));
                 // The answers would start the game anew or end it.
                 args.PutListner("OnYes", [](const ArgBundle&) {});
                 args.PutListner("OnNo", [](const ArgBundle&) {});
                 co_await stage.OpenPopup("GenericConfirmPopup", args);
               }});
  screens.Add({"message_box", "The error box of a content download that failed", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // No download takes place. The game's own error handler is called with a check
                 // that just returns true and a callback that does nothing, so the box is the one
                 // a player would see.
                 Harrowind::Debugger::ErrorHandler::VerifyError([] { return true; }, "Levels/Level0001", [] {},
                                                                Harrowind::Debugger::ErrorHandler::Response::Skip);
                 co_await stage.Until(&AnyMessageBox, "the error box");
                 co_await stage.Seconds(1.0f);
               },
               CloseMessageBoxes});
  screens.Add({"level_stage", "Level 1 with its garden stage above the board", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The manager and its current stage are tested in that order on each poll, so
                 // Current() is never called on a null manager.
                 co_await stage.Until([] { return M3::ActStageManager::Instance() != nullptr &&
                                                  M3::ActStageManager::Instance()->Current() != nullptr; },
                                      "the stage");
                 co_await stage.Seconds(0.5f);
               }});
  screens.Add({"level_score_rising", "A score number rising over a cleared tile", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The cell may be empty, and the effects controller may be missing. In either
                 // case no number appears and the screen just waits out its time.
                 M3::MatchThreeBlock* tile = Game().board->GetBlock(4, 4);
                 if (tile != nullptr && Game().fxController)
                   Game().fxController->CreateScoreDisplay(tile->transform()->position(), Engine::Color::white(), 120);
                 // The 120 above is only the number displayed, and nothing here adds it to the
                 // game's score. The wait is short so the number is still on its way up.
                 co_await stage.Seconds(0.35f);
               }});
  screens.Add({"level_gift_drop", "The streak's gift over the board mid-drop, throwing its power-ups", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 Game().DeployGiftPowerups({EBlockType::PowerTileHorizontal, EBlockType::PowerTileSmallBomb,
                                            EBlockType::PowerTileVertical},
                                           {});
                 // One second leaves the gift in the middle of its drop; a longer wait would show
                 // the board after it.
                 co_await stage.Seconds(1.0f);
               }});
}

}  // namespace Dwimbles::Gallery
