#pragma once
// The coin pot's popups: the pot with its fill bar, threshold, discounts, countdown and buy
// button; the short fill popup after a first-time win that counts the coins in; and the how-to-play
// popup that explains the pot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "store/IAPCommonView.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace KTZ::TQV::MagicPot {

class IMagicPotHandler;

struct MagicPotState {
  float ValueThreshold = 0.0f;  // a fraction of the capacity
  Engine::Ref<Engine::Image> State;
};

// From the largest threshold down, the first stage the fill reaches; none below every stage.
// Sorts `states` by threshold.
std::optional<size_t> SelectFillStage(std::vector<MagicPotState>& states, float fill);

class MagicPotPopup : public UISystem::UIBasePopup {
 public:
  static constexpr const char* OPEN_ANIM_PARAM = "Open";
  static constexpr const char* CLOSE_ANIM_PARAM = "Close";

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Slider> _progressBar;
  Engine::Ref<Engine::GameObject> _sliderHandle;
  Engine::Vector2 _sliderVisibilityValueMinMax{0.0f, 1.0f};
  std::vector<MagicPotState> _magicPotStates;
  Engine::Ref<Engine::RectTransform> _thresholdMarker;
  Engine::Ref<Engine::Text> _thresholdValue;
  Engine::Ref<Engine::Text> _thresholdDiscount;
  Engine::Ref<Engine::GameObject> _thresholdMarkerLockState;
  Engine::Ref<Engine::Text> _maxValue;
  Engine::Ref<Engine::Text> _maxValueDiscount;
  Engine::Ref<Engine::Text> _currentValue;
  Engine::Ref<Engine::Text> _description;
  std::string _descriptionLocId;
  Engine::Ref<Engine::Button> _buyButton;
  Engine::Ref<Engine::Button> _infoButton;
  Engine::Ref<Harrowind::TQV::UI::TimerPanel> _timerPanel;
  Engine::Ref<IAPCommonView> _iapView;
  IMagicPotHandler* m_magicPotHandler = nullptr;
  bool m_pendingTransaction = false;
  bool m_timerComplete = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void CloseAnimation();
  void OnBuyPressed();
  void OnTimerComplete();

 private:
  IMagicPotHandler* Handler();
  void Initialize();
  void ShowDiscount(const Engine::Ref<Engine::Text>& text, int32_t coins, const std::string& bannerLocKey);
};

class MagicPotFillPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Transform> _showCountPosition;
  std::vector<MagicPotState> _magicPotStates;

  void OnShow() override;
  // What the next win adds: the streak reward, never beyond the capacity.
  static int32_t CoinsToAdd();

 private:
  Engine::Routine ShowCount(int32_t count);
};

}  // namespace KTZ::TQV::MagicPot

namespace KTZ::TQV {

class HowToPlayPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::GameObject> _magicPotPanel;
  Engine::Ref<Engine::Text> _magicPotDescription;
  std::string _magicPotDescriptionLocId;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void CloseAnimation();
};

}  // namespace KTZ::TQV
