/*
 * Runs the two popups that end a habitat. Force complete shows a star cost, takes the stars from
 * the local balance while they fly, marks the remaining tasks done, saves, and then passes the
 * habitat on to the startup popups. Its completedLocally_ flag records that stars and tasks are
 * settled, so a retry after a failed save only sends the save again. The rewards popup reads its
 * bundle before it opens, closes at once when there is none, and otherwise ends with coin and
 * sticker flights whose callbacks do not depend on the popup still being there.
 */
#include "habitats/views/HabitatPopups.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "models/collectibles/CollectibleListViewModel.h"
#include "foundation/assets/AddressableScriptableObject.h"
#include "models/habitats/HabitatCompletion.h"
#include "models/habitats/HabitatManager.h"
#include "habitats/views/SeasonalHabitat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "store/StoreManager.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/AudioPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

// Null while the hub or its player data does not exist, so callers test the result instead of
// assuming a signed-in player.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

// Null when the tuning, its list or the habitat is missing. The caller does not own the result;
// the uses here read it at once and do not store it.
const Habitat* FindHabitat(const std::string& id) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->HabitatList() : nullptr;
  return list ? list->GetHabitat(id) : nullptr;
}

// The local balance, which already lacks the stars taken by a flight whose save is still pending.
int32_t Stars() {
  const PlayerData* player = Player();
  return player != nullptr ? player->GetCurrencyValue(PlayerData::CURRENCY_ST) : 0;
}

// Grows in, then gives a small bounce.
void PopIn(Engine::Transform* icon) {
  // Starts flat in x and y and grows to 0.7, not to full size; OutBack overshoots a little before
  // settling. Growth and bounce take 0.8 seconds together, which fits inside the star's flight of
  // one second. The handle is tested because the star may be gone by then.
  icon->SetLocalScale({0.0f, 0.0f, 1.0f});
  const Engine::Ref<Engine::Transform> ref(icon);
  Tweening::DOScale(icon, 0.7f, 0.4f).SetEase(Tweening::Ease::OutBack).OnComplete([ref] {
    if (ref) Tweening::DOPunchScale(ref.get(), {0.2f, 0.2f, 0.2f}, 0.4f, 8, 1.0f);
  });
}

constexpr const char* kStarTemplate = "Prefabs/Icon_Star";

}  // namespace

// --- force complete

void ForceCompletePopup::OnShow() {
  Open();
  // Has to come before the tuning lookup and the star count below, as both use this id.
  if (argBundle) activeHabitatId = argBundle->GetString("Habitat", "");
  WireCloseButtons();
  knownHabitat_ = FindHabitat(activeHabitatId) != nullptr;
  if (autoFinishButton) {
    // A habitat the tuning lacks cannot be finished: the popup only closes.
    autoFinishButton->SetInteractable(knownHabitat_);
    const Engine::Ref<ForceCompletePopup> self(this);
    autoFinishButton->onClick.AddListener([self] { if (self) self->CheckCoompleteHabita(); });
  }
  if (!knownHabitat_) Engine::Debug::LogWarning("Force complete: no tuning for habitat " + activeHabitatId);
  reqStars = RequierdStars();
  const int32_t balance = Stars();
  // The cost is capped at the balance: with 12 stars required and 5 held, the label shows 5 and a
  // later flight takes 5.
  reqStars = std::min(reqStars, balance);
  if (requiredStars) {
    requiredStars->text = std::to_string(reqStars);
    requiredStars->gameObject()->SetActive(true);
  }
  if (totalStars) totalStars->text = std::to_string(balance);
  if (PlayerData* player = Player(); player != nullptr && totalStars)
    if (auto* stars = player->StarsProperty()) {
      const Engine::Ref<Engine::Text> label = totalStars;
      // Keeps the total in step with the balance, so the number drops when StartCreateCoins takes
      // the stars. The callback holds only the label, and OnDestroy ends the subscription.
      starsSubscription_ = stars->Subscribe([label](const int32_t& value) {
        if (label) label->text = std::to_string(value);
      });
    }
}

void ForceCompletePopup::OnDestroy() {
  starsSubscription_.Dispose();
  NoticePopup::OnDestroy();
}

// Called on show and again after a failed save. Listeners are added, not replaced, so a repeated
// call needs StripCloseButtons in between; otherwise one tap on continue would close and play the
// sound twice.
void ForceCompletePopup::WireCloseButtons() {
  const Engine::Ref<ForceCompletePopup> self(this);
  if (Continuebutton)
    Continuebutton->onClick.AddListener([self] {
      if (!self) return;
      self->CloseAnimation();
      Ports::Audio().PlayButtonSound();
    });
  if (closeButton) CloseButtonListner(closeButton.get(), true);
}

// Keeps the player from leaving by these buttons while stars fly or a save is under way. A failed
// save puts the listeners back through OnSaveAnswer.
void ForceCompletePopup::StripCloseButtons() {
  if (Continuebutton) Continuebutton->onClick.RemoveAllListeners();
  if (closeButton) closeButton->onClick.RemoveAllListeners();
}

int32_t ForceCompletePopup::RequierdStars() const {
  const PlayerData* player = Player();
  return player != nullptr ? HabitatCompletion::RequiredStars(player->HabitatProgress, activeHabitatId) : 0;
}

// One press takes one of four ways: resend the save, close because the stars are short, complete
// at once, or start the star flight.
void ForceCompletePopup::CheckCoompleteHabita() {
  if (!knownHabitat_) return;
  if (completedLocally_) {
    // The stars were taken and the record completed by the first press: only the save is sent again.
    StripCloseButtons();
    Ports::Audio().PlayButtonSound();
    if (autoFinishButton) autoFinishButton->SetInteractable(false);
    Save();
    return;
  }
  // reqStars was fixed when the popup opened, so this catches a balance that has dropped since.
  // The popup then closes with no stars taken.
  if (Stars() < reqStars) {
    CloseAnimation();
    return;
  }
  StripCloseButtons();
  Ports::Audio().PlayButtonSound();
  // completedLocally_ is not set until the flight ends, so a second press before that would start
  // another flight and take the stars again.
  if (autoFinishButton) autoFinishButton->SetInteractable(false);
  // A cost of zero must skip the flight: with no star to land or to count as unseen,
  // StartCreateCoins would never reach CompleteHabitat.
  if (reqStars < 1) CompleteHabitat();
  else CreateStars(reqStars);
}

void ForceCompletePopup::CreateStars(int32_t count) {
  if (poofOfParticles) {
    poofOfParticles->gameObject()->SetActive(true);
    poofOfParticles->Play();
  }
  StartRoutine(StartCreateCoins(count));
}

// Sends the stars off one by one, then takes the cost. Completion is triggered by a counter,
// animatingStars, which has to reach n from landed and unseen stars together.
Engine::Routine ForceCompletePopup::StartCreateCoins(int32_t count) {
  // Only the picture is limited. The deduction below uses the full count, so a cost above
  // kMaxFlyingStars is still paid whole.
  const int32_t n = std::min(count, kMaxFlyingStars);
  int32_t unseen = 0;
  for (int32_t i = 0; i < n; ++i) {
    Engine::Transform* parent = totalStars ? totalStars->transform() : transform();
    Engine::GameObject* star = Engine::Templates::Has(kStarTemplate) ? Engine::Object::Instantiate(kStarTemplate, parent) : nullptr;
    if (star != nullptr) {
      star->transform()->SetLocalPosition(totalStars ? totalStars->transform()->localPosition() : Engine::Vector3{});
      PopIn(star->transform());
      // Gets n and not count, since the landing callback compares it with the number of stars
      // actually sent.
      PlayStarMoveanimation(star, n);
    } else {
      ++unseen;
    }
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.05f, 0.1f));
  }
  // Taken after the loop but before the last landing: the final wait is at most 0.1 seconds and a
  // flight lasts one second. This matters because the last landing leads to Save, which sends the
  // balance as it stands then.
  if (PlayerData* player = Player()) ApplyAccountAnswer(*player, AccountAnswer().WithChange(PlayerData::CURRENCY_ST, -count));
  if (poofOfParticles) poofOfParticles->gameObject()->SetActive(false);
  // A star without its picture counts as landed once the stars are taken.
  if (unseen > 0) {
    animatingStars += unseen;
    // When all stars are unseen this completes the habitat here. In a mixed case the sum stays
    // below n until the remaining visible stars land, and the last of them completes it.
    if (animatingStars == n) CompleteHabitat();
  }
  co_await Engine::Wait::NextFrame();
}

// Also moves the star under the needed count's parent, so the points that follow are read as
// positions in that parent's space.
std::vector<Engine::Vector3> ForceCompletePopup::SetPath(Engine::GameObject* star) {
  if (requiredStars && requiredStars->transform()->parent() != nullptr) star->transform()->SetParent(requiredStars->transform()->parent(), true);
  std::vector<Engine::Vector3> points;
  if (movingPath)
    for (int i = 0; i < movingPath->transform()->childCount(); ++i) points.push_back(movingPath->transform()->GetChild(i)->localPosition());
  // The route ends at the new parent's origin, the middle of the needed box. It also means the
  // path is never empty, even without movingPath.
  points.push_back({});
  return points;
}

void ForceCompletePopup::PlayStarMoveanimation(Engine::GameObject* star, int32_t count) {
  const std::vector<Engine::Vector3> path = SetPath(star);
  const Engine::Ref<ForceCompletePopup> self(this);
  const Engine::Ref<Engine::GameObject> flying(star);
  // Each star ends itself, even if the popup is already gone; only the counting needs the popup.
  // The comparison is for equality, so completion fires once, on the landing that makes the
  // counter equal to count.
  Tweening::DOLocalPath(star->transform(), path, 1.0f, Tweening::PathType::Linear, 10).SetEase(Tweening::Ease::Linear).OnComplete([self, flying, count] {
    if (flying) Engine::Object::Destroy(flying.get());
    if (!self) return;
    ++self->animatingStars;
    if (self->animatingStars == count) self->CompleteHabitat();
  });
}

void ForceCompletePopup::CompleteHabitat() {
  PlayerData* player = Player();
  if (player == nullptr) return;
  // The tasks are completed in the local record first, because both the seasonal save and the
  // ordinary one below come after it.
  HabitatCompletion::CompleteRemainingTasks(player->HabitatProgress, activeHabitatId);
  // Set before the save goes out, so that if the save fails the next press goes straight to Save
  // and costs no more stars.
  completedLocally_ = true;
  // A seasonal habitat's progress is the event's to keep: no habitat save goes out, and the
  // completion goes on at once.
  if (EventSystem::TQVSeasonalEvent* seasonal = SeasonalEventHere()) {
    seasonal->SaveHabitatProgress();
    if (autoFinishButton) autoFinishButton->SetInteractable(true);
    OnHabitatCompleted(activeHabitatId);
    return;
  }
  Save();
}

void ForceCompletePopup::Save() {
  // The star flight took the stars from the local balance already.
  const Engine::Ref<ForceCompletePopup> self(this);
  // The answer can arrive after the popup has closed, so the handle is tested before use. Only a
  // save that was really sent reaches OnSaveAnswer.
  HabitatCompletion::SaveProgress(Stars(), [self](HabitatCompletion::SaveResult result) {
    if (self && result != HabitatCompletion::SaveResult::NotSent) self->OnSaveAnswer(result == HabitatCompletion::SaveResult::Saved);
  });
}

void ForceCompletePopup::OnSaveAnswer(bool saved) {
  if (autoFinishButton) autoFinishButton->SetInteractable(true);
  if (saved) {
    OnHabitatCompleted(activeHabitatId);
    return;
  }
  // The player may leave, or press auto-finish again to send the save once more.
  Engine::Debug::LogWarning("Force complete: the habitat save failed for " + activeHabitatId);
  WireCloseButtons();
}

// Reached from the seasonal path and from a successful save. The popup starts closing before the
// startup controller is told, and the controller may then bring up what follows.
void ForceCompletePopup::OnHabitatCompleted(const std::string& habitatId) {
  CloseAnimation();
  StartupPopupController::OnHabitatCompleted(habitatId);
}

// --- habitat rewards

void HabitatRewardsPopup::OnShow() {
  Initialize();
  // Initialize has already started the close in this case, so neither the opening nor the sound
  // may run.
  if (noReward_) return;
  StartRoutine(Opening());
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::EpisodeComplete);
}

// Fills the popup from the argument bundle and the store. The reward parts are hidden first and
// shown again only when there is something for them, so a part without content stays out of sight.
void HabitatRewardsPopup::Initialize() {
  const std::string reward = argBundle ? argBundle->GetString("Reward", "") : std::string();
  GameData* hub = GameData::Instance();
  const ::Bundle* bundle = hub != nullptr && hub->StoreManager ? hub->StoreManager->GetBundleByItemId(reward) : nullptr;
  PlayerData* player = Player();
  startCoins = endCoins = player != nullptr ? player->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0;
  coinReward = 0;
  if (rewardCollectable) rewardCollectable->gameObject()->SetActive(false);
  if (rewardCharacterHolder) rewardCharacterHolder->SetActive(false);
  if (rewardCharacter) rewardCharacter->SetActive(false);
  if (bundle == nullptr) {
    // The completion stands; only the popup has nothing to show.
    Engine::Debug::LogWarning("Habitat rewards: the catalogue has no bundle " + reward);
    // Must be set before CloseAnimation, which reads it to skip the delayed close and the coin
    // flight.
    noReward_ = true;
    CloseAnimation();
    return;
  }
  if (bundle->VirtualCurrencies)
    if (const auto coins = bundle->VirtualCurrencies->find(PlayerData::CURRENCY_CO); coins != bundle->VirtualCurrencies->end()) {
      // With 500 coins and a bundle of 200, startCoins stays 500 and endCoins becomes 700. Without
      // coins in the bundle both remain equal and the reward reads 0.
      coinReward = static_cast<int32_t>(coins->second);
      endCoins = startCoins + coinReward;
    }
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(coinReward);
  if (playerCoinsText) {
    playerCoinsText->text = std::to_string(startCoins);
    if (AccountService::KidSafeActive() && player != nullptr) {
      // Sets the displayed balance back by the reward, so 700 shows as 500 while the popup is
      // open. The callback of the coin flight in CloseAnimation brings it up to the real total
      // again.
      player->SetDisplayCoins(player->DisplayCoins() - coinReward);
      playerCoinsText->text = std::to_string(player->DisplayCoins());
    }
  }
  if (argBundle && argBundle->ContainsKey("Sticker")) {
    ::TQV::PlayFabService::Api::Models::CollectibleItemResult sticker;
    if (argBundle->GetObject("Sticker").TryGet(sticker)) {
      collectible = sticker;
      InitializeSticker();
    }
  }
  const size_t items = bundle->Items ? bundle->Items->size() : 0;
  for (size_t slot = 0; slot < rewardBoosters.size(); ++slot) {
    if (!rewardBoosters[slot]) continue;
    // A slot without an item stays empty and out of sight.
    rewardBoosters[slot]->gameObject()->SetActive(slot < items);
    if (slot < items && spritesContainer)
      rewardBoosters[slot]->sprite = spritesContainer->GetSpriteByLabel((*bundle->Items)[slot].ItemClass);
  }
  InitializeCharacter();
}

// The sticker's picture is loaded asynchronously and stays hidden until it arrives. A failed load,
// or a popup closed in the meantime, leaves it hidden.
void HabitatRewardsPopup::InitializeSticker() {
  if (!collectible) return;
  const GameManager* app = GameManager::Instance();
  const auto books = app != nullptr ? app->CollectiblesData : nullptr;
  const auto model = books ? books->GetCollectionViewModel(collectible->collectionId) : nullptr;
  if (model)
    if (const auto item = model->GetItemView(collectible->id)) {
      using Loader = AddressableScriptableObject<Engine::AssetReferenceSprite, Engine::Sprite>;
      const Engine::Ref<Engine::Image> image = rewardCollectable;
      Loader::LoadAsync(item, [image](bool success, std::shared_ptr<Engine::Sprite> sprite) {
        if (!success || !sprite || !image) return;
        image->sprite = sprite;
        image->gameObject()->SetActive(true);
      }, Loader::Response::None);
    }
  // Done for any sticker, even one without a picture. The button comes back at the end of
  // AfterStickerFlight, so a change to that chain must still lead there.
  Ports::MainMenu().ShowPlayButton(false);
}

// Picks the portrait by the name the player's current habitat gives, among the children made by
// BuildCharacters. Dwimblette is looked up when there is no habitat, no name or no child of that
// name.
void HabitatRewardsPopup::InitializeCharacter() {
  if (!rewardCharacterHolder) return;
  rewardCharacterHolder->SetActive(true);
  const PlayerData* player = Player();
  const Habitat* habitat = player != nullptr && player->HabitatProgress.CurrentHabitat ? FindHabitat(*player->HabitatProgress.CurrentHabitat) : nullptr;
  Engine::Transform* holder = rewardCharacterHolder->transform();
  Engine::Transform* child = habitat != nullptr && !habitat->CurrentDwimble.empty() ? holder->Find(habitat->CurrentDwimble) : nullptr;
  if (child != nullptr) {
    rewardCharacter = child->gameObject();
    rewardCharacter->SetActive(true);
    return;
  }
  Engine::Transform* fallback = holder->Find("Dwimblette");
  rewardCharacter = fallback != nullptr ? fallback->gameObject() : nullptr;
}

Engine::Routine HabitatRewardsPopup::Opening() {
  Open();
  // Runs beside this routine and is not awaited, so the short wait below does not hold up the
  // fireworks.
  StartRoutine(Fireworks());
  co_await Engine::Wait::Seconds(0.1f);
}

Engine::Routine HabitatRewardsPopup::Fireworks() {
  for (int32_t pass = 0; pass < kFireworkPasses; ++pass) {
    for (size_t i = 0; i < fireWorks.size(); ++i) {
      if (fireWorks[i]) fireWorks[i]->Play();
      // The pause lies between fireworks and not after the last one: three fireworks give two
      // pauses, and the next pass begins one frame later.
      if (i + 1 < fireWorks.size()) co_await Engine::Wait::Seconds(kFireworkStep);
    }
    co_await Engine::Wait::NextFrame();
  }
}

void HabitatRewardsPopup::CloseAnimation() {
  // A true result means the delayed close has taken this call, so nothing below runs yet. With no
  // reward to look at, the delay is skipped.
  if (!noReward_ && TryDelayedClose(Const_CloseAnimation, POPUP_CLOSE_ANIM_DELAY, true)) return;
  if (closing_) return;
  // Set before the coin flight starts, so a further press while the popup closes cannot launch a
  // second one.
  closing_ = true;
  Ports::MainMenu().ShowHomeHud();
  if (!noReward_)
    if (const GameManager* app = GameManager::Instance()) {
      const Engine::Ref<HabitatRewardsPopup> self(this);
      // The callback looks up player and hub afresh and uses nothing of the popup, which may be
      // gone when the coins land. It asks for the inventory and raises the displayed coins to the
      // true total.
      app->CreateAddingItemsAnimation("Coins", [](const ArgBundle*) {
        PlayerData* player = Player();
        GameData* hub = GameData::Instance();
        if (hub != nullptr) hub->RequestGetUserInventory(nullptr, true);
        if (player != nullptr) player->SetDisplayCoins(player->TotalCoins());
      }, kCoinIcons, coinReward, false, true, nullptr);
    }
  CloseByClip();
}

void HabitatRewardsPopup::CoinsAdded() {
  SendRequest();
  if (PlayerData* player = Player()) player->SetDisplayCoins(player->TotalCoins());
}

void HabitatRewardsPopup::SendRequest() {
  if (GameData* hub = GameData::Instance()) hub->RequestGetUserInventory(nullptr, true);
}

void HabitatRewardsPopup::ToggleCloseButton(bool enabled) {
  if (closeButton) closeButton->SetInteractable(enabled);
}

void HabitatRewardsPopup::OnCoinsRewarded() {
  if (playerCoinsText) playerCoinsText->text = std::to_string(endCoins);
}

// The completion, if given, runs on each path: at once without a story key, through the story's
// callback when CheckStory accepts it, and directly when there is no manager or it returns false.
// This relies on a false result meaning that the callback was not kept.
void HabitatRewardsPopup::CheckStory(std::function<void()> completion) {
  const std::string key = argBundle ? argBundle->GetString("StoryKey", "") : std::string();
  if (key.empty()) {
    if (completion) completion();
    return;
  }
  const GameManager* app = GameManager::Instance();
  const auto done = [completion](const std::string&, bool) {
    if (completion) completion();
  };
  if (app == nullptr || !app->CheckStory(key, done)) done(key, false);
}

// Uses only its arguments, because it runs from the flight's callback after the popup has been
// told to close. Sticker stories come first, then a possible tutorial, and the play button last.
void HabitatRewardsPopup::AfterStickerFlight(std::string storyKey, std::string collectionId) {
  const auto stickerStories = [collectionId] {
    Ports::MainMenu().CheckStickerStory([collectionId] {
      ITutorialManager* tutorial = ITutorialManager::Current();
      if (tutorial != nullptr && tutorial->Trigger(TutorialTriggerType::stickerReward, collectionId) &&
          Ports::MainMenu().IsOpen()) {
        // With a tutorial started and the menu open, the button's return is left to the menu,
        // which gets a check that looks up the current tutorial manager each time it is called.
        // Otherwise the button is shown at once.
        Ports::MainMenu().ShowPlayButtonAfter([] {
          const ITutorialManager* live = ITutorialManager::Current();
          return live != nullptr && live->IsRunning();
        });
        return;
      }
      Ports::MainMenu().ShowPlayButton(true);
    });
  };
  const GameManager* app = GameManager::Instance();
  if (storyKey.empty() || app == nullptr) {
    stickerStories();
    return;
  }
  // The story's end is not waited for: the sticker stories queue behind it.
  app->CheckStory(storyKey, [](const std::string&, bool) {});
  stickerStories();
}

// A sticker takes its story along and starts it after the flight; without one the story is checked
// straight away with nothing to follow.
void HabitatRewardsPopup::DestroyPanel() {
  if (collectible) {
    const std::string storyKey = argBundle ? argBundle->GetString("StoryKey", "") : std::string();
    const std::string collectionId = collectible->collectionId;
    // Id, key and sprite are copied out here, so the flight needs nothing from the popup once it
    // is gone.
    const std::shared_ptr<const Engine::Sprite> sprite = rewardCollectable ? rewardCollectable->sprite : nullptr;
    if (const GameManager* app = GameManager::Instance())
      app->CreateAddingItemsAnimation("Collectible", [storyKey, collectionId](const ArgBundle*) { AfterStickerFlight(storyKey, collectionId); },
                                      1, 1, false, true, sprite);
  } else {
    CheckStory(nullptr);
  }
  // The qualified call runs the base version directly, past any override of it, and comes last
  // because the code above still reads the popup's fields.
  UISystem::UIBasePopup::ClosePopupClicked();
}

}  // namespace Harrowind::TQV
