// The older level window's level select drawn through the offscreen renderer in a test scene that
// makes the window's component: three boosters (one owned, one to buy, one locked) and two of the
// three star flowers open, checked by pixel.
#include <gtest/gtest.h>

#include <string>

#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "platform/engine/scene2d/Camera.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/legacy/LevelWindowSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

namespace Dwimbles {
namespace {

using UISystem::PopupTemplates::Localized;

constexpr const char* kSceneName = "LevelWindowTest";

class LevelWindowPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  LevelWindowPicturesTest() {
    // A scene that uses the older level window: its camera and the window's component.
    Engine::SceneManager::Register(kSceneName, [this](Engine::Scene&) {
      Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
      eye->tag = "MainCamera";
      eye->AddComponent<Engine::Camera>();
      hub->sfUI()->CreateUI(IScaleformUI::UIScreen::LevelWindows);
    });
  }

  ScaleformUI* Facade() const { return dynamic_cast<ScaleformUI*>(hub->sfUI()); }
  void Call(const std::string& name, const ScaleformArgs& args) {
    ASSERT_TRUE(Facade()->levelWindows()->CallScaleformMethod(name, &args));
  }
  // The window's captions, as a setText call brings them.
  ScaleformArgs Captions() const {
    const std::string none;
    return {Localized("id_ui_47", "Level"), Localized("id_goals_title", "Goals"), Localized("id_lw_boosters", "Boosters"),
            Localized("id_ui_leaderboard", "Leaderboard"), Localized("id_ui_play", "Play"), none,
            Localized("id_lw_failed", "Level Failed"), Localized("id_lw_score", "Score"), Localized("id_lw_replay", "Replay"),
            Localized("id_lw_coins", "Coins earned"), none, Localized("id_lw_me", "Me"), none, none, none,
            Localized("id_lw_playon", "Play On"), Localized("id_lw_endgame", "End Game"), Localized("id_ui_132", "Connect"),
            Localized("id_goals_title", "Goals"), Localized("id_lw_loseprogress", "You will lose your progress!")};
  }
  LevelWindowSF* LevelSelect() {
    Engine::SceneManager::LoadScene(kSceneName);
    runtime.RunFrames(3);
    if (Facade() == nullptr || Facade()->levelWindows() == nullptr) return nullptr;
    Call("setText", Captions());
    Call("setVariableText", {std::string("5"), std::string("Reach 5000 points"), std::string("ScoreAttack"),
                             std::string("Clear 20 blue tiles"), std::string("0")});
    Call("setLevelType", {std::string("ScoreAttack")});
    // Sent before the menu is built: kept until level select shows its boosters.
    Call("setAvailableBoosters", {int32_t{0}, int32_t{2}, false, std::string(), int32_t{1}, int32_t{0}, false,
                                  std::string(), int32_t{3}, int32_t{0}, true, std::string("Level 12")});
    Call("displayMenu", {int32_t{0}, int32_t{2}, false});
    runtime.RunFrames(3);
    return UIManager::SafeInstance()->GetLevelWindowSF();
  }
  // The slot's own background, beside its booster picture.
  Engine::Color32 SlotFace(const Engine::Button* slot) const {
    const Engine::Rect r = ScreenRectOf(slot);
    return At({r.x + r.width * 0.085f, r.y + r.height * 0.5f});
  }
};

TEST_F(LevelWindowPicturesTest, LevelSelectShowsThreeBoostersAndTwoFlowers) {
  ASSERT_TRUE(canvas.ok());
  LevelWindowSF* window = LevelSelect();
  ASSERT_NE(window, nullptr);
  KeepShot("level_window_select.png");
  ASSERT_TRUE(window->middlePanel->levelHelpersGo->activeInHierarchy());
  EXPECT_EQ(window->levelTitleText->text, Localized("id_ui_47", "Level") + " 5");

  // Two flowers open round their yellow hearts; the third is still a green bud.
  const LWTopPanel* top = window->topPanel;
  for (const Engine::Image* flower : {top->flower1, top->flower2}) {
    const Engine::Color32 heart = At(CentreOf(flower));
    EXPECT_GT(heart.r, 200) << flower->gameObject()->name;
    EXPECT_LT(heart.b, 140) << flower->gameObject()->name;
  }
  const Engine::Color32 bud = At(CentreOf(top->flower3));
  EXPECT_GT(bud.g, bud.r + 30);

  // Owned (yellow, with its count), to buy (blue, with its plus) and locked (grey, with its level).
  const LWMiddlePanel::BoosterSlot* slots = window->middlePanel->boosters;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(slots[i].btn->gameObject()->activeInHierarchy()) << i;
  const Engine::Color32 owned = SlotFace(slots[0].btn), toBuy = SlotFace(slots[1].btn), locked = SlotFace(slots[2].btn);
  EXPECT_GT(owned.r, 200);
  EXPECT_LT(owned.b, 120);
  EXPECT_GT(toBuy.b, toBuy.r + 40);
  EXPECT_LT(std::abs(locked.r - locked.b), 30);
  EXPECT_LT(locked.r, 200);
  EXPECT_EQ(slots[0].numTxt->text, "2");
  EXPECT_TRUE(slots[1].plusImg->activeInHierarchy());
  EXPECT_EQ(slots[2].lvlTxt->text, "Level 12");
  // Each slot shows its booster's own picture, drawn over the background.
  for (int i = 0; i < 3; ++i) {
    const Engine::Color32 centre = At(CentreOf(slots[i].img));
    EXPECT_FALSE(Near(centre, 0x8FD3FF) && i == 1) << i;
    EXPECT_GT(centre.a, 0) << i;
  }
  // The green play button under the boosters, its caption inside it.
  const Engine::Color32 play = At(LeftOf(window->buttonPanel->playBtn));
  EXPECT_GT(play.g, play.r);
  EXPECT_GT(ScreenRectOf(slots[1].btn).y, ScreenRectOf(window->buttonPanel->playBtn).y + ScreenRectOf(window->buttonPanel->playBtn).height);
  EXPECT_FALSE(window->buttonPanel->playBtnTxt->text.empty());
}

}  // namespace
}  // namespace Dwimbles
