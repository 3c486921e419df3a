/*
 * Fills the coin pot's popups from the player's pot record and the tuning. MagicPotPopup is set up
 * when shown, takes its handler from the argument bundle and leaves the purchase and the discounts
 * to it; two flags, one for a running purchase and one for the elapsed timer, decide when it
 * closes. MagicPotFillPopup changes no pot data: it works out the pot before and after a win,
 * fades from one stage to the other, shows the coin count and closes itself. HowToPlayPopup puts
 * the pot's numbers into its text when the event name is the pot's.
 */
#include "store/MagicPotPopups.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "platform/engine/Templates.h"
#include "platform/system/Format.h"
#include "platform/tween/UiShortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "store/MagicPotHandler.h"
#include "store/StoreManager.h"
#include "store/StorePopupMotion.h"
#include "records/store/MagicPotPlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MagicPotData.h"
#include "ui/framework/widgets/ToastMessage.h"

namespace KTZ::TQV::MagicPot {

constexpr const char* kShowCount = "Prefabs/Show_Count";

static PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

static StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

static std::shared_ptr<const Playfab::MagicPotData> Tuning() {
  return Harrowind::TQV::TuningData::Instance().Get<Playfab::MagicPotData>();
}

// Falls back to the id itself, so a missing translation shows up as its key and not as an empty
// text.
static std::string Localized(const std::string& id) {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id).value_or(id) : id;
}

// The pot's coins over its capacity; 0 without the tuning.
static float Fill(int32_t coins) {
  const auto tuning = Tuning();
  // A capacity of 0 or less would make the division meaningless. The result has no upper clamp:
  // coins above the capacity give more than 1.
  if (!tuning || tuning->MaxCapacity <= 0) return 0.0f;
  return static_cast<float>(coins) / static_cast<float>(tuning->MaxCapacity);
}

// Shows at most one stage; an empty `shown` hides them all. The index refers to the sorted order,
// so SelectFillStage must have run on the same vector.
static void ShowStage(std::vector<MagicPotState>& states, std::optional<size_t> shown) {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].State) states[i].State->gameObject()->SetActive(shown && *shown == i);
}

std::optional<size_t> SelectFillStage(std::vector<MagicPotState>& states, float fill) {
  // The stable sort keeps stages with equal thresholds in place, so repeated calls give the same
  // order and their indexes can be compared.
  std::stable_sort(states.begin(), states.end(),
                   [](const MagicPotState& a, const MagicPotState& b) { return a.ValueThreshold < b.ValueThreshold; });
  // With thresholds 0, 0.5 and 1, a fill of 0.6 fails at 1 and stops at 0.5, index 1. The
  // decrement inside the condition lets the unsigned index reach 0 without wrapping.
  for (size_t i = states.size(); i-- > 0;)
    if (states[i].ValueThreshold <= fill) return i;
  return std::nullopt;
}

// --- the pot

IMagicPotHandler* MagicPotPopup::Handler() {
  // A handler once found is kept; a failed lookup is not, so the next call tries again. The popup
  // does not own the handler.
  if (m_magicPotHandler != nullptr || !argBundle) return m_magicPotHandler;
  const System::Object value = argBundle->GetObject(MagicPotHandler::ArgKey_Handler);
  IMagicPotHandler* handler = nullptr;
  // Only a value of the wrong type is logged. A missing key just leaves the handler null, which
  // turns off buying and discounts.
  if (value.TryGet(handler)) m_magicPotHandler = handler;
  else if (argBundle->ContainsKey(MagicPotHandler::ArgKey_Handler)) Engine::Debug::LogError("MagicPotHandler is not a pot handler");
  return m_magicPotHandler;
}

void MagicPotPopup::OnShow() {
  if (_animator) _animator->SetTrigger(OPEN_ANIM_PARAM);
  Initialize();
}

// Returns before touching any view when the player or the tuning is missing. It can run again on a
// later show, so the button listeners are replaced, not added to.
void MagicPotPopup::Initialize() {
  const PlayerData* player = Player();
  const auto tuning = Tuning();
  if (player == nullptr || !tuning) return;
  const Playfab::MagicPotPlayerData& pot = player->MagicPot;
  const float fill = Fill(pot.CurrentCoins);
  // The stage is selected, and the vector sorted, before ShowStage's body runs, so the index fits
  // the order it sees.
  ShowStage(_magicPotStates, SelectFillStage(_magicPotStates, fill));

  if (_thresholdMarker && _progressBar && _progressBar->fillRect) {
    Engine::Transform* parent = _progressBar->fillRect->parent();
    // The parent's width is preferred because the fill rect itself changes size with the bar's
    // value.
    const auto* area = parent != nullptr ? parent->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
    const float width = area != nullptr ? area->rect().width : _progressBar->fillRect->rect().width;
    const Engine::Vector2 at = _thresholdMarker->anchoredPosition();
    // Only x moves. With a threshold of 120, a capacity of 160 and a width of 400, the marker sits
    // at 300.
    _thresholdMarker->SetAnchoredPosition({Fill(tuning->PurchaseThreshold) * width, at.y});
  }
  if (_thresholdValue) _thresholdValue->text = std::to_string(tuning->PurchaseThreshold);
  if (_thresholdMarkerLockState) _thresholdMarkerLockState->SetActive(pot.CurrentCoins < tuning->PurchaseThreshold);
  if (_maxValue) _maxValue->text = std::to_string(tuning->MaxCapacity);
  if (_progressBar) {
    float value = fill;
    // Snaps a nearly full bar to its exact maximum, so float rounding cannot affect the handle's
    // range test below.
    if (Engine::Mathf::Approximately(value, _progressBar->maxValue())) value = _progressBar->maxValue();
    _progressBar->SetValue(value);
    if (_sliderHandle)
      _sliderHandle->SetActive(value >= _sliderVisibilityValueMinMax.x && value <= _sliderVisibilityValueMinMax.y);
  }
  if (_currentValue) _currentValue->text = std::to_string(pot.CurrentCoins);
  if (_timerPanel) {
    const auto expiry = pot.ExpiryDate();
    const int64_t seconds =
        expiry ? static_cast<int64_t>((*expiry - AccountService::Instance().GetCurrentServerTime()).TotalSeconds()) : 0;
    _timerPanel->StartTimer(std::max<int64_t>(seconds, 0), false);
    _timerPanel->SetTimeOverCallback([this] { OnTimerComplete(); });
  }
  IMagicPotHandler* handler = Handler();
  // Set once per show. The handler's Purchase tests the gate again, which covers a pot that runs
  // out in the meantime.
  if (_buyButton) _buyButton->SetInteractable(handler != nullptr && handler->CanBePurchased());

  const StoreManager* store = Store();
  const auto* item = store != nullptr ? store->MagicPotItem() : nullptr;
  if (item != nullptr && _iapView)
    if (const Bundle* bundle = store->GetBundleByItemId(item->ItemId))
      _iapView->PopulateView(*bundle, IAPCommonView::IAPCommonViewModel(*item), false);
  const std::string banner = item != nullptr ? item->BannerLocKey : "";
  // The two discounts are for buying at the threshold and at full capacity, not for the coins now
  // in the pot.
  ShowDiscount(_thresholdDiscount, tuning->PurchaseThreshold, banner);
  ShowDiscount(_maxValueDiscount, tuning->MaxCapacity, banner);
  if (_description) _description->text = System::Format(Localized(_descriptionLocId), tuning->MaxCapacity);

  if (_buyButton) {
    // Without this, a second show would add a second listener and one press would call
    // OnBuyPressed twice.
    _buyButton->onClick.RemoveAllListeners();
    _buyButton->onClick.AddListener([this] { OnBuyPressed(); });
  }
  if (_infoButton) {
    _infoButton->onClick.RemoveAllListeners();
    _infoButton->onClick.AddListener([] {
      if (const GameManager* app = GameManager::Instance()) {
        ArgBundle args;
        args.PutString("EventName", "MagicPot");
        app->ShowPopup("HowToPlayPopup", args);
      }
    });
  }
}

void MagicPotPopup::ShowDiscount(const Engine::Ref<Engine::Text>& text, int32_t coins, const std::string& bannerLocKey) {
  if (!text) return;
  IMagicPotHandler* handler = Handler();
  const int32_t percent = handler != nullptr ? handler->GetDiscountPercentage(coins) : 0;
  // The text's parent is hidden along with it, both for 0 and for a negative discount.
  if (Engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(percent > 0);
  text->text = System::Format(bannerLocKey.empty() ? std::string("{0}%") : Localized(bannerLocKey), percent);
}

void MagicPotPopup::OnBuyPressed() {
  IMagicPotHandler* handler = Handler();
  if (handler == nullptr || m_pendingTransaction) return;
  // Set before Purchase, which can answer false within the call; set afterwards, it would stay
  // true and block every later press.
  m_pendingTransaction = true;
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
  // The popup may be gone when the store answers, so the callback tests this Ref first.
  const Engine::Ref<MagicPotPopup> self(this);
  handler->Purchase([self](bool success) {
    if (!self) return;
    self->m_pendingTransaction = false;
    // A failed purchase leaves the popup open for another try, unless the time ran out meanwhile:
    // then OnTimerComplete has left the closing to this line.
    if (success || self->m_timerComplete) self->CloseAnimation();
  });
}

void MagicPotPopup::OnTimerComplete() {
  m_timerComplete = true;
  // While a purchase is running the popup stays open, and the purchase's answer closes it.
  if (!m_pendingTransaction) CloseAnimation();
}

void MagicPotPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr) return;
  // Removing clears every listener on the button, not only the one added here.
  if (!add) {
    button->onClick.RemoveAllListeners();
    return;
  }
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void MagicPotPopup::CloseAnimation() {
  StorePopupMotion::CloseBy(*this, _animator.get(), [this] { ClosePopupClicked(); });
}

std::function<void()> MagicPotPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

// --- the fill after a win

int32_t MagicPotFillPopup::CoinsToAdd() {
  const PlayerData* player = Player();
  const auto tuning = Tuning();
  if (player == nullptr || !tuning) return 0;
  const int32_t added = tuning->GetRewardCoinsForWins(player->MagicPot.WinStreak + 1);
  // With a reward of 5 and a capacity of 160, 158 coins leave room for 2, and 160 for none. The
  // outer max covers a pot already above the capacity.
  return std::max(0, std::min(added, tuning->MaxCapacity - player->MagicPot.CurrentCoins));
}

// Shown as the win banner closes, before the win state fills the pot: the stages compare the pot
// now with the pot after this win.
void MagicPotFillPopup::OnShow() {
  StorePopupMotion::Open(_animator.get());
  const PlayerData* player = Player();
  const auto tuning = Tuning();
  const int32_t now = player != nullptr ? player->MagicPot.CurrentCoins : 0;
  const int32_t capacity = tuning ? tuning->MaxCapacity : 0;
  const int32_t added = tuning && player ? tuning->GetRewardCoinsForWins(player->MagicPot.WinStreak + 1) : 0;
  const std::optional<size_t> current = SelectFillStage(_magicPotStates, Fill(now));
  // Capped at the capacity like CoinsToAdd, so the stage shown fits the count shown.
  const std::optional<size_t> next = SelectFillStage(_magicPotStates, Fill(std::min(now + added, capacity)));
  ShowStage(_magicPotStates, current);
  // Equal also covers two empty results; the stage then stays as it is, without a fade.
  if (next != current) {
    if (next && _magicPotStates[*next].State) {
      Engine::Image* image = _magicPotStates[*next].State.get();
      image->gameObject()->SetActive(true);
      Engine::Color color = image->color;
      // Made active but fully transparent, so the new stage fades in instead of popping up over
      // the old one.
      color.a = 0.0f;
      image->color = color;
      Tweening::DOFade(image, 1.0f, 2.5f).SetDelay(0.75f);
    }
    if (current && _magicPotStates[*current].State)
      Tweening::DOFade(_magicPotStates[*current].State.get(), 0.0f, 2.5f).SetDelay(0.75f);
  }
  StartRoutine(ShowCount(CoinsToAdd()));
}

// The count, then the pot stays for its fade and closes itself.
Engine::Routine MagicPotFillPopup::ShowCount(int32_t count) {
  co_await Engine::Wait::Seconds(1.0f);
  // Without the template the count is skipped, but the popup still waits and closes.
  if (Engine::Templates::Has(kShowCount)) {
    Engine::GameObject* toast = Engine::Object::Instantiate(kShowCount, _showCountPosition ? _showCountPosition.get() : transform());
    toast->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // A full pot adds nothing and gets a localized text instead of "+0".
    if (auto* message = toast->GetComponent<ToastMessage>())
      message->ShowCount(count < 1 ? Localized("id_string_94") : System::Format("+{0}", count));
  }
  // Closes 3.5 seconds after the start; the stage fades end at 0.75 + 2.5 = 3.25, so changing
  // either side can cut them off.
  co_await Engine::Wait::Seconds(2.5f);
  ClosePopup();
}

}  // namespace KTZ::TQV::MagicPot

namespace KTZ::TQV {

using MagicPot::Localized;
using MagicPot::Tuning;

void HowToPlayPopup::OnShow() {
  StorePopupMotion::Open(baseAnimator.get());
  const std::string name = argBundle ? argBundle->GetString("EventName", "") : "";
  const std::string heading = argBundle ? argBundle->GetString("Title", "") : "";
  // Without a heading argument the title keeps the text it already has.
  if (!heading.empty() && title) title->text = Localized(heading);
  if (name != "MagicPot") return;
  const auto tuning = Tuning();
  // The numbers need the tuning, but the panel below is shown even without it.
  if (_magicPotDescription && tuning)
    _magicPotDescription->text =
        System::Format(Localized(_magicPotDescriptionLocId), tuning->PurchaseThreshold, tuning->MaxCapacity);
  if (_magicPotPanel) _magicPotPanel->SetActive(true);
}

void HowToPlayPopup::CloseButtonListner(Engine::Button* button, bool add) {
  // Unlike MagicPotPopup, a call with `add` false does nothing here.
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void HowToPlayPopup::CloseAnimation() {
  StorePopupMotion::CloseBy(*this, baseAnimator.get(), [this] { ClosePopupClicked(); });
}

std::function<void()> HowToPlayPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

}  // namespace KTZ::TQV
