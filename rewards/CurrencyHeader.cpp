/*
 * Keeps a screen's balances in step with the player's data and turns presses on the counters into
 * popups or a toast. Awake makes the subscriptions once: coins and stars follow the player's
 * observable values, while the event counts arrive as broker messages that carry the new total.
 * Lives depend on the clock, so a routine started at each switch-on polls them every second. The
 * hub must exist when the header wakes, since the coin and star subscriptions are not tried again
 * later. Callbacks hold an Engine::Ref to the header and do nothing once it is gone.
 */
#include "rewards/CurrencyHeader.h"

#include <string>
#include <utility>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/widgets/ToastMessage.h"

namespace Harrowind::TQV {

namespace {

// Null while there is no hub or it has no player data, so callers check the result. It is looked
// up afresh at each use and not kept.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->GetPlayerData().get() : nullptr;
}

void PlaySound(EAudioClips kind) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(kind);
}

// The fallback serves both when there is no manager and when the manager has no text for the id.
std::string Localised(const char* id, const char* fallback) {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->GetlocalizeString(id, std::string(fallback)).value_or(fallback) : fallback;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Points a clone's references at its own children. A new reference field must be added here too,
// or a clone would go on driving the widgets of the object it was copied from.
void CurrencyHeader::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(totalCoinsButton, livesButton);
  for (auto* text : {&totalCoins, &totalLives, &livesTimer, &totalStars, &totalSerum, &totalPumpkin, &totalNutcracker,
                     &totalOrsolan})
    map.Remap(*text);
  for (auto* object : {&infinitySymbol, &heartPlusIcon, &coinsPlusIcon, &coinsIcon}) map.Remap(*object);
  map.Remap(actionContainer);
}

void CurrencyHeader::Awake() {
  if (setUp_) return;
  setUp_ = true;
  // A container on the header's own object takes precedence; without one, the wired reference
  // stays.
  if (auto* own = GetComponent<ActionNodeContainer>()) actionContainer = own;
  const Engine::Ref<CurrencyHeader> self(this);
  Rx::MessageBroker::Default()
      .Receive<UpdatedCurrency>()
      .Subscribe([self](const UpdatedCurrency& message) {
        if (self) self->OnUpdatedCurrency(message);
      })
      .AddTo(this);
  // Nothing else in the header shows this icon again, so hiding it once is enough.
  if (AccountService::KidSafeActive()) SetShown(coinsPlusIcon, false);
  PopulatteUI();
}

// Call it once per header: a second call would add the listeners and subscriptions again, and one
// press would then open the popup twice.
void CurrencyHeader::PopulatteUI() {
  PlayerData* player = Player();
  const Engine::Ref<CurrencyHeader> self(this);
  // Either value writes the text: whichever changed last shows.
  const auto follow = [self](const Engine::Ref<Engine::Text>& label) {
    // Values that arrive while ignoreUpdate is set are dropped, not stored: after it is cleared,
    // the text stays as it was until the next change.
    return [self, label](const int32_t& value) {
      if (self && label && !self->ignoreUpdate) label->text = std::to_string(value);
    };
  };
  if (totalCoins) {
    if (player != nullptr) {
      totalCoins->text = std::to_string(player->TotalCoins());
      if (auto* coins = player->CoinsProperty()) coins->Subscribe(follow(totalCoins)).AddTo(this);
      // Subscribing delivers the current value at once, so set-up ends on the shown coins: with a
      // balance of 1030 and 1000 on display, the text reads 1000.
      player->DisplayCoinsProperty.Subscribe(follow(totalCoins)).AddTo(this);
    }
    if (totalCoinsButton) totalCoinsButton->onClick.AddListener([self] {
      if (self) self->AddCoinsClick();
    });
  }
  if (totalStars && player != nullptr) {
    totalStars->text = std::to_string(player->GetCurrencyValue(PlayerData::CURRENCY_ST));
    if (auto* stars = player->StarsProperty()) stars->Subscribe(follow(totalStars)).AddTo(this);
  }
  if (totalLives) {
    if (livesButton) livesButton->onClick.AddListener([self] {
      if (self) self->AddLifesClicks();
    });
  }
}

// The routine's first pass runs without waiting, so a header that comes back doesn't sit on old
// numbers. The setUp_ check keeps it from starting before Awake has run.
void CurrencyHeader::OnEnable() {
  // The lives routine ends whenever the header is switched off with its screen.
  if (setUp_ && totalLives) StartRoutine(UpdateLifeTimer());
}

// Ends when either label is missing or destroyed. With no player yet, it waits a second and tries
// again.
Engine::Routine CurrencyHeader::UpdateLifeTimer() {
  while (livesTimer && totalLives) {
    if (PlayerData* player = Player()) {
      if (player->UnlimitedLives()) {
        totalLives->gameObject()->SetActive(false);
        if (infinitySymbol) {
          infinitySymbol->SetActive(true);
          SetShown(heartPlusIcon, false);
        }
        livesTimer->text = DateUtils::GetCompactReadableTimeDuration(player->UnlimitedLivesTimeRemaining(), 2);
      } else {
        totalLives->text = std::to_string(player->Lives());
        // Undoes the hiding done while lives were unlimited, so the number returns within a second
        // of their running out.
        totalLives->gameObject()->SetActive(true);
        SetShown(infinitySymbol, false);
        if (player->isAtMaxLives()) {
          livesTimer->text = Localised("id_string_94", "Full");
          SetShown(heartPlusIcon, false);
        } else {
          livesTimer->text = DateUtils::GetCompactReadableTimeDuration(player->SecondsToNextLifeRecharge(), 2);
          SetShown(heartPlusIcon, true);
        }
      }
    }
    co_await Engine::Wait::Seconds(1.0f);
  }
}

void CurrencyHeader::AddCoinsClick() {
  // The icon is only a picture on the pill, and the pill itself still takes presses, so the block
  // has to be repeated here.
  if (AccountService::KidSafeActive()) return;
  Engine::Debug::Log("Coins Click");
  if (const GameManager* manager = GameManager::Instance()) manager->ShowPopup("StorePopup", ArgBundle());
  PlaySound(EAudioClips::Audio_Button);
}

void CurrencyHeader::AddLifesClicks() {
  PlayerData* player = Player();
  const GameManager* manager = GameManager::Instance();
  // These are the same two states in which the routine hides the plus. With no player data the
  // press falls through to the refill popup.
  if (player != nullptr && (player->isAtMaxLives() || player->UnlimitedLives())) {
    if (Engine::GameObject* toast = GameManager::GetToastMessage()) {
      // Hung on the root so that the toast is placed against the whole screen; false makes it keep
      // its local placement under the new parent.
      toast->transform()->SetParent(transform()->root(), false);
      if (auto* message = toast->GetComponent<ToastMessage>()) message->PlayAnimation(Localised("id_ui_169", "You have full lives"));
    }
  } else if (manager != nullptr) {
    ArgBundle args;
    args.PutInt("AddMoreLives", 1);
    manager->ShowPopup("OutofLifesPopup", args);
  }
  PlaySound(EAudioClips::Audio_Button);
}

// Codes other than these two are ignored here, as coins and stars have their own subscriptions.
void CurrencyHeader::OnUpdatedCurrency(const UpdatedCurrency& message) {
  Engine::Debug::Log(System::Format("[MessageBroker] {0}, {1}", std::to_string(reinterpret_cast<uintptr_t>(this)),
                                    gameObject()->name));
  if (message.code == CURRENCY_SERUM) UpdateSerum(message.total);
  else if (message.code == CURRENCY_SEASONAL) UpdateSeasonal(message.total);
}

void CurrencyHeader::UpdateSerum(int32_t count) {
  // Without the label the action is skipped as well, not just the text.
  if (!totalSerum) return;
  totalSerum->text = System::Format("{0}", count);
  if (actionContainer) actionContainer->ExecuteInvoke("Serum On");
}

void CurrencyHeader::UpdateSeasonal(int32_t count) {
  // One seasonal total goes to whichever of the three labels are wired: a total of 7 reads 7 on
  // each.
  for (const auto& label : {totalPumpkin, totalNutcracker, totalOrsolan})
    if (label) label->text = System::Format("{0}", count);
}

void CurrencyHeader::PlayCoinsReduceAnimation() {
  if (!coinsIcon || !Engine::Templates::Has("Prefabs/Icon_Coin")) return;
  std::vector<Engine::Ref<Engine::GameObject>> coins;
  for (int i = 0; i < 10; ++i) {
    Engine::GameObject* coin = Engine::Object::Instantiate(std::string("Prefabs/Icon_Coin"), coinsIcon->transform());
    // Coins made before a failure are still animated.
    if (coin == nullptr) break;
    coin->transform()->SetLocalPosition({static_cast<float>(Engine::Random::Range(0, 260)), 0.0f, 0.0f});
    coins.emplace_back(coin);
  }
  StartRoutine(CoinsReduce(std::move(coins)));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first wait. The waits add up, so the tenth coin starts 0.5 to 5 s in, and
// a coin may set off while earlier ones are still falling.
Engine::Routine CurrencyHeader::CoinsReduce(std::vector<Engine::Ref<Engine::GameObject>> coins) {
  for (const auto& coin : coins) {
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.05f, 0.5f));
    // The coin may have been destroyed during the wait.
    if (!coin) continue;
    Engine::Image* picture = nullptr;
    if (coin->transform()->childCount() > 0) {
      Engine::Transform* face = coin->transform()->GetChild(0);
      picture = face->gameObject()->GetComponent<Engine::Image>();
      if (picture != nullptr) Tweening::DOFade(picture, 1.0f, 0.3f);
      Tweening::DOScale(face, 1.0f, 0.5f);
    }
    PlaySound(EAudioClips::Audio_SpendCoins);
    const Engine::Vector3 at = coin->transform()->localPosition();
    // The fall lasts a second, in which the picture may go, so the completion handler holds a
    // checked reference instead of the raw pointer. A coin without a picture just falls.
    const Engine::Ref<Engine::Image> face(picture);
    const auto y = static_cast<float>(Engine::Random::Range(-800, -485));
    Tweening::DOLocalMove(coin->transform(), {at.x, y, at.z}, 1.0f).OnComplete([face] {
      if (face) Tweening::DOFade(face.get(), 0.0f, 0.2f);
    });
  }
}

}  // namespace Harrowind::TQV
