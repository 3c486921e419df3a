#pragma once
// A time-based event that restyles the collect-objective rail's objective in levels: its icon,
// the block's animation, the effects of the block flying and being destroyed, and the objective's
// word, all from the event's SpecialBlockEventSetting. The replacements apply only in levels where
// the rail counts. The Easter egg is its only kind.
#include <memory>
#include <string>

#include "events/engine/TQVTimeBaseEvent.h"
#include "records/events/SpecialBlockEventSetting.h"
#include "session/hub/TQVObjectiveEvents.h"

namespace Harrowind::TQV::EventSystem {

class TQVOverrideObjectiveEvent : public TQVTimeBaseEvent, public ITQVObjectiveOverride {
 public:
  std::shared_ptr<const SpecialBlockEventSetting> eventBlockAssets;  // a scene setting

  bool IsOnPeriod() const override;
  bool TryGetObjectiveTarget(const std::string& iconName, std::string& out, const std::string& fallback) const override;
  bool TryGetObjectiveTarget(EBlockType blockType, EColorType colorType, std::string& out,
                             const std::string& fallback) const override;
  bool TryGetObjectiveTarget(EUIObjectiveTypes type, std::string& out, const std::string& fallback) const override;
  bool TryGetObjectiveBlockOverrideAnimator(EBlockType& blockType,
                                            std::shared_ptr<const Engine::AnimatorController>& animator) const override;
  bool TryGetEffectType(TileEffectTriggerType trigger, EBlockType blockType, EColorType colorType,
                        ::ParticleEffectType& out) const override;
  bool TryReplaceWord(const std::string& text, std::string& out, const std::string& fallback) const override;

  void Create(TQVEventHandler* owner) override;
  void ApplyLoadData(bool force = false) override;
  void OnPreUpdate(UI::IEventUIFrame*, Option) override {}
  void OnPostUpdate(UI::IEventUIFrame*, Option) override {}
  bool NextStep() override { return true; }

 protected:
  void OnDestroy() override;
  // Not a bonus level, and the rail is valid.
  static bool CountsInThisLevel();
};

class TQVEasterEggEvent : public TQVOverrideObjectiveEvent {
 public:
  TQVEasterEggEvent() { eventType = TQVEventType::EasterEgg; }
};

}  // namespace Harrowind::TQV::EventSystem
