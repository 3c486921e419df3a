// The older popup screen's pink settings menu drawn through the SDL back end's offscreen device in
// a scene that makes the popup screen's component: the pink frame, its title, the two rows with
// their toggles, the four buttons and the close button are on the picture, and in each of the
// eight languages every caption fits its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "tuning/localization/Localizationdata.h"
#include "ui/legacy/PopUpLayouts.h"
#include "ui/legacy/PopUpsSF.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using Harrowind::TQV::Localizationdata;

Engine::Rect RectOf(const Engine::Component* c) {
  return Engine::RectTransformUtility::ScreenRect(dynamic_cast<const Engine::RectTransform*>(c->transform()), nullptr);
}

class PopUpsWindowTest : public LegacyTesting::LegacyTest {
 protected:
  // The panel's words in one language, read from the built-in table as the game reads them.
  static void Speak(PopUpsSF& panel, const std::string& language) {
    std::ifstream file(Engine::Application::dataPath() + "/TextFiles/Localizationdata.json");
    std::stringstream json;
    json << file.rdbuf();
    Localizationdata::Hooks hooks;
    hooks.currentLanguage = [language] { return language; };
    Localizationdata::SetHooks(hooks);
    const auto texts = Localizationdata::Create(json.str());
    Localizationdata::SetHooks({});
    for (const auto& [field, id] : PopUpsSF::VocabularyIds()) panel.*field = texts->GetlocalizeString(id).value_or("");
  }

  void TearDown() override { Engine::SetGraphicsDevice(nullptr); }

  Engine::Color32 At(Engine::Vector2 p) const { return canvas->PixelAt(p); }
  bool HasWhite(const Engine::Component* c) const {
    const Engine::Rect r = RectOf(c);
    for (float y = r.y; y < r.y + r.height; y += 1.0f)
      for (float x = r.x; x < r.x + r.width; x += 1.0f) {
        const Engine::Color32 p = At({x, y});
        if (p.r > 215 && p.g > 215 && p.b > 215) return true;
      }
    return false;
  }
  // Inside the control's face, clear of its centred caption.
  static Engine::Vector2 Left(const Engine::Component* c, float in = 0.12f) {
    const Engine::Rect r = RectOf(c);
    return {r.x + r.width * in, r.y + r.height * 0.5f};
  }

  std::unique_ptr<Engine::Sdl::OffscreenCanvas> canvas;
};

TEST_F(PopUpsWindowTest, ThePinkSettingsMenuIsDrawnWithItsRowsTogglesAndButtons) {
  canvas = std::make_unique<Engine::Sdl::OffscreenCanvas>(540, 960);
  if (!canvas->ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas->device());
  facade->CreateUI(IScaleformUI::UIScreen::PopUps);
  PopUpsSF* panel = UIManager::SafeInstance()->GetPopUpsSF();
  ASSERT_NE(panel, nullptr);
  Speak(*panel, "English");
  facade->ShowPopup(PopUps::Popup::Settings, 0);
  runtime.RunFrames(3);
  ASSERT_EQ(panel->currentMenu, PopUpsSF::SettingsMenu);
  PinkBGPopUps& pink = *panel->pinkBGPopUps;

  const auto shot = std::filesystem::temp_directory_path() / "dw_popups_settings.png";
  ASSERT_TRUE(canvas->device()->SaveScreenshot(shot.string()));
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep && *keep)
    canvas->device()->SaveScreenshot(std::string(keep) + "/popups_settings.png");

  // The pink frame beside the rows, the veil over the rest of the screen.
  const Engine::Rect base = RectOf(pink.basego->transform());
  const Engine::Color32 frame = At({base.x + base.width * 0.05f, base.y + base.height * 0.5f});
  EXPECT_TRUE(frame.r > frame.g + 50 && frame.r > frame.b + 20) << int(frame.r) << "," << int(frame.g) << "," << int(frame.b);
  const Engine::Color32 veil = At({10.0f, 10.0f});
  EXPECT_LT(veil.r + veil.g + veil.b, 150);
  // Notifications on: the green toggle; not logged in: the grey one.
  const Engine::Color32 on = At(Left(pink.notifiToggle, 0.07f));
  EXPECT_TRUE(on.g > on.r + 40 && on.g > on.b + 40) << int(on.r) << "," << int(on.g) << "," << int(on.b);
  const Engine::Color32 off = At(Left(pink.socialToggle, 0.07f));
  EXPECT_TRUE(std::abs(off.r - off.g) < 25 && std::abs(off.g - off.b) < 25 && off.r > 120) << int(off.r);
  // Green invite and help buttons, orange legal and restore buttons, the red close button.
  for (const Engine::Button* b : {pink.inviteBtn, pink.helpBtn}) {
    const Engine::Color32 c = At(Left(b));
    EXPECT_TRUE(c.g > c.r + 30 && c.g > c.b + 30) << b->gameObject()->name;
  }
  for (const Engine::Button* b : {pink.legalBtn, pink.restoreBtn}) {
    const Engine::Color32 c = At(Left(b));
    EXPECT_TRUE(c.r > c.b + 80 && c.r > c.g + 30) << b->gameObject()->name;
  }
  const Engine::Color32 close = At(Left(pink.closeBtn));
  EXPECT_GT(close.r, close.g + 60);
  // Every caption is drawn: white letters on the buttons and title, dark ones on the rows.
  for (const Engine::Text* t : {pink.baseTitleTxt, pink.inviteTxt, pink.helpTxt, pink.legalTxt, pink.restoreBtnTxt,
                                pink.notifiToggleTxt, pink.socialToggleTxt}) {
    EXPECT_TRUE(HasWhite(t)) << t->gameObject()->name << " " << t->text;
  }
  // Each switch's caption keeps to the side its knob has left: left of it when on, right when off.
  for (const auto& [toggle, caption] : {std::pair{pink.notifiToggle, pink.notifiToggleTxt}, std::pair{pink.socialToggle, pink.socialToggleTxt}}) {
    const Engine::Rect face = RectOf(toggle);
    const Engine::Rect r = RectOf(caption);
    if (toggle->isOn()) {
      EXPECT_LE(r.x + r.width, face.x + face.width * 0.74f) << caption->text;
    } else {
      EXPECT_GE(r.x, face.x + face.width * 0.26f) << caption->text;
    }
  }
  for (const Engine::Text* t : {pink.notifiTxt, pink.socialTxt}) {
    const Engine::Rect r = RectOf(t);
    int dark = 0;
    for (float x = r.x; x < r.x + r.width; x += 1.0f) {
      const Engine::Color32 p = At({x, r.y + r.height * 0.5f});
      dark += p.r + p.g + p.b < 300 ? 1 : 0;
    }
    EXPECT_GT(dark, 3) << t->text;
  }
  if (std::getenv("DW_KEEP_SHOTS") == nullptr) std::filesystem::remove(shot);

  // Each language's captions fit their boxes.
  for (const char* language : {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Korean", "Japanese"}) {
    Speak(*panel, language);
    panel->DisplayMenu(PopUpsSF::SettingsMenu);
    runtime.RunFrames(1);
    for (const Engine::Text* t : pink.settingsPopup->GetComponentsInChildren<Engine::Text>()) {
      EXPECT_FALSE(t->text.empty()) << language << " " << t->gameObject()->name;
      EXPECT_TRUE(t->fitsRect()) << language << " " << t->text;
    }
    EXPECT_TRUE(pink.baseTitleTxt->fitsRect()) << language;
    // A switch's caption stays readable beside its knob.
    for (const Engine::Text* t : {pink.notifiToggleTxt, pink.socialToggleTxt})
      EXPECT_GE(t->fittedFontSize(), 20) << language << " " << t->text;
  }
  Engine::SetGraphicsDevice(nullptr);
}

}  // namespace
