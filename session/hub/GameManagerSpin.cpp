// The prize wheel's grants inside a running level: the backend grant and analytics of one claimed
// prize, and the HUD's fly-ins that hand the won moves and boosters to the level.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/EventsPort.h"
#include "session/ports/LevelBoostersPort.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"

namespace {

using Harrowind::TQV::BoosterType;

// Tells booster prizes from the rest. GetSpinReward asks the backend only for a reward that has a
// type here, and ContinueAfterSpin hands only such a reward to the level.
std::optional<BoosterType> WheelBoosterType(MiniGameRewardKind reward) {
  switch (reward) {
    case MiniGameRewardKind::RowBooster: return BoosterType::Loggart;
    case MiniGameRewardKind::SwapBooster: return BoosterType::Brawnick;
    case MiniGameRewardKind::HammerBooster: return BoosterType::Tinkerby;
    default: return std::nullopt;
  }
}

// Writes a level property as analytics text. A value of another type gives an empty string, so its
// key is still sent.
std::string PropertyText(const System::Object& value) {
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* number = value.As<int32_t>()) return std::to_string(*number);
  if (const auto* number = value.As<int64_t>()) return std::to_string(*number);
  if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
  return {};
}

}  // namespace

void GameManager::GetSpinReward(MiniGameRewardKind reward, int32_t spinCount, const std::string& spinDescription) {
  ILevelBoosters& level = Ports::LevelBoosters();
  level.EnableLevelBoosters();
  if (WheelBoosterType(reward)) {
    TQV::PlayFabService::Api::Models::WatchAdRewardRequest request;
    request.RewardId = MiniGameRewardName(reward);
    // Nothing waits for this reply: the analytics below are sent whatever the outcome, and a
    // failure is only logged. A success without a result counts as a failure.
    AccountService::Instance().GetWatchAdReward(request, [](const TQV::PlayFabService::PlayFabServiceResponse<bool>& reply) {
      if (!reply.IsSuccess() || !reply.Result.value_or(false)) Engine::Debug::LogError("Reward Adding Failed");
    });
  }
  std::map<std::string, std::string> properties;
  const GameData* hub = GameData::Instance();
  // There are two ways to have no habitat, a missing hub or player data (null) and an unset name
  // (empty). Both are sent as an empty text.
  const auto* habitat = hub != nullptr && hub->playerData ? &hub->playerData->HabitatProgress.GetCurrentHabitatName() : nullptr;
  properties["habitat"] = habitat != nullptr && *habitat ? **habitat : std::string();
  properties["reward_item"] = MiniGameRewardName(reward);
  properties["spin_count"] = std::to_string(spinCount);
  properties["spin_type"] = spinDescription;
  properties["current_mode"] = level.CurrentSkillMode();
  std::map<std::string, System::Object> levelType;
  CheckLevelType(levelType);
  // Copied in last, so a level property with the same key as one above replaces it.
  for (const auto& [key, value] : levelType) properties[key] = PropertyText(value);
  const auto event = Ports::LiveEvents().CurrentLevelEvent();
  // During an event nicknamed "Spring" the name is "Spring_Dodididu_Wheel_WatchAd"; otherwise it
  // is plain "Dodididu_Wheel".
  const std::string name = event ? event->nick + "_Dodididu_Wheel_WatchAd" : std::string("Dodididu_Wheel");
  Ports::Analytics().LogEventWithinSession(name, properties);
}

void GameManager::ContinueAfterSpin(int32_t moves, const std::vector<MiniGameRewardKind>& rewards) {
  // The HUD is dimmed before any fly-in starts, because a landing may run at once and its undim
  // has to come after this. Three moves and no boosters dim with (true, false).
  Ports::LevelBoosters().ToggleHudDim(moves > 0, !rewards.empty());
  const auto undim = [] { Ports::LevelBoosters().ToggleHudDim(false, false); };
  // Without a HUD the grant still reaches the level at once.
  const auto fly = [](int32_t count, const std::string& id, std::function<void()> landed) {
    Ports::LevelBoosters().CreateMovesAdding(count, id, std::move(landed));
  };
  if (moves > 0) {
    fly(moves, "Move", [undim, moves] {
      undim();
      Ports::LevelBoosters().AddSpinMoves(moves);
      GameData* hub = GameData::Instance();
      // The moves are added first, so they are already in the level when the facade is told that
      // it may continue.
      if (IScaleformUI* facade = hub != nullptr ? hub->sfUI() : nullptr) facade->SetShouldContinue(true);
    });
  }
  const Engine::Ref<GameManager> self(this);
  for (const MiniGameRewardKind reward : rewards) {
    fly(1, MiniGameRewardName(reward), [undim, self, reward] {
      // Undimming needs no manager, so it comes before the check and the HUD is cleared even if
      // the manager has gone meanwhile.
      undim();
      if (!self) return;
      // The booster count is read inside the answer, not before the request. The manager is
      // checked again there because it may be destroyed while the request is under way.
      self->SendRequest([self, reward](const ArgBundle*) {
        const auto type = WheelBoosterType(reward);
        if (!self || !type) return;
        Ports::LevelBoosters().WheelBoosterAdded(static_cast<int32_t>(*type), System::Enum::ToString(*type),
                                                 self->GetBoosterCount(*type));
      });
    });
  }
}
