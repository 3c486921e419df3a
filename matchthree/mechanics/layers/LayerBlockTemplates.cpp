/*
 * Registers a factory for each layer block kind, which builds a game object whose block component
 * is wired to a fresh animation controller.
 */
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"

#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/mechanics/layers/BackBlock.h"
#include "matchthree/mechanics/layers/ChildBlock.h"
#include "matchthree/mechanics/layers/CoverBlock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

template <typename Block>
void RegisterOnce(const char* name) {
  if (Engine::Templates::Has(name)) return;
  // The factory keeps the pointer and not a copy of the text, so the name must outlive the
  // registration; the constants passed below are string literals.
  Engine::Templates::Register(name, [name] {
    auto* object = Engine::GameObject::Create(name);
    auto* view = object->AddComponent<BlockAnimationController>();
    object->AddComponent<Block>()->blockController = view;
    return object;
  });
}

}  // namespace

void RegisterLayerBlockTemplates() {
  RegisterOnce<BackBlock>(LayerBlockTemplates::Back);
  RegisterOnce<CoverBlock>(LayerBlockTemplates::Cover);
  RegisterOnce<ChildBlock>(LayerBlockTemplates::Child);
}

}  // namespace Harrowind::TQV::MatchThree
