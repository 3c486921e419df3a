#pragma once
// The streak bar: a fill bar whose start image shows the streak's icon, one slot per step and the
// running total. The level-start, level-complete and give-up screens hold one; the streak event
// fills it (its pre-update shows the count last shown, its post-update animates to the new one).
// NewStreakBarSlot shows one slot only, with the count's icon on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/IEventUIFrame.h"
#include "events/screens/StreakSlot.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV::UI {

class StreakBarSlot : public IEventUIFrame, public IStreakBar {
 public:
  Engine::Ref<FillBar> ProgressBar;
  std::vector<std::shared_ptr<SpritesContainer>> iconSprites;
  Engine::Color _streakSlotFadedColor{1.0f, 1.0f, 1.0f, 0.55f};
  Engine::Ref<Engine::Text> streaknumber;
  std::function<void()> callbackButton;
  bool m_showActiveSlotsAsFaded = false;
  std::vector<Engine::Ref<StreakSlot>> slots;

  bool IsInitialized() const { return isInitialized_; }
  void SetIsInitialized(bool value) { isInitialized_ = value; }

  // Once: keeps the tap and the fading, and hooks the frame's button. Later calls change nothing.
  StreakBarSlot* Initialize(std::function<void()> callback, bool showActiveSlotsAsFaded);
  void OnClick();
  void UpdateIcon(const std::string& label, int32_t streakCount, int32_t totalCount) override;
  // The first picture of the label, in container order; then of `failed` when it is not empty.
  std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& label, const std::string& failed) const;
  // Turns the steps up to the count on (the earlier ones faded when asked), marks the current one
  // and writes the total. The steps above keep their look.
  void EnableSlots(int32_t streakCount, int32_t totalCount);

  IStreakBar* StreakBar() override { return this; }
  FillBar* StreakProgressBar() const override { return ProgressBar.get(); }

 protected:
  void WriteTotal(int32_t totalCount);

 private:
  bool isInitialized_ = false;
};

class NewStreakBarSlot : public StreakBarSlot {
 public:
  void UpdateIcon(const std::string& label, int32_t streakCount, int32_t totalCount) override;
};

}  // namespace Harrowind::TQV::UI
