#pragma once
// The warning of what giving up a level would cost (streak, collected items, coin pot), inside
// the out-of-moves popup and the quit confirmation. It shows once; the next confirmation forfeits
// what was at risk and lets the quit go ahead.
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

// An icon beside a label.
struct IconLabelSlot {
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> label;
  void Show(bool show) const {
    if (root) root->SetActive(show);
  }
};

class LoseEventPanel : public Engine::MonoBehaviour {
 public:
  struct Risk {
    bool streak = false;
    bool collect = false;
    bool magicPot = false;
    bool Any() const { return streak || collect || magicPot; }
  };

  Engine::Ref<Engine::GameObject> groupPanel;
  Engine::Ref<Engine::GameObject> groupLoseEvent;
  Engine::Ref<Engine::GameObject> eventInnerStreaks;
  Engine::Ref<Engine::GameObject> eventInnerBookOfTreasure;
  Engine::Ref<Engine::GameObject> _magicPotEventInnerPanel;
  IconLabelSlot _mpPanelCoinsSlot, _mpPanelStreakSlot, _mpPanelMoonSlot;
  IconLabelSlot slotStreaks;
  IconLabelSlot slotRailToMoon;
  Engine::Ref<Engine::Text> descLoseEvent;
  bool m_isPassedLoseEvent = false;

  void Initialize();
  // True when it has just shown the warning (the host stays open); false when the quit may go on.
  bool ShowLoseEventConfirm();
  // What the current level puts at risk.
  static Risk AtRisk();

  void ResetSlots();
  void ConfigureInnerArea(bool streak, bool collect, bool magicPot);
  void ConfigureMagicPot(bool streak, bool collect);
  void ConfigureStandard(bool streak, bool collect);
  void ConfigureStreakSlot(const IconLabelSlot& slot);
  void ConfigureCollectSlot(const IconLabelSlot& slot, const std::string& count);
  // The Easter egg's icon in place of the rail's while it runs.
  static std::string GetProcessedCollectIcon(const std::string& icon);

 private:
  // Only what the warning listed is forfeited.
  void ResetEvents(const Risk& risk);
  Risk shown_;
};

}  // namespace Harrowind::TQV
