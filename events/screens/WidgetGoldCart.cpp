/*
 * Opens the offer on a tap and drives the countdown from the time sources held statically by
 * WidgetManager. SetTimer picks the end date, and when the countdown finishes the widget asks
 * WidgetManager to decide again whether the icon is shown.
 */
#include "events/screens/WidgetGoldCart.h"

#include <optional>

#include "foundation/data/TimestampHelper.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "events/screens/WidgetManager.h"

namespace Harrowind::TQV::UI {

void WidgetGoldCart::Awake() {
  IEventUIFrame::Awake();
  if (button)
    button->onClick.AddListener([] {
      if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
        popups->ShowPopup("Harrowind.TQV.GoldCartPopup", nullptr, nullptr, false);
    });
}

void WidgetGoldCart::Start() {
  SetTimer();
  Rx::MessageBroker::Default()
      .Receive<SeasonalDecorationEnter>()
      .Subscribe([this](const SeasonalDecorationEnter&) { ToggleFrame(false); })
      .AddTo(this);
}

void WidgetGoldCart::SetTimer() {
  if (!timerPanel) return;
  // Hidden first, so each early return below leaves no stale countdown on screen.
  timerPanel->gameObject()->SetActive(false);
  const WidgetManager::GoldCartSources& sources = WidgetManager::goldCart;
  if (!sources.now) return;
  const System::DateTime now = sources.now();
  std::optional<System::DateTime> end = sources.goldCartPurchaseEndDate ? sources.goldCartPurchaseEndDate() : std::nullopt;
  // A purchase end that is absent or already reached gives way to the offer's expiry date, which
  // must itself lie ahead to be used.
  if (!end || *end <= now) {
    const GameManager* app = GameManager::Instance();
    end = app != nullptr ? app->GoldCartExpireDate : std::nullopt;
  }
  if (!end || *end <= now) return;
  // The panel takes a remaining time, not a date: an end at timestamp 1600 with now at 1000 starts
  // it at 600.
  timerPanel->StartTimer(TimestampHelper::GetTimestamp(*end) - TimestampHelper::GetTimestamp(now), true);
  const Engine::Ref<WidgetGoldCart> self(this);
  timerPanel->callback = [self] {
    if (self) self->OnTimerComplete();
  };
  timerPanel->gameObject()->SetActive(true);
}

void WidgetGoldCart::OnTimerComplete() {
  if (WidgetManager* manager = WidgetManager::Instance()) manager->CheckAndShowGoldCartWidget();
}

}  // namespace Harrowind::TQV::UI
