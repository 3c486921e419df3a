/*
 * Gives the scene manager a builder for each scene of the game, under the name by which it is
 * loaded, and names the scene a normal run starts in. The scenes are put together in code: the
 * splash from a table of pictures, the tutorial cutscene from two components on one object, and
 * the rest by the register functions called here. The splash names AppMain as the scene to follow
 * it. Registration has to be done before the first load, as BootGame does.
 */
#include "app/GameScenes.h"

#include <cstdint>

#include "app/AppScene.h"
#include "collectibles/MiniGameTemplates.h"
#include "app/EditorScenes.h"
#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "app/StageStudioScene.h"
#include "app/SplashPicture.h"
#include "app/WorldMapScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/SplashScreen.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/story/CutsceneTutorialController.h"

namespace Dwimbles {

namespace {

using Harrowind::TQV::UI::SplashScreen;

// One row of the splash table. The texts are bare pointers, so they must outlive the row, as
// string literals do.
struct PictureSpec {
  const char* name;
  const char* caption;
  Engine::Color panel;
  Engine::Color ink;
  int32_t fontSize;
};

// The studio logo, the game logo and the notice, each a coloured panel with its text.
constexpr PictureSpec kPictures[] = {
    {"StudioLogo", "Harrowind Studio", {0.10f, 0.12f, 0.20f}, {0.95f, 0.85f, 0.55f}, 96},
    {"GameLogo", "Dwimbles Thistlewick", {0.35f, 0.62f, 0.30f}, {1.0f, 1.0f, 1.0f}, 110},
    {"Notice", "This game is free to play. Optional in-game items can be bought.",
     {0.96f, 0.94f, 0.88f}, {0.20f, 0.20f, 0.20f}, 56},
};
// Used for both the fade in and the fade out of every picture.
constexpr float kFadeSeconds = 0.4f;

// Builds a panel that fills the parent, with its text as a child, and returns the panel's object
// so the caller can hide it and list it.
Engine::GameObject* BuildPicture(const PictureSpec& spec, Engine::Transform* parent) {
  Engine::RectTransform* panel = Engine::CreateUiObject(spec.name, parent);
  panel->Stretch();
  auto* image = panel->gameObject()->AddComponent<Engine::Image>();
  image->color = spec.panel;
  // Neither the panel nor its text catches taps.
  image->raycastTarget = false;

  Engine::RectTransform* label = Engine::CreateUiObject("Text", panel);
  label->Stretch();
  // A margin of 80 units on every side: a panel 1000 wide leaves 840 for the text.
  label->SetOffsetMin({80.0f, 80.0f});
  label->SetOffsetMax({-80.0f, -80.0f});
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->text = spec.caption;
  text->fontSize = spec.fontSize;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = spec.ink;
  text->raycastTarget = false;

  panel->gameObject()->AddComponent<SplashPicture>()->caption = spec.caption;
  return panel->gameObject();
}

void BuildSplash(Engine::Scene&) {
  Engine::RectTransform* rootRect = Engine::CreateUiObject("SplashScreen");
  Engine::GameObject* root = rootRect->gameObject();
  root->AddComponent<Engine::Canvas>();
  root->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  auto* group = root->AddComponent<Engine::CanvasGroup>();
  // Starts fully transparent, so nothing shows before the first fade in. The splash works on this
  // same group through alphaCtrl.
  group->alpha = 0.0f;
  auto* splash = root->AddComponent<SplashScreen>();
  splash->alphaCtrl = group;
  splash->fadeCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  splash->intervalTime = 0.5f;
  // Must match the name registered below.
  splash->NextSceneName = "AppMain";

  for (const PictureSpec& spec : kPictures) {
    Engine::GameObject* picture = BuildPicture(spec, root->transform());
    // Every panel covers the whole canvas, so they start hidden or they would lie on top of each
    // other.
    picture->SetActive(false);
    // The table's order becomes the list's order, each entry holding the fade in, the picture and
    // the fade out.
    splash->list.push_back({{SplashScreen::Fade::In, kFadeSeconds, true},
                            picture,
                            {SplashScreen::Fade::Out, kFadeSeconds, false}});
  }
}

// A tutorial cutscene: its own step executor beside the controller that hands over to the first
// level once the executor has finished. Which scene data opens it is the content's choice.
void BuildTutorialCutscene(Engine::Scene&) {
  Engine::GameObject* object = Engine::GameObject::Create("TutorialCutscene");
  auto* executor = object->AddComponent<Harrowind::TQV::TutorialDialog>();
  // The controller is handed the executor directly, so the executor has to be added first.
  object->AddComponent<Harrowind::TQV::CutsceneTutorialController>()->tutorialDialog = executor;
}

}  // namespace

void RegisterGameScenes() {
  RegisterAppTemplates();
  Engine::SceneManager::Register("Splash", BuildSplash);
  Engine::SceneManager::Register("AppMain", BuildAppMainScene);
  Engine::SceneManager::Register(Harrowind::TQV::CutsceneTutorialController::SceneName, BuildTutorialCutscene);
  RegisterPlaceholderScenes();
  RegisterLevelScene();
  RegisterWorldMapScene();
  RegisterStageStudioScene();
  Harrowind::TQV::MiniGameTemplates::RegisterScene();
  RegisterEditorScenes();
}

const std::string& FirstScene() {
  // A function-local static, so the returned reference stays valid after the call. The name has to
  // be one registered above.
  static const std::string first = "Splash";
  return first;
}

}  // namespace Dwimbles
