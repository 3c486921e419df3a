#pragma once
// One row of the habitat progress popup: an action's name, its star cost and a button that does
// it. Everything comes from the bundle the popup hands over; the row knows nothing of habitats.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"

class HabitatActionTab : public Engine::Cloneable<HabitatActionTab, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> cost;
  Engine::Ref<Engine::Button> doitButton;

  // "title" and "cost" (texts, empty when absent); "onClick" is looked up again at each press and
  // called with the bundle.
  void Initialize(std::shared_ptr<ArgBundle> bundle);

  void RemapReferences(const Engine::CloneMap& map) override;
};
