#pragma once
// A strip of sprite buttons in two rows, dragged sideways by the finger or by its scrollbar knob.
// Only a few button objects exist: as columns leave at one side they are hidden and shown again
// at the other, with the data index of the item they now stand for.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/presentation/SpriteButtons.h"

namespace Engine {
class GameObject;
}

namespace Harrowind::TQV {

// What the strip asks of a running tutorial; the tutorial fills it in, and an empty one means no
// tutorial is there.
struct ScrollerTutorial {
  std::function<bool()> IsFinished;
  std::function<bool(const std::string&)> ObjectHighlighted;
  bool running() const { return IsFinished && !IsFinished(); }
};

class Scroller : public Engine::Cloneable<Scroller, Engine::MonoBehaviour> {
 public:
  Engine::Ref<SpriteButton> currentButton;
  // Template names.
  std::string ButtonPrefab;
  std::string ScrollbarPrefab;
  Engine::Ref<Engine::GameObject> scrollbar;
  float scrollbarMin = 0.0f;
  float scrollbarMax = 0.0f;
  std::vector<Engine::Ref<SpriteButton>> buttons;
  std::vector<Engine::Ref<SpriteButton>> activeButtons;
  int32_t poolSize = 14;
  int32_t activeSize = 10;
  bool isScrolling = false;
  bool isScrollbaring = false;
  Engine::Vector3 lastMousePos;
  float scrollStartDistance = 0.2f;
  float offsetY = 0.0f;
  float offsetX = 0.0f;
  float spacingX = 0.05f;
  float spacingY = 0.05f;
  Engine::Vector3 buttonSize;
  float scrollSize = 0.0f;
  float scrollPosition = 0.0f;
  int32_t scrollInterval = 0;
  int32_t scrollIntervalMax = 0;
  float scrollIntervalSize = 0.0f;
  int32_t buttonCount = 21;
  float padding = 0.3f;
  bool ScaleToScreenWidth = false;
  Engine::Ref<Engine::GameObject> MaskLeft;
  Engine::Ref<Engine::GameObject> MaskRight;
  float MaskPadding = 0.27f;
  ScrollerTutorial tutorialDialog;

  virtual void TouchDown(Engine::Vector2 inputPos);
  virtual void TouchUp(Engine::Vector2 inputPos);
  void TouchCancel();
  // The object whose collider lies under the pixel position, nearest first; null when none.
  Engine::GameObject* HitObject(Engine::Vector2 inputPos) const;
  bool hasButton(const SpriteButton* button) const;
  void Scroll(Engine::Vector3 movement);
  virtual void ActivatePoolButton(Engine::Vector3 localPosition, int32_t insertIndex, int32_t dataIndex);
  virtual void ReleasePoolButton(int32_t index);
  void UpdateScrollBar();

  // Where a shown button of column `column` (from the leftmost shown one) and row 0 or 1 stands.
  Engine::Vector3 LayoutPosition(float column, int32_t row) const;


 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static Engine::Vector3 WorldPointOf(Engine::Vector2 pixel);
  void SetKnobX(float x);
  float KnobX() const;
};

}  // namespace Harrowind::TQV
