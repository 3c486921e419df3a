#pragma once
// One step of a streak bar or of the streak's lose panel: a picture that shows the step reached or
// still open (or lost), and a marker on the current step.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"

class StreakSlot : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> SlotImg;
  std::shared_ptr<const Engine::Sprite> activespr;
  std::shared_ptr<const Engine::Sprite> disableSpr;
  Engine::Ref<Engine::GameObject> selected;

  void ActiveSlot();
  void DisableSlot();
  void SetSlotColor(const Engine::Color& color);
  void SetSelected();
};
