// A new player's first start in the game's own window on a fresh data folder, by mouse and by
// finger: the consent accepted, the opening scene, level 1 with its story's portraits, the story's
// two lines tapped through, the guided swap (veil, bright cells, hand) dragged, the goal step and
// then the story's third line, one dialog at a time, each checked by pixel; the level won, a
// restart of the program on the same folder opens the world map without the opening scene. Beside
// it, the auto-player's run of three levels from a fresh folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/GameOnMenu.h"
#include "app/testing/GameStarts.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/ProgramOutput.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/SwapLine.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/Image.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/LoadingScreen.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tutorial/story/IntroStory.h"
#include "tutorial/story/StoryPopup.h"
#include "ui/level/hud/TargetsPanel.h"
#include "ui/level/start/GoalsToasty.h"
#include "ui/level/start/TargetObjectCard.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/mainmenu/gates/PrivacyGates.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace M3 = Harrowind::TQV::MatchThree;
using Tap = std::function<void(Engine::Vector2)>;
using Drag = std::function<void(Engine::Vector2, Engine::Vector2)>;

int Brightness(Engine::Color32 c) { return c.r + c.g + c.b; }

class FirstStartWindow : public Testing::GameOnMenu {
 protected:
  // A fresh folder: no consent yet, the opening scene not seen, tutorials on.
  void FreshBoot() {
    AppOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    TQV::TutorialManager::isEnabled = true;
    BootGame(options);
  }

  static TQV::TutorialDialog* Executor() {
    TQV::TutorialManager* manager = TQV::TutorialManager::Instance();
    return manager != nullptr && manager->dialog ? manager->dialog.get() : nullptr;
  }
  static std::string CurrentStep() {
    const TQV::TutorialDialog* executor = Executor();
    const TQV::TutorialData::Data* step = executor != nullptr ? executor->CurrentStepData() : nullptr;
    return step != nullptr ? step->uid : std::string();
  }
  static bool Showing(const std::string& uid) {
    const TQV::TutorialManager* manager = TQV::TutorialManager::Instance();
    return manager != nullptr && manager->isTutorialShowing && CurrentStep() == uid;
  }
  static TQV::StoryPopup* Story() {
    UISystem::UIPopupManager* popups = Popups();
    UISystem::UIBasePopup* top = popups != nullptr ? popups->getTopMostPopup(false) : nullptr;
    return top != nullptr ? top->gameObject()->GetComponent<TQV::StoryPopup>() : nullptr;
  }
  static M3::MatchThreeGame* Game() { return M3::MatchThreeGame::Instance(); }

  // Where a board cell shows on the logical screen.
  static Engine::Vector2 Cell(int32_t x, int32_t y) {
    const M3::MatchThreeGame* game = Game();
    const Engine::Vector3 s = game->matchCamera->orthoCam->WorldToScreenPoint(game->board->GetBlock(x, y)->transform()->position());
    return {s.x, s.y};
  }
  Engine::Color32 At(Engine::Vector2 p) const { return canvas.PixelAt(p); }
  // Pixels in a square around the point that pass the test.
  int Count(Engine::Vector2 centre, float half, const std::function<bool(Engine::Color32)>& test) const {
    int n = 0;
    for (float x = centre.x - half; x <= centre.x + half; x += 2.0f)
      for (float y = centre.y - half; y <= centre.y + half; y += 2.0f) n += test(At({x, y})) ? 1 : 0;
    return n;
  }
  int CountIn(const Engine::Rect& r, const std::function<bool(Engine::Color32)>& test) const {
    int n = 0;
    for (float x = r.x; x < r.x + r.width; x += 2.0f)
      for (float y = r.y; y < r.y + r.height; y += 2.0f) n += test(At({x, y})) ? 1 : 0;
    return n;
  }
  // Distinct colours in the rectangle, counted up to 40.
  int Colours(const Engine::Rect& r) const {
    std::vector<uint32_t> seen;
    for (float x = r.x; x < r.x + r.width && seen.size() < 40; x += 3.0f)
      for (float y = r.y; y < r.y + r.height && seen.size() < 40; y += 3.0f) {
        const Engine::Color32 c = At({x, y});
        const uint32_t v = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
      }
    return static_cast<int>(seen.size());
  }
  void Shot(const std::string& name) { KeepShot(canvas, name); }

  Tap Mouse() {
    return MouseTaps(canvas, runtime);
  }
  Tap Finger() {
    return FingerTaps(canvas, runtime);
  }

  // From the fresh start through the guided swap to the goal step and on into the level; the
  // shots are named after the road.
  void FirstStart(const Tap& tap, const Drag& drag, const std::string& road);

  // The board at rest and open to the player's finger.
  static bool AtRest() { return PlayedBoardAtRest() && Popups()->getTopMostPopup(false) == nullptr; }
  // The consent popup while it is on screen.
  static TQV::GDPRPopup* ShownConsent() {
    const GameManager* app = GameManager::Instance();
    return app != nullptr && app->GDPRPopup && app->GDPRPopup->activeInHierarchy() ? app->GDPRPopup->GetComponent<TQV::GDPRPopup>()
                                                                                  : nullptr;
  }
  // The consent popup once shown (with its accept button taking presses, when asked for); null
  // when it never came.
  TQV::GDPRPopup* AwaitConsent(bool acceptable) {
    TQV::GDPRPopup* consent = nullptr;
    const bool shown = runtime.RunUntil(
        [&] {
          consent = ShownConsent();
          return consent != nullptr && (!acceptable || (consent->acceptButton && consent->acceptButton->IsInteractable()));
        },
        3000);
    return shown ? consent : nullptr;
  }
  static bool Won() {
    const M3::MatchThreeGame* game = Game();
    const MatchThreeState state = game != nullptr && game->board ? game->board->Current() : MatchThreeState::None;
    return state == MatchThreeState::PlayingWinAnimation || state == MatchThreeState::Victory;
  }
  static std::optional<std::pair<M3::TileCoordinate, M3::TileCoordinate>> FindSwap(const M3::MatchThreeBoard& board) {
    for (int32_t x = 0; x < board.gridX; ++x)
      for (int32_t y = 0; y < board.gridY; ++y)
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          const M3::MatchThreeBlock* a = board.GetBlock(x, y);
          const M3::MatchThreeBlock* b = board.GetBlock(x + dx, y + dy);
          if (a == nullptr || b == nullptr || !a->IsSwappable() || !b->IsSwappable()) continue;
          if (M3::SwapLinesUp(board, x, y, x + dx, y + dy)) return std::pair{M3::TileCoordinate(x, y), M3::TileCoordinate(x + dx, y + dy)};
        }
    return std::nullopt;
  }
};

void FirstStartWindow::FirstStart(const Tap& tap, const Drag& drag, const std::string& road) {
  ASSERT_TRUE(canvas.ok());
  FreshBoot();
  // The consent popup, accepted by a press on its button.
  TQV::GDPRPopup* consent = AwaitConsent(true);
  ASSERT_NE(consent, nullptr) << "no consent popup on a fresh folder";
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  Shot(road + "_consent.png");
  tap(CentreOf(consent->acceptButton.get()));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("policy", 0), 1) << "the press did not accept";

  // The opening scene over the loading screen: the night sky and the dwimbles.
  TQV::IntroStory* intro = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] { return (intro = Engine::Object::FindObjectOfType<TQV::IntroStory>()) != nullptr; }, 3000))
      << "no opening scene";
  runtime.AdvanceTime(1.5);
  runtime.RunFrames(3);
  Shot(road + "_intro.png");
  const Engine::Rect screen{0.0f, 0.0f, 540.0f, 960.0f};
  EXPECT_GT(CountIn({0.0f, 700.0f, 540.0f, 260.0f}, [](Engine::Color32 c) { return c.b > c.r + 20 && Brightness(c) < 400; }), 400)
      << "no night sky at the top";
  EXPECT_GT(Colours(screen), 20) << "the opening scene is a flat picture";
  // It ends by itself (or by the skip button) and hands over to the first level.
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::Object::FindObjectOfType<TQV::IntroStory>() == nullptr; }, 3000))
      << "the opening scene never ended";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PlayIntroStory", 0), 1);

  // Level 1 and its story's first line with both speakers' portraits.
  TQV::StoryPopup* story = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] { return Testing::SceneLoaded("MatchThree") && (story = Story()) != nullptr; }, 4000))
      << "no story in the first level";
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  ASSERT_EQ(story->storyKey, "Inside_Level1");
  ASSERT_EQ(story->count, 1);
  Shot(road + "_story1.png");
  ASSERT_EQ(story->speakersCount, 2);
  for (const auto* slot : {story->speaker1.get(), story->speaker2.get()}) {
    const auto* portrait = slot->transform()->GetChild(0)->GetComponent<Engine::Image>();
    ASSERT_NE(portrait, nullptr);
    EXPECT_GT(Colours(ScreenRectOf(portrait)), 12) << slot->name << " shows no portrait";
  }
  // The old soft-lock: the swap's veil came a second after the load, over this line, and took
  // every tap. It waits now, and the next button answers.
  runtime.AdvanceTime(3.0);
  runtime.RunFrames(5);
  EXPECT_FALSE(TQV::TutorialManager::Instance()->isTutorialShowing) << CurrentStep() << " shows over the story";
  tap(CentreOf(story->nextButton.get()));
  runtime.RunFrames(3);
  ASSERT_EQ(story->count, 2) << "the story's next button did not answer";

  // The story gives way: the guided swap with its veil, bright cells and hand.
  ASSERT_TRUE(runtime.RunUntil([] { return Showing("level1_swap"); }, 600)) << "no guided swap after line 2";
  runtime.AdvanceTime(1.5);
  runtime.RunFrames(5);
  Shot(road + "_swap.png");
  M3::MatchThreeBoard& board = *Game()->board;
  for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{4, 3}, std::pair{3, 4}})
    EXPECT_GT(Brightness(At(Cell(x, y))), 250) << "cell " << x << "." << y << " is not bright";
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{board.gridX - 1, board.gridY - 1}, std::pair{1, 6}})
    EXPECT_LT(Brightness(At(Cell(x, y))), 250) << "cell " << x << "." << y << " is not under the veil";
  const TQV::FloatingSprite* hand = Executor()->floatingSprite.get();
  ASSERT_NE(hand, nullptr);
  const Engine::Vector2 upper = Cell(3, 4), lower = Cell(3, 3);
  const int skin = CountIn({upper.x - 90.0f, lower.y - 120.0f, 220.0f, upper.y - lower.y + 240.0f}, [](Engine::Color32 c) {
    return c.r > 230 && c.g > 170 && c.g < 235 && c.b > 120 && c.b < 210;
  });
  EXPECT_GT(skin, 30) << "no hand over the guided cells";

  EXPECT_TRUE(story->SteppedAside()) << "the story's line and portraits stay over the guided swap";

  // A drag the step does not allow (a bright cell that is not the one to move) is answered: the
  // two tiles nod towards each other and back, and the step goes on.
  {
    M3::MatchThreeBlock* kept = board.GetBlock(2, 3);
    const Engine::Vector3 rest = kept->transform()->position();
    MouseSteps send(canvas, runtime);
    send(SDL_MOUSEBUTTONDOWN, Cell(2, 3));
    send(SDL_MOUSEMOTION, Cell(1, 3));
    runtime.RunFrames(6);
    const Engine::Vector3 mid = kept->transform()->position();
    EXPECT_GT(std::abs(mid.x - rest.x) + std::abs(mid.y - rest.y), 0.01f) << "the refused drag had no answer";
    send(SDL_MOUSEBUTTONUP, Cell(1, 3));
    runtime.AdvanceTime(1.0);
    const Engine::Vector3 back = kept->transform()->position();
    EXPECT_NEAR(back.x, rest.x, 0.001f);
    EXPECT_NEAR(back.y, rest.y, 0.001f);
    EXPECT_EQ(board.GetBlock(2, 3), kept) << "a refused drag swapped";
    EXPECT_TRUE(Showing("level1_swap"));
  }

  // The swap dragged: a blue match brings the story's third line, kept out of sight while the
  // tutorial still has its goal step to show.
  drag(upper, lower);
  ASSERT_TRUE(runtime.RunUntil([&] { return story->count == 3; }, 600)) << "the blue match brought no third line";
  EXPECT_TRUE(story->SteppedAside()) << "the third line shows before the goal step";

  // The goal step once the board settles: the goal framed, the dialog over the veil, alone.
  ASSERT_TRUE(runtime.RunUntil([] { return Showing("level1_goal"); }, 900)) << "no goal step";
  runtime.AdvanceTime(1.2);
  runtime.RunFrames(5);
  Shot(road + "_goal.png");
  EXPECT_TRUE(story->SteppedAside()) << "two dialogs at once: the story's line under the goal step";
  TQV::TutorialSF* overlay = TQV::TutorialSF::Instance();
  ASSERT_NE(overlay, nullptr);
  const Engine::Rect hole = ScreenRectOf(overlay->maskBgRect());
  EXPECT_GT(CountIn({hole.x - 4.0f, hole.y, 24.0f, hole.height}, [](Engine::Color32 c) { return c.r > 200 && c.g > 160 && c.b < 120; }), 10)
      << "no gold frame round the goal";
  const Engine::Rect text = ScreenRectOf(overlay->description.get());
  EXPECT_GT(CountIn(text, [](Engine::Color32 c) { return Brightness(c) < 300; }), 20) << "no goal text";
  // A tap plays on; the tutorial is done and marked.
  tap({270.0f, 300.0f});
  ASSERT_TRUE(runtime.RunUntil([] { return !TQV::TutorialManager::Instance()->IsRunning(); }, 600)) << "the goal step never ended";
  EXPECT_TRUE(TQV::TutorialHelper::IsCompleted("Level1"));

  // Then the story's third line, alone again, and it takes its tap: it closes and the level
  // starts.
  ASSERT_TRUE(runtime.RunUntil([&] { return !story->SteppedAside(); }, 300)) << "the story never came back";
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  Shot(road + "_story3.png");
  EXPECT_FALSE(TQV::TutorialManager::Instance()->isTutorialShowing) << CurrentStep() << " shows with the third line";
  EXPECT_GT(Colours(ScreenRectOf(story->dialogueText.get())), 3) << "the third line is not drawn";
  EXPECT_TRUE(story->nextButton->gameObject()->activeInHierarchy());
  ASSERT_EQ(Story(), story) << "the story closed under the goal step";
  tap(CentreOf(story->nextButton.get()));
  ASSERT_TRUE(runtime.RunUntil([] { return Story() == nullptr; }, 300)) << "the third line's button did not answer";
  ASSERT_TRUE(runtime.RunUntil([] { return Game()->IsStartGame; }, 900)) << "the level never started";
  // The goals toast counts what is left, as the HUD beside it does: the guided swap already
  // took some hearts.
  TQV::GoalsToasty* toast = WaitForTop<TQV::GoalsToasty>(900);
  ASSERT_NE(toast, nullptr) << "no goals toast";
  const auto* card = toast->targetGroup->transform()->GetChild(0)->gameObject()->GetComponent<TQV::TargetObjectCard>();
  const TQV::TargetsPanel* hud = Engine::Object::FindObjectOfType<TQV::TargetsPanel>();
  ASSERT_TRUE(card != nullptr && hud != nullptr && !hud->targetsTxt.empty() && hud->targetsTxt[0]);
  EXPECT_EQ(card->Count->text, hud->targetsTxt[0]->text) << "the toast and the HUD count the goal differently";
  EXPECT_NE(card->Count->text, std::to_string(Game()->ActiveObjectives()->front().goal)) << "the swap's hearts went uncounted";
}

TEST_F(FirstStartWindow, ByMouseThroughTheGuidedSwapToAWinThenARestartOpensTheMap) {
  const auto drag = [this](Engine::Vector2 a, Engine::Vector2 b) { DragByMouse(canvas, runtime, a, b); };
  ASSERT_NO_FATAL_FAILURE(FirstStart(Mouse(), drag, "first_mouse"));
  // Played on to a win and back to the map.
  const auto atRest = [this] {
    int idle = 0;
    return runtime.RunUntil(
        [&] {
          if (Won()) return true;
          UISystem::UIBasePopup* top = Popups()->getTopMostPopup(false);
          if (top != nullptr && top->gameObject()->GetComponent<TQV::LevelCompletePopup>() == nullptr) top->ClosePopupClicked();
          idle = AtRest() ? idle + 1 : 0;
          return idle >= 3;
        },
        1500);
  };
  for (int move = 0; move < 40 && !Won(); ++move) {
    ASSERT_TRUE(atRest()) << "move " << move << " never settled";
    if (Won()) break;
    const auto swap = FindSwap(*Game()->board);
    ASSERT_TRUE(swap.has_value());
    DragByMouse(canvas, runtime, Cell(swap->first.x(), swap->first.y()), Cell(swap->second.x(), swap->second.y()));
  }
  ASSERT_TRUE(Won()) << "forty moves never won level 1";
  TQV::LevelCompletePopup* complete = WaitForTop<TQV::LevelCompletePopup>(6000);
  ASSERT_NE(complete, nullptr);
  ASSERT_TRUE(complete->closeButton);
  complete->closeButton->onClick.Invoke();
  ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("WorldMap") || Testing::SceneLoaded("MainMenu"); }, 3000)) << "the win never left the level";
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(10);
  Engine::PlayerPrefs::Save();

  // The program started again on the same folder: no opening scene, the world map.
  const std::string shot = dataDir + "/restart.png";
  const std::string command = std::string(DWIMBLES_EXE) + " --data-dir '" + dataDir + "' --frames 900 --seed 7 --log-console --screenshot '" +
                              shot + "' 2>&1";
  const Testing::RunResult restart = Testing::RunToEnd(command);
  const std::string& out = restart.out;
  EXPECT_EQ(restart.exitCode, 0) << out;
  EXPECT_NE(out.find("scene loaded: WorldMap"), std::string::npos) << out;
  EXPECT_EQ(out.find("IntroStory completed"), std::string::npos) << "the opening scene played again";
  EXPECT_EQ(out.find("scene loaded: MatchThree"), std::string::npos) << "the restart went into a level";
  // The map's green hills and its header, not the opening scene's night.
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << "no picture of the restart";
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  int green = 0, night = 0;
  for (int y = 0; y < picture->h; y += 2)
    for (int x = 0; x < picture->w; x += 2) {
      const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
      green += p[1] > p[0] + 30 && p[1] > p[2] + 30 ? 1 : 0;
      night += p[2] > p[0] + 40 && p[2] > p[1] + 20 && p[0] + p[1] + p[2] < 300 ? 1 : 0;
    }
  const int samples = (picture->w / 2) * (picture->h / 2);
  SDL_FreeSurface(picture);
  EXPECT_GT(green, samples / 40) << "no map on the restart";
  EXPECT_LT(night, samples / 10) << "the night of the opening scene on the restart";
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0' && std::filesystem::exists(shot))
    std::filesystem::copy_file(shot, std::filesystem::path(keep) / "first_mouse_restart.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(FirstStartWindow, ByFingerThroughTheGuidedSwapIntoTheLevel) {
  const auto drag = [this](Engine::Vector2 a, Engine::Vector2 b) { DragByFinger(canvas, runtime, a, b); };
  ASSERT_NO_FATAL_FAILURE(FirstStart(Finger(), drag, "first_touch"));
}

// A tap on the accept button while the consent popup still grows into place counts.
TEST_F(FirstStartWindow, ATapWhileTheConsentPopupOpensAccepts) {
  ASSERT_TRUE(canvas.ok());
  FreshBoot();
  TQV::GDPRPopup* consent = AwaitConsent(false);
  ASSERT_NE(consent, nullptr) << "no consent popup on a fresh folder";
  // A player's press and release, a tenth of a second apart, on the button as first seen: the
  // button grows under the still pointer meanwhile.
  ClickAt(canvas, runtime, CentreOf(consent->acceptButton.get()), [&] { runtime.AdvanceTime(0.1); });
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("policy", 0), 1) << "the tap was lost";
}

// The auto-player's three levels from a fresh folder: consent, opening scene, the first level's
// story and tutorial on the way.
TEST(FirstStartRun, HeadlessAutoPlayOfThreeLevelsOnAFreshFolderPasses) {
  std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-firstrun-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string command = std::string(DWIMBLES_EXE) + " --data-dir '" + pattern + "' --headless --autoplay 3 --seed 7 2>&1";
  const Testing::RunResult run = Testing::RunToEnd(command);
  const std::string& out = run.out;
  std::filesystem::remove_all(pattern);
  EXPECT_EQ(run.exitCode, 0) << out;
  EXPECT_NE(out.find("End of AutoPlay"), std::string::npos) << out;
  for (const char* level : {"Level0001", "Level0002", "Level0003"}) {
    const auto row = out.find(level);
    ASSERT_NE(row, std::string::npos) << level << "\n" << out;
    EXPECT_NE(out.substr(row, 40).find("won"), std::string::npos) << out.substr(row, 80);
  }
}

// scripts/play with no display and nothing asked: nobody can tap through consent, so it plays a
// few levels by itself and ends with their table instead of waiting at the first screen.
TEST(FirstStartRun, ScriptsPlayWithoutADisplayPlaysByItselfAndPrintsItsTable) {
  std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-play-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY DW_PLAY_PROGRAM='") + DWIMBLES_EXE + "' '" +
                              DW_PLAY_SCRIPT + "' --data-dir '" + pattern + "' --seed 7 2>&1";
  const Testing::RunResult run = Testing::RunToEnd(command);
  const std::string& out = run.out;
  std::filesystem::remove_all(pattern);
  EXPECT_EQ(run.exitCode, 0) << out;
  EXPECT_NE(out.find("play: no player without a display"), std::string::npos) << out;
  EXPECT_NE(out.find("total: 3 levels"), std::string::npos) << out;
  EXPECT_NE(out.find("End of AutoPlay"), std::string::npos) << out;
}

}  // namespace
}  // namespace Dwimbles
