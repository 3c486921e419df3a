/*
 * Builds the match effects' objects in code and registers their builders under template names.
 * Each builder creates a root, adds the renderers it needs, points the effect component at them
 * and returns the root; all but the flying tile also get an animator. Sorting orders derived from
 * one constant decide what covers what. Several templates share a builder or an animator
 * controller and differ only in sprite and scale.
 */
#include "matchthree/play/effects/FxTemplates.h"

#include <string>

#include "matchthree/play/effects/FxChainOperator.h"
#include "matchthree/play/effects/FxObject.h"
#include "matchthree/play/effects/FxTileMove.h"
#include "matchthree/play/effects/ScoreText.h"
#include "matchthree/play/effects/SpriteEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

namespace {

// The scale is set on the visual child and not on the root, so it multiplies with whatever scales
// the root later: a flyer built at 0.6 whose root is scaled to 2 shows at 1.2.
Engine::GameObject* BuildEffect(const std::string& name, const std::string& controller, const std::string& sprite,
                                float scale) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  Engine::GameObject* visual = Engine::GameObject::Create("Visual", root->transform());
  visual->transform()->SetLocalScale({scale, scale, 1.0f});
  auto* renderer = visual->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->sortingOrder = FxSortingOrder;
  // Only the picture starts hidden. The root stays active, so the animator and the effect
  // components on it are not switched off along with the visual.
  visual->SetActive(false);
  auto* animator = root->AddComponent<Engine::Animator>();
  animator->SetController(controller);
  auto* fx = root->AddComponent<FxObject>();
  // The effect component is given its animator and its visual here; the visual is what it shows
  // and hides while the root lives on.
  fx->animator = animator;
  fx->_context = visual;
  root->AddComponent<FxChainOperator>();
  return root;
}

// A number on its own small world-space canvas over the board: a hundredth of a world unit per
// canvas unit, so a tile (one unit) is a hundred units wide.
Engine::GameObject* BuildScoreText() {
  // The canvas of 160 by 60 units scaled by 0.01 covers 1.6 by 0.6 world units, a little wider
  // than one tile.
  Engine::RectTransform* root = Engine::CreateUiObject("ScoreText");
  root->SetSizeDelta({ScoreTextWidth, ScoreTextHeight});
  root->SetLocalScale({0.01f, 0.01f, 1.0f});
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::RenderMode::WorldSpace;
  // Gives 1001, so a score stays readable over a burst or flyer drawn at 1000.
  canvas->sortingOrder = FxSortingOrder + 1;
  // Without a main camera the canvas keeps its default, so the template can also be built in a
  // scene that has none.
  if (Engine::Camera* camera = Engine::Camera::main()) canvas->worldCamera = camera;
  Engine::RectTransform* label = Engine::CreateUiObject("Text", root);
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = 40;
  text->fontStyle = Engine::TextFontStyle::Bold;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  // A number wider than the label runs past its edges on one line instead of wrapping.
  text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  // Keeps the floating number from catching pointer input meant for the board beneath it.
  text->raycastTarget = false;
  auto* outline = label->gameObject()->AddComponent<Engine::Outline>();
  outline->effectColor = {0.1f, 0.08f, 0.2f, 0.85f};
  outline->effectDistance = {2.0f, -2.0f};
  auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController("ScoreText");
  auto* score = root->gameObject()->AddComponent<ScoreText>();
  score->text = text;
  score->animator = animator;
  return root->gameObject();
}

// A sprite effect: the animated picture and its underlay, overlay and uncoloured sprites, drawn at
// the effects' order (front) or under the tiles (back).
Engine::GameObject* BuildSpriteEffect(const std::string& name, int order) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  // Each part is a child with its own renderer, placed relative to the base order. In front the
  // four parts get 999, 1000, 1001 and 1002; at the back -1001, -1000, -999 and -998, so their
  // order among themselves is the same in both.
  const auto part = [root, order](const char* child, int above) {
    auto* renderer = Engine::GameObject::Create(child, root->transform())->AddComponent<Engine::SpriteRenderer>();
    renderer->sortingOrder = order + above;
    return renderer;
  };
  Engine::SpriteRenderer* underlay = part("Underlay", -1);
  Engine::SpriteRenderer* shown = part("Effect", 0);
  Engine::SpriteRenderer* overlay = part("Overlay", 1);
  Engine::SpriteRenderer* noncolored = part("NonColored", 2);
  // The animator sits on the Effect child and not on the root, so the animated object is the one
  // the component holds as its effect.
  auto* animator = shown->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController("SpriteEffect");
  auto* sprite = root->AddComponent<SpriteEffect>();
  sprite->effect = shown->gameObject();
  sprite->animator = animator;
  sprite->underlay = underlay;
  sprite->overlay = overlay;
  sprite->noncolored = noncolored;
  return root;
}

// The log car's flying tile: the regular tile's picture of each colour.
Engine::GameObject* BuildTileMove() {
  Engine::GameObject* root = Engine::GameObject::Create("Fx_TileMove");
  auto* renderer = root->AddComponent<Engine::SpriteRenderer>();
  renderer->sortingOrder = FxSortingOrder;
  auto* move = root->AddComponent<FxTileMove>();
  move->spr = renderer;
  // The sprite name ends in the colour's enum name, so Blue gives Block_RegularTile_Blue; renaming
  // an enum value or a sprite breaks the link. A colour left out of this list has no entry, and
  // SetTileSprite then keeps the current picture.
  for (const EColorType colour : {EColorType::Blue, EColorType::Green, EColorType::Purple, EColorType::Red, EColorType::White,
                                  EColorType::Yellow, EColorType::Gem})
    move->tiles.push_back({colour, "Block_RegularTile_" + System::Enum::ToString(colour)});
  return root;
}

}  // namespace

void RegisterFxTemplates() {
  // One name stands for the whole set, so a repeated call returns here. Registering "Fx/Burst"
  // elsewhere beforehand would keep all the others from being registered.
  if (Engine::Templates::Has("Fx/Burst")) return;
  Engine::Templates::Register("Fx/Burst", [] { return BuildEffect("Fx_Burst", "FxBurst", "Fx_Burst", 1.0f); });
  Engine::Templates::Register("Fx/Blast", [] { return BuildEffect("Fx_Blast", "FxBlast", "Fx_Blast", 1.0f); });
  // The flash plays the burst's controller with its own sprite, as the egg shell does, and the
  // coin plays the flyer's. A change to either controller therefore shows in several effects.
  Engine::Templates::Register("Fx/Flash", [] { return BuildEffect("Fx_Flash", "FxBurst", "Fx_Flash", 0.9f); });
  Engine::Templates::Register("Fx/Flyer", [] { return BuildEffect("Fx_Flyer", "FxFlyer", "Fx_Orb", 0.6f); });
  Engine::Templates::Register("Fx/ScoreText", BuildScoreText);
  Engine::Templates::Register(TileMoveTemplate, BuildTileMove);
  Engine::Templates::Register(SpriteEffectTemplate, [] { return BuildSpriteEffect("SpriteEffect", FxSortingOrder); });
  // The negated order puts the same four parts below the tiles.
  Engine::Templates::Register(BackSpriteEffectTemplate, [] { return BuildSpriteEffect("SpriteEffectBack", -FxSortingOrder); });
  Engine::Templates::Register("Fx/Coin", [] { return BuildEffect("Fx_Coin", "FxFlyer", "Icon_Coin", 0.5f); });
  // The Easter egg's shell breaking where an egg tile was cleared.
  Engine::Templates::Register("Fx/EggBurst", [] { return BuildEffect("Fx_EggBurst", "FxBurst", "Fx_EggShell", 1.1f); });
}

}  // namespace Harrowind::TQV::MatchThree
