#pragma once
// A bar resized along one axis to show a value out of a maximum, at once or animated, which
// announces its progress and its arrival through callbacks and argument-less events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV {

class ProgressFillBar : public Engine::Cloneable<ProgressFillBar, Engine::MonoBehaviour> {
 public:
  enum class Axis : int32_t { Vertical = 0, Horizontal = 1 };
  using FillBarEvent = System::Event<>;

  float headBoder = 0.0f;
  Axis axis = Axis::Vertical;
  Engine::Ref<Engine::RectTransform> frameArea;  // its own rectangle when left empty
  Engine::Ref<Engine::RectTransform> indicateBar;
  Engine::Ref<Engine::Text> textNumber;
  int32_t bar_max = 100;
  std::function<void(float)> onCompleted;
  std::function<void(float)> onUpdated;
  FillBarEvent onEventUpdated;
  FillBarEvent onEventCompleted;
  float lateUpdate = -1.0f;

  void RemapReferences(const Engine::CloneMap& map) override;

  void SetResizeBar(int32_t last, int32_t curr, int32_t max, float time, std::optional<std::string> format);

  virtual void OnUpdated(float progress);
  virtual void OnCompleted(float progress);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  float Length() const;  // of the frame along the axis; 0 for another axis value
  void SetAxisSize(float sizeDifference) const;
  float AxisSize() const;
  void ShowText(int32_t value, int32_t max, const std::optional<std::string>& format) const;
  Engine::Routine Fill(int32_t last, int32_t curr, int32_t max, float time, std::optional<std::string> format);

  Engine::RoutineHandle fill_;
};

}  // namespace Harrowind::TQV
