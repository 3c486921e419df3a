/*
 * Routes HUD taps and board touches to the booster of the matching kind and tracks two separate
 * things: the kind selected and waiting for a cell, and the kind whose effect is active. A tap
 * enters at OnUpdate and a touched cell at OnTouch; Activate marks a kind as active, EndBooster
 * applies its effect at the level's target cell, and Deactivate clears both marks.
 * BoosterType::_Count stands for no booster in either field and in the slots.
 */
#include "matchthree/play/boosters/MatchBoosterHandler.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/BoosterTargets.h"
#include "matchthree/play/boosters/GameBoosterLevel.h"
#include "matchthree/play/boosters/SessionBoosterStock.h"
#include "matchthree/play/boosters/MatchBoosters.h"
#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"

namespace Harrowind::TQV::MatchThree {

namespace {

void PlayHubSound(EAudioClips kind) {
  const GameData* hub = GameData::Instance();
  if (AudioData* audio = hub != nullptr ? hub->AudioClips.get() : nullptr) audio->PlaySound(kind);
}

}  // namespace

namespace {

// Prefers the controller on the board's own game object and falls back to the global instance.
// With neither it throws, so the board-only constructor fails rather than leave a handler without
// a level.
std::unique_ptr<IBoosterLevel> MakeGameLevel(MatchThreeBoard& on) {
  MatchThreeGame* game = on.matchGame.get() != nullptr ? on.matchGame->GetComponent<MatchThreeGame>() : nullptr;
  if (game == nullptr) game = MatchThreeGame::Instance();
  if (game == nullptr) throw std::logic_error("MatchBoosterHandler: the board has no level controller");
  return std::make_unique<GameBoosterLevel>(*game);
}

}  // namespace

MatchBoosterHandler::MatchBoosterHandler(MatchThreeBoard& on)
    : ownLevel_(MakeGameLevel(on)), ownStock_(std::make_unique<SessionBoosterStock>()) {
  // Both pointers are set before Initial, so the boosters made there can reach the level and the
  // stock through this handler.
  level_ = ownLevel_.get();
  stock_ = ownStock_.get();
  Initial(on);
}

// Ownership stays with the caller here: the level and the stock must outlive the handler.
MatchBoosterHandler::MatchBoosterHandler(MatchThreeBoard& on, IBoosterLevel& level, IBoosterStock& stock)
    : level_(&level), stock_(&stock) {
  Initial(on);
}

MatchBoosterHandler::~MatchBoosterHandler() = default;

void MatchBoosterHandler::Initial(MatchThreeBoard& on) {
  board = &on;
  Add(std::make_unique<MatchHammerBooster>(*this, on));
  Add(std::make_unique<MatchSwapBooster>(*this, on));
  Add(std::make_unique<MatchLineBooster>(*this, on, BoosterType::Loggart));
  Add(std::make_unique<MatchLineBooster>(*this, on, BoosterType::NibblordCake));
  Add(std::make_unique<MatchLimitBooster>(*this, on, BoosterType::NibblordPie));
  Add(std::make_unique<MatchRandom3Booster>(*this, on));
  Add(std::make_unique<MatchLimitBooster>(*this, on, BoosterType::ExtraLivesBooster));
}

bool MatchBoosterHandler::Add(std::unique_ptr<BaseMatchBooster> booster) {
  // The kind is read before the pointer is moved into the table. emplace keeps an entry that is
  // already there, so the first booster of a kind stays.
  const BoosterType kind = booster->type;
  boosterTable.emplace(kind, std::move(booster));
  return true;
}

BaseMatchBooster* MatchBoosterHandler::Find(BoosterType type) const {
  const auto found = boosterTable.find(type);
  return found != boosterTable.end() ? found->second.get() : nullptr;
}

// Selecting, cancelling and deactivating pass through here, which keeps the HUD buttons in step
// with the selection. The controller's armed type follows only when this is the handler the
// controller holds.
void MatchBoosterHandler::SetBoosterClickType(BoosterType type) {
  _boosterClickType = type;
  // The board asks the level's armed booster whether a touched tile may be a target.
  if (MatchThreeGame* game = MatchThreeGame::Instance(); game != nullptr && game->boosterHandler.get() == this)
    game->armedBooster = type;
  OnChangedBoosterClickType(type);
}

int32_t MatchBoosterHandler::SlotAmount(BoosterType type) const {
  if (!stock_->IsListed(type)) return -1;
  if (!stock_->IsUnlocked(type)) return -1;
  // An unlocked booster without a counted item has -1 uses; raising that to 0 keeps it apart from
  // the -1 of a locked or unlisted one.
  return std::max(0, stock_->RemainingUses(type));
}

void MatchBoosterHandler::SetupBoosterUI(const std::vector<BoosterType>& gameBoosterTypes) {
  ILevelHud::Texts names;
  std::array<int32_t, ILevelHud::SlotCount> amounts{};
  for (size_t i = 0; i < boosts.size(); ++i) {
    // A list of two kinds leaves the last two slots at _Count, while entries past the fourth get
    // no slot.
    boosts[i] = i < gameBoosterTypes.size() ? gameBoosterTypes[i] : BoosterType::_Count;
    names[i] = System::Enum::ToString(boosts[i]);
    amounts[i] = SlotAmount(boosts[i]);
  }
  if (ILevelHud* hud = ILevelHud::Current())
    hud->SetBoosterInfo(static_cast<int32_t>(gameBoosterTypes.size()), names, amounts);
}

void MatchBoosterHandler::EnableBoosters(bool setting) {
  // IsEnabled starts false, so disabling a new handler reports nothing, and repeated calls do not
  // report the slots again.
  if (IsEnabled == setting) return;
  IsEnabled = setting;
  for (BoosterType slot : boosts) stock_->ReportSlot(slot, setting ? SlotAmount(slot) : -1);
}

void MatchBoosterHandler::ShowBoostersUI() {
  for (BoosterType slot : boosts) {
    int32_t amount = SlotAmount(slot);
    // With no cell to strike, the slot is reported as off even when uses are left.
    if (slot == BoosterType::Random3Booster && board.get() != nullptr && !CheckForLoggartTargets(*board)) amount = -1;
    stock_->ReportSlot(slot, amount);
  }
}

void MatchBoosterHandler::OnUpdate(BoosterType type, bool forced) {
  if (level_->IsQuitPending()) return;
  // A forced tap passes an open popup but not a pending quit, which is checked first.
  if (level_->IsPopupScreenActive() && !forced) return;
  PlayHubSound(EAudioClips::Audio_Confirm);
  if (BaseMatchBooster* booster = Find(type)) booster->OnUpdate();
}

void MatchBoosterHandler::OnTouch(const TileCoordinate& target) {
  switch (_boosterClickType) {
    case BoosterType::Tinkerby:
      // The swing guard applies to this kind alone: until the swing ends, another touch must not
      // start a second strike.
      if (!stock_->IsUnlocked(BoosterType::Tinkerby) || booster_running) return;
      break;
    case BoosterType::Loggart:
    case BoosterType::NibblordCake:
      if (!stock_->IsUnlocked(_boosterClickType)) return;
      break;
    default:
      return;
  }
  // Reached only for a touch that is accepted, so an ignored one leaves the tutorial up.
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Dismiss(TutorialDismissType::match);
  if (BaseMatchBooster* booster = Find(_boosterClickType)) booster->OnTouched(target);
}

bool MatchBoosterHandler::Activate(BoosterType type) {
  Engine::Debug::Log("Activated Booster " + System::Enum::ToString(type));
  BaseMatchBooster* booster = Find(type);
  if (booster == nullptr) return false;
  // Set before OnActivated, so the booster already finds itself active there. A kind that is not
  // in the table returns above and leaves the active type alone.
  _activeBoosterType = type;
  OnChangedActiveBooster(type);
  booster->OnActivated();
  return true;
}

void MatchBoosterHandler::Deactivate(BoosterType type, bool cancelled) {
  if (BaseMatchBooster* booster = Find(type)) {
    _activeBoosterType = BoosterType::_Count;
    // The booster learns whether it was cancelled, which lets a kind that is paid for at its end,
    // such as the swap, skip the payment.
    booster->OnDeactivated(cancelled);
  }
  SetBoosterClickType(BoosterType::_Count);
}

void MatchBoosterHandler::OnCancel() {
  // The booster is looked up before the selection is cleared, since the selection is the key. With
  // nothing selected Find returns null and only the clearing runs.
  if (BaseMatchBooster* booster = Find(_boosterClickType)) booster->OnReset();
  SetBoosterClickType(BoosterType::_Count);
}

void MatchBoosterHandler::EndBooster() {
  const TileCoordinate target = level_->BoosterTarget();
  BaseMatchBooster* booster = Find(_activeBoosterType);
  // The level goes on to its match check only when OnEnd reports an effect. The active type is not
  // cleared here; that is left to Deactivate.
  if (booster != nullptr && booster->OnEnd(target)) level_->OnEventActivatedBooster(_activeBoosterType);
}

bool MatchBoosterHandler::IsActivated(BoosterType type) const {
  const BaseMatchBooster* booster = Find(type);
  return booster != nullptr && booster->IsActivated;
}

bool MatchBoosterHandler::IsFreeBooster(BoosterType type) const {
  return std::find(freeBoosters.begin(), freeBoosters.end(), type) != freeBoosters.end();
}

void MatchBoosterHandler::ToggleFreeBooster(BoosterType type, bool flag) {
  const auto at = std::find(freeBoosters.begin(), freeBoosters.end(), type);
  // A type already marked is not added again, so a single removal is enough to end its free mark.
  if (flag && at == freeBoosters.end()) freeBoosters.push_back(type);
  if (!flag && at != freeBoosters.end()) freeBoosters.erase(at);
}

int32_t MatchBoosterHandler::BoosterClickSlotIndex() const {
  const auto at = std::find(boosts.begin(), boosts.end(), _boosterClickType);
  // Unfilled slots also hold _Count, so the search alone is not enough. With slots {Tinkerby,
  // Brawnick, _Count, _Count} and nothing selected it would stop at index 2; the first test turns
  // that into -1.
  return _boosterClickType != BoosterType::_Count && at != boosts.end() ? static_cast<int32_t>(at - boosts.begin())
                                                                          : -1;
}

void MatchBoosterHandler::OnChangedBoosterClickType(BoosterType type) {
  // The buttons answer only while no booster is selected.
  level_->SetBoosterButtonsEnabled(type == BoosterType::_Count);
}

void MatchBoosterHandler::Reset() {
  // Resets the boosters themselves; the selected and the active type are not changed by this loop.
  for (auto& [kind, booster] : boosterTable) booster->OnReset();
}

void MatchBoosterHandler::PlayBoosterSoundClip(BoosterType type) {
  if (type == BoosterType::Loggart) PlayHubSound(EAudioClips::Scooter);
  if (type == BoosterType::NibblordCake) PlayHubSound(EAudioClips::Rocket);
}

}  // namespace Harrowind::TQV::MatchThree
