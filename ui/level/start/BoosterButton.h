#pragma once
// One booster's widget on the level-start and try-again popups and in the level HUD: icon, count
// ("+" when none is left), the selected, locked, free and armed looks and, for a running timed
// booster, a once-a-second countdown that tells its screen when the free time ends. The screen
// decides what a click does; the button only shows state.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "session/hub/BoosterInfo.h"
#include "tuning/tables/BoosterList.h"
#include "ui/framework/widgets/TooltipTrigger.h"

namespace Harrowind::TQV {

class IBoosterButtonTimerResponder {
 public:
  virtual ~IBoosterButtonTimerResponder() = default;
  virtual void OnTimerComplete(BoosterInfo::BoosterType boosterType) = 0;
};

class BoosterButton : public Engine::MonoBehaviour {
 public:
  // Set in the template.
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Image> lockedIcon;
  Engine::Ref<Engine::Text> itemCountText;
  Engine::Ref<Engine::GameObject> timerContainer;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::GameObject> indicatorContainer;
  IBoosterButtonTimerResponder* timerResponder = nullptr;  // the owning popup, which outlives it
  Engine::Ref<Engine::GameObject> selectedContainer;
  Engine::Ref<Engine::GameObject> normalContainer;
  Engine::Ref<Engine::GameObject> lockedContainer;
  Engine::Ref<Engine::GameObject> unlockedContainer;
  Engine::Ref<Engine::GameObject> freeContainer;
  Engine::Ref<Engine::GameObject> activatedContainer;
  std::shared_ptr<SpritesContainer> boosterSprites;
  std::shared_ptr<SpritesContainer> lockedBoosterSprites;
  std::shared_ptr<PrefabGroup> boosterPrefabs;

  int32_t ItemCount() const { return _itemCount; }
  void SetItemCount(int32_t value);
  bool Selected() const { return _selected; }
  void SetSelected(bool value);
  BoosterInfo::BoosterType boosterType() const { return _boosterType; }
  void SetBoosterType(BoosterInfo::BoosterType value);
  const System::DateTime& EndDate() const { return _endDate; }
  void SetEndDate(const System::DateTime& value);
  // A timed booster runs, by the device's clock.
  bool Infinite() const;
  bool Locked() const { return _locked; }
  void SetLocked(bool value);
  bool IsFree() const { return _isFree; }
  void SetIsFree(bool value);
  bool IsActivated() const { return _isActivated; }
  void SetIsActivated(bool value);
  const BoosterList::Data& info() const { return info_; }
  TooltipTrigger* tooltip() const { return tooltip_.get(); }

  void Refresh(std::shared_ptr<const Engine::Sprite> sprite, bool locked, int32_t count);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Countdown();

  int32_t _itemCount = 0;
  bool _selected = false;
  BoosterInfo::BoosterType _boosterType = BoosterInfo::BoosterType::Eldermoss;
  System::DateTime _endDate;
  bool _locked = false;
  bool _isFree = false;
  bool _isActivated = false;
  BoosterList::Data info_;
  Engine::Ref<TooltipTrigger> tooltip_;
  Engine::RoutineHandle countdown_{};
  bool countdownRunning_ = false;
};

}  // namespace Harrowind::TQV
