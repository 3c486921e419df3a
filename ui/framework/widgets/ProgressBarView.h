#pragma once
// A horizontal progress bar with an optional info label: the mask's fill follows the percentage,
// and the bar (the mask's first child) is tweened to that share of the mask's width, never
// narrower than its border size. The info label stays hidden until a text is set.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class ProgressBarView : public Engine::MonoBehaviour {
 public:
  Engine::Image* mask = nullptr;
  Engine::Text* info = nullptr;
  float barBorderSize = 100.0f;

  float Percentage() const { return _percentage; }
  void SetPercentage(float value);
  void InfoText(const std::string& text);
  void SetLoadingPercentage(float percentage, float tweenTime);

 protected:
  void Awake() override;

 private:
  float _percentage = 0.0f;
};

}  // namespace Harrowind::TQV
