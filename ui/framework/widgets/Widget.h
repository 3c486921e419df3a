#pragma once
// The base of the studio's small timed widgets (the store's coin-pot widget derives from it): an
// icon, a button and a countdown panel, shown and hidden with a scale tween.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "ui/framework/widgets/CountdownPanel.h"

namespace KTZ::Framework::UI {

class Widget : public Engine::MonoBehaviour {
 public:
  Engine::Ref<CountdownPanel> _timerPanel;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Button> _button;
  std::function<void()> m_onClickCallback;

  // Shown: scale from 0 to 1 over 0.3 s (out-back), then the callback. Hidden: scale to 0 over
  // 0.3 s (in-back), then the callback, then the widget is hidden.
  void ToggleVisibility(bool enable, std::function<void()> callback);
  void RegisterOnClick(std::function<void()> callback) { m_onClickCallback = std::move(callback); }
  void DeregisterOnClick() { m_onClickCallback = nullptr; }
  virtual void OnClick();
  virtual void SetTimer(int32_t totalSeconds);
  void SetTimerCallback(std::function<void()> callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace KTZ::Framework::UI
