/*
 * Registers a builder per table entry with the scene manager, which runs it when that scene is
 * loaded. The builder makes a canvas with a full-size coloured panel and a centred title on top.
 */
#include "app/PlaceholderScenes.h"

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Dwimbles {

namespace {

// The strings are plain pointers, so entries must use literals or other text that outlives the
// registered builders.
struct Placeholder {
  const char* scene;
  const char* title;
  Engine::Color panel;
};

constexpr Placeholder kPlaceholders[] = {
    {"Loading", "Loading...", {0.12f, 0.16f, 0.26f}},
};

void BuildPlaceholder(const Placeholder& spec) {
  Engine::RectTransform* root = Engine::CreateUiObject(std::string(spec.scene) + "Placeholder");
  root->gameObject()->AddComponent<Engine::Canvas>();
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;

  Engine::RectTransform* panel = Engine::CreateUiObject("Panel", root);
  panel->Stretch();
  auto* image = panel->gameObject()->AddComponent<Engine::Image>();
  image->color = spec.panel;
  // Neither the panel nor the title takes part in raycasts, so the placeholder does not catch
  // taps.
  image->raycastTarget = false;

  Engine::RectTransform* label = Engine::CreateUiObject("Title", panel);
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->text = spec.title;
  text->fontSize = 96;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::white();
  text->raycastTarget = false;
}

}  // namespace

void RegisterPlaceholderScenes() {
  for (const Placeholder& spec : kPlaceholders) {
    // The entry is captured by value, so the builder does not depend on the loop's reference when
    // it runs later.
    Engine::SceneManager::Register(spec.scene, [spec](Engine::Scene&) { BuildPlaceholder(spec); });
  }
}

}  // namespace Dwimbles
