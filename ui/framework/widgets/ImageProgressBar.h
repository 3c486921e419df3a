#pragma once
// A bar showing a value out of a maximum: as the fill amount of a masked image (isBarMask), or by
// narrowing a bar inside its frame; at once or animated over a time, with an optional text of
// value and maximum ("{0}/{1}"). At most one animated fill runs; a new setting stops it. A bar
// that is not active and enabled ignores an animated setting.
//
//   bar->SetResizeBar(2, 2, 5, 0.0f, "{0}/{1}");   // "2/5", two fifths filled
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class ImageProgressBar : public Engine::Cloneable<ImageProgressBar, Engine::MonoBehaviour> {
 public:
  bool isBarMask = false;
  Engine::Ref<Engine::RectTransform> frameArea;  // its own rectangle when left empty
  Engine::Ref<Engine::RectTransform> indicateBar;
  Engine::Ref<Engine::Text> textNumber;
  float widthHeader = 0.0f;
  int32_t bar_max = 100;
  std::function<void()> onCompleted;  // once, at the end of an animated fill; then cleared
  std::function<void(float)> onUpdated;

  void RemapReferences(const Engine::CloneMap& map) override;

  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float value);
  void SetResizeBar(int32_t last, int32_t curr, int32_t max, float time, std::optional<std::string> format);
  void SetFillAmountBar(float from, float to, float time, std::optional<std::string> format);

 protected:
  void Awake() override;

 private:
  Engine::Image* MaskedImage() const;
  void ShowText(int32_t value, int32_t max, const std::optional<std::string>& format) const;
  void StopFill();
  void Complete();
  Engine::Routine CountFill(int32_t last, int32_t curr, int32_t max, float time, std::optional<std::string> format);
  Engine::Routine FractionFill(float from, float to, float time);

  float _fillAmount = 0.0f;
  Engine::RoutineHandle fill_;
};

// The bar whose start image other parts set.
class FillBar : public Engine::Cloneable<FillBar, ImageProgressBar> {
 public:
  Engine::Ref<Engine::Image> imgStart;
};

}  // namespace Harrowind::TQV
