#include "app/PlaceholderScenes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/LevelScene.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "session/player/LevelInfo.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/LevelList.h"

namespace Dwimbles {

namespace {

struct Placeholder {
  const char* scene;
  const char* title;
  Engine::Color panel;
  // The menu leads into the first level.
  bool playButton = false;
};

constexpr Placeholder kPlaceholders[] = {
    {"Loading", "Loading...", {0.12f, 0.16f, 0.26f}},
    {"MainMenu", "Main Menu", {0.35f, 0.62f, 0.30f}, true},
};

// Through the hub when it runs, so that the level gets its loading screen and the hub its level
// bookkeeping; straight to the scene otherwise. The level played is the level info's selected
// episode (the first one before any is selected), which becomes the hub's current level.
void PlayLevel() {
  // With the popups in place the level-start popup leads into the level.
  const auto& showPopup = SessionServices::Current().showPopup;
  if (GameData* hub = GameData::Instance(); hub != nullptr && showPopup && hub->levelInfo) {
    hub->levelInfo->selectedLevelIndex = std::max(hub->levelInfo->selectedLevelIndex, 0);
    showPopup("Harrowind.TQV.LevelStartPopup", ArgBundle());
    return;
  }
  if (GameData* hub = GameData::Instance()) {
    using Harrowind::TQV::LevelList;
    const auto levels = Harrowind::TQV::TuningData::Instance().Get<LevelList>();
    const int32_t selected = hub->levelInfo ? std::max(hub->levelInfo->selectedLevelIndex, 0) : 0;
    LevelList::Record level;
    if (levels && selected < static_cast<int32_t>(levels->episodes.size()))
      level = levels->episodes[static_cast<size_t>(selected)];
    hub->LoadSceneFromScaleform(std::move(level), false, false);
  } else {
    Engine::SceneManager::LoadScene(LevelSceneName);
  }
}

void BuildPlayButton(Engine::RectTransform* parent) {
  Engine::RectTransform* face = Engine::CreateUiObject("Play", parent);
  face->SetAnchoredPosition({0.0f, -320.0f});
  face->SetSizeDelta({520.0f, 180.0f});
  auto* image = face->gameObject()->AddComponent<Engine::Image>();
  image->color = {0.96f, 0.78f, 0.25f};
  auto* button = face->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(PlayLevel);

  Engine::RectTransform* label = Engine::CreateUiObject("Text", face);
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->text = "Play";
  text->fontSize = 88;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = {0.20f, 0.20f, 0.20f};
  text->raycastTarget = false;
}

void BuildPlaceholder(const Placeholder& spec) {
  Engine::RectTransform* root = Engine::CreateUiObject(std::string(spec.scene) + "Placeholder");
  root->gameObject()->AddComponent<Engine::Canvas>();
  root->gameObject()->AddComponent<Engine::CanvasScaler>();

  Engine::RectTransform* panel = Engine::CreateUiObject("Panel", root);
  panel->Stretch();
  auto* image = panel->gameObject()->AddComponent<Engine::Image>();
  image->color = spec.panel;
  image->raycastTarget = false;

  Engine::RectTransform* label = Engine::CreateUiObject("Title", panel);
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->text = spec.title;
  text->fontSize = 96;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::white();
  text->raycastTarget = false;

  if (spec.playButton) BuildPlayButton(panel);
}

}  // namespace

void RegisterPlaceholderScenes() {
  for (const Placeholder& spec : kPlaceholders) {
    Engine::SceneManager::Register(spec.scene, [spec](Engine::Scene&) { BuildPlaceholder(spec); });
  }
}

}  // namespace Dwimbles
