#pragma once
// The balances header the screens carry: coins, stars, lives with the refill countdown (or the
// time left on unlimited lives) and the two event counts. The coin text follows both the balance
// and the shown coins, so it counts up with a reward fly-in. Its coin button opens the store, its
// lives button the lives refill. Every reference may be left empty; the header skips what it lacks.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/UpdatedCurrency.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV {

class CurrencyHeader : public Engine::Cloneable<CurrencyHeader, Engine::MonoBehaviour> {
 public:
  static constexpr const char* CURRENCY_SERUM = "SR";
  static constexpr const char* CURRENCY_SEASONAL = "PK";
  using UpdatedCurrency = Harrowind::TQV::UpdatedCurrency;

  bool ignoreUpdate = false;
  Engine::Ref<Engine::Button> totalCoinsButton;
  Engine::Ref<Engine::Button> livesButton;
  Engine::Ref<Engine::Text> totalCoins;
  Engine::Ref<Engine::Text> totalLives;
  Engine::Ref<Engine::Text> livesTimer;
  Engine::Ref<Engine::Text> totalStars;
  Engine::Ref<Engine::Text> totalSerum;
  Engine::Ref<Engine::Text> totalPumpkin;
  Engine::Ref<Engine::Text> totalNutcracker;
  Engine::Ref<Engine::Text> totalOrsolan;
  Engine::Ref<Engine::GameObject> infinitySymbol;
  Engine::Ref<Engine::GameObject> heartPlusIcon;
  Engine::Ref<Engine::GameObject> coinsPlusIcon;
  Engine::Ref<Engine::GameObject> coinsIcon;
  Engine::Ref<ActionNodeContainer> actionContainer;

  void PopulatteUI();
  Engine::Routine UpdateLifeTimer();
  void AddCoinsClick();
  void AddLifesClicks();
  void UpdateSerum(int32_t count);
  void UpdateSeasonal(int32_t count);
  // Ten coins leave the coin icon; the shown numbers stay as they are.
  void PlayCoinsReduceAnimation();

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnUpdatedCurrency(const UpdatedCurrency& message);
  Engine::Routine CoinsReduce(std::vector<Engine::Ref<Engine::GameObject>> coins);
  bool setUp_ = false;
};

}  // namespace Harrowind::TQV
