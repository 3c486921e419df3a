/*
 * Tests steer the loss screens by setting plain fields on the fakes, which the screens reach
 * through static registrations that last as long as the fixture. Popup requests are noted by class
 * name and then really opened by the manager, so a test can both check the request and tap the
 * result. Exits end up in counters instead of leaving the level.
 */
#pragma once
// Test support for the loss screens: the level-start fixture with the loss templates, a level
// controller, a recording legacy facade, steerable live events and a recording level exit.
#include <memory>
#include <string>
#include <vector>

#include "matchthree/play/MatchThreeGame.h"
#include "session/hub/SessionTestSupport.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/level/loss/testing/CountedLevelExits.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/level/loss/LoseEvents.h"
#include "ui/level/loss/LossTemplates.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {

// Resets are only counted: streak and streakValid keep their values, so a test can tell one reset
// from two.
class FakeLoseEvents : public IStreakLoseAnswers, public ICollectLoseAnswers {
 public:
  bool streakValid = false;
  int32_t streak = 0;
  bool collectValid = false;
  int streakResets = 0;
  int collectResets = 0;

  bool StreakValid() const override { return streakValid; }
  int32_t StreakCount() const override { return streak; }
  bool CollectValid() const override { return collectValid; }
  std::string CollectIcon() const override { return "moon"; }
  void ResetStreak() override { ++streakResets; }
  void ResetCollected() override { ++collectResets; }
};

class FakeMagicPotLoseAnswers : public IMagicPotLoseAnswers {
 public:
  bool pot = false;
  int32_t potCoins = 0;

  bool MagicPotApplicable() const override { return pot; }
  int32_t MagicPotRewardCoins() const override { return potCoins; }
};

class LossTest : public LevelStartTest {
 protected:
  LossTest() {
    LossTemplates::Register(*manager->popupPrefabGroup);
    game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThree::MatchThreeGame>();
    ui = hub->gameObject()->AddComponent<::FakeScaleformUI>();
    // One object answers for both the streak and the collect interface.
    IStreakLoseAnswers::Register(&loseEvents);
    ICollectLoseAnswers::Register(&loseEvents);
    IMagicPotLoseAnswers::Register(&potAnswers);
    popups->onShow = [this](const std::string& popupClass, const ArgBundle& args) {
      shown.push_back(popupClass);
      // The arguments are copied into a shared bundle because the manager takes shared ownership,
      // while the request only lends a reference.
      manager->ShowPopup(popupClass, nullptr, std::make_shared<ArgBundle>(args), false);
    };
    runtime.RunFrames(1);
  }
  // The registries hold raw pointers to members of this fixture, so they are cleared before those
  // members are destroyed.
  ~LossTest() override {
    IStreakLoseAnswers::Register(nullptr);
    ICollectLoseAnswers::Register(nullptr);
    IMagicPotLoseAnswers::Register(nullptr);
  }
  // Stops the in-flight close clip and lets the popup go.
  void Settle() { runtime.AdvanceTime(1.0); }

  MatchThree::MatchThreeGame* game = nullptr;
  ::FakeScaleformUI* ui = nullptr;
  FakeLoseEvents loseEvents;
  FakeMagicPotLoseAnswers potAnswers;
  // The loss screens' exits, counted.
  std::shared_ptr<CountedLevelExits> lossExits = std::make_shared<CountedLevelExits>();
  // Declared after lossExits, which it is built from; the references below need the same order, as
  // they are bound to fields of that object.
  Ports::Testing::ScopedPort<Ports::ILevelPlay> lossExitsPort{lossExits};
  int& failures = lossExits->failures;
  int& retries = lossExits->retries;
  std::vector<ExitGame>& exits = lossExits->exits;
  // The popups opened by class.
  std::vector<std::string> shown;
};

}  // namespace Harrowind::TQV::Testing
