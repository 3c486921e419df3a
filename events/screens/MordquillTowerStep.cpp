/*
 * Draws one tower floor from its first level, the reward levels and the climber's current step.
 * Setup stores these values and then sets the bar, the milestone and the jar, which read them.
 * After that a RefreshTowerStep message can open the jar through Refresh, which compares the new
 * step with the winLevel kept by SetupRewardJar. The bar and the milestone are not touched by that
 * message.
 */
#include "events/screens/MordquillTowerStep.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/screens/PrizeBanner.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "session/player/Bundle.h"
#include "foundation/assets/SpritesContainer.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventRewardTables.h"

using Harrowind::TQV::EventSystem::TQVEventType;

void MordquillTowerStep::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(rewardJar, jarRewardContainer, rewardContainerBase, rewardPrefab, mileStonePoint, windowObject, progressBar,
            JarImage);
}

void MordquillTowerStep::Start() {
  // AddTo ties the subscription to this component, so no message reaches the captured pointer
  // after the floor is gone.
  Rx::MessageBroker::Default()
      .Receive<RefreshTowerStep>()
      .Subscribe([this](const RefreshTowerStep& message) { Refresh(message.currentStep); })
      .AddTo(this);
}

// The fields are stored first because SetProgress reads baseLevel and SetupRewardJar reads
// currentPlayLevel. The jar takes the lowest reward level in the range from base up to, but not
// including, base + levels: with base 6, 5 levels and rewards at 3, 8 and 10 it is set up for 8.
void MordquillTowerStep::Setup(int32_t base, int32_t levels, const std::vector<int32_t>& rewardLevels, int32_t currentStep) {
  currentPlayLevel = currentStep;
  baseLevel = base;
  smallwins = rewardLevels;
  SetProgress(currentStep);
  SetMileStonePoint(baseLevel, currentStep);
  bool found = false;
  for (int32_t i = 0; i < levels && !found; ++i)
    if (std::find(rewardLevels.begin(), rewardLevels.end(), base + i) != rewardLevels.end()) {
      found = true;
      if (rewardJar) SetupRewardJar(base + i);
    }
  if (!found && rewardJar) rewardJar->SetActive(false);
}

// The current level counts as filled. With a base of 6 and 5 levels in the step, level 5 gives 0,
// 6 gives 0.2, 8 gives 0.6, and 10 or more gives 1. A level below 1 leaves the bar as it was.
void MordquillTowerStep::SetProgress(int32_t playerLevel, float) {
  if (playerLevel < 1 || !progressBar) return;
  float fill = 1.0f;
  if (playerLevel < baseLevel) fill = 0.0f;
  else if (playerLevel < baseLevel + levelsInStep)
    fill = static_cast<float>(playerLevel - baseLevel + 1) / static_cast<float>(levelsInStep);
  progressBar->SetFillAmount(fill);
}

void MordquillTowerStep::SetMileStonePoint(int32_t base, int32_t currentLevel) {
  if (base < 1) {
    if (windowObject) windowObject->SetActive(false);
    return;
  }
  if (!mileStonePoint) return;
  mileStonePoint->SetActive(true);
  // The number must be the first child of the milestone, as BuildFloor makes it.
  if (mileStonePoint->transform()->childCount() > 0)
    if (auto* text = mileStonePoint->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>())
      text->text = std::to_string(base);
  if (currentLevel >= base) {
    if (auto* image = mileStonePoint->GetComponent<Engine::Image>(); image && MileStoneSuccesSprite) image->sprite = MileStoneSuccesSprite;
    if (windowObject)
      if (auto* image = windowObject->GetComponent<Engine::Image>(); image && windowSuccessSprite) image->sprite = windowSuccessSprite;
  }
}

// The caller makes sure that rewardJar is set. The jar is opened before the reward is looked up,
// so a passed level shows an open jar even when the table or the bundle has nothing for it.
void MordquillTowerStep::SetupRewardJar(int32_t rewardLevel) {
  using namespace Harrowind::TQV;
  rewardJar->SetActive(true);
  winLevel = rewardLevel;
  if (currentPlayLevel >= rewardLevel) {
    if (JarImage && jarOpenSprite) JarImage->sprite = jarOpenSprite;
    if (jarRewardContainer) jarRewardContainer->gameObject()->SetActive(true);
  }
  const auto table = TuningData::Instance().Get<TrophyRoomReward>();
  const TrophyRoomReward::Data* row = table ? table->GetReward(TQVEventType::MordquillTower, rewardLevel) : nullptr;
  const Bundle* bundle = row ? RewardHelper::GetBundleByItemId(row->RewardId.value_or("")) : nullptr;
  if (bundle == nullptr || !rewardPrefab || !rewardContainerBase) return;
  std::vector<std::pair<std::string, std::string>> rewards;
  if (bundle->VirtualCurrencies)
    if (const auto coins = bundle->VirtualCurrencies->find("CO"); coins != bundle->VirtualCurrencies->end())
      rewards.emplace_back("CO", std::to_string(coins->second));
  // A usage period other than zero is shown in place of the count: period 30 with count 1 reads
  // "30", period 0 with count 2 reads "2".
  if (bundle->Items)
    for (const BundleItem& item : *bundle->Items)
      rewards.emplace_back(item.ItemClass, std::to_string(item.UsagePeriod != 0 ? item.UsagePeriod : item.UsageCount));
  const GameManager* app = GameManager::Instance();
  for (const auto& [label, amount] : rewards) {
    Engine::GameObject* made = Engine::Object::Instantiate(rewardPrefab->gameObject(), rewardContainerBase.get());
    if (made == nullptr) continue;
    if (auto* item = made->GetComponent<PrizeItem>()) {
      if (item->item && app && app->boosterSprites) item->item->sprite = app->boosterSprites->GetSpriteByLabel(label);
      if (item->itemCount) item->itemCount->text = amount;
    }
    // The reward template is inactive and so are its clones until this call.
    made->SetActive(true);
  }
}

void MordquillTowerStep::Refresh(int32_t currentStep) {
  // A floor without a reward keeps winLevel 0, which a step of 0 or more passes; its inactive jar
  // is what stops it here.
  if (currentStep < winLevel || !rewardJar || !rewardJar->activeInHierarchy()) return;
  if (JarImage && jarOpenSprite) JarImage->sprite = jarOpenSprite;
  if (jarRewardContainer) jarRewardContainer->gameObject()->SetActive(true);
}
