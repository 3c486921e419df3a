/*
 * Turns presses on the end-game loop's popups into one outcome each: a bundle listener, the loop's
 * activation, a further popup, an exit message or a habitat return. Popups wire their action
 * buttons when shown and their close button through CloseButtonListner. The loop is looked up by
 * type on each use, so these screens keep no copy of its state. Handlers that must run once strip
 * the button's listeners before they act. The celebration is the longest path: continue leads to
 * EndStep, then CloseStep, where a flag makes the closing final.
 */
#include "events/screens/EndGameLoopScreens.h"

#include <vector>

#include "events/engine/EndGameLoopMessages.h"
#include "events/engine/TQVBaseEvent.h"
#include "events/engine/TQVEventManager.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventRewardTables.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventManager;
using EventSystem::TQVEventType;

// ---- the shared close

TQVBaseEvent* EndGameLoopPopupBase::Loop() { return TQVEventManager::Get(TQVEventType::EndGameLoop); }

// ---- the info popup

void EndGameLoopInfoPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  TQVBaseEvent* loop = tqvEvent();
  const auto found = EventSystem::TQVEventLookup::Get(TQVEventType::EndGameLoop);
  // Without a timed event the time left counts as 0, which hides the timer panel below just as an
  // expired event does.
  const int32_t left = found.timeBased ? found.timeBased->TimeSeconds() : 0;
  if (timerPanel) {
    if (left > 0) timerPanel->StartTimer(left, true);
    else timerPanel->gameObject()->SetActive(false);
  }
  if (Title && loop && loop->Info() && loop->Info()->title)
    Title->text = UISystem::PopupTemplates::Localized(*loop->Info()->title, "");
  if (playButton) playButton->onClick.AddListener([this] { OnPlayClick(); });
  if (prizeBanner) {
    std::vector<const EventRewardItem*> prizes;
    // Every row of the reward table goes to the banner in table order; without the table the
    // banner still gets a call, with an empty list.
    if (const auto table = TuningData::Instance().Get<EndGameLoopReward>())
      for (const EventRewardStepItem* row : table->All()) prizes.push_back(row);
    prizeBanner->ShowPrizeBadge(prizes);
  }
}

void EndGameLoopInfoPopup::CloseButtonListner(Engine::Button* button, bool add) {
  // Closing goes on to play as well.
  if (button != nullptr && add) button->onClick.AddListener([this] { OnPlayClick(); });
}

void EndGameLoopInfoPopup::OnPlayClick() {
  // Both buttons lead here, so both lose their listeners before anything else; otherwise a second
  // press during the delayed close would play again.
  if (playButton) playButton->onClick.RemoveAllListeners();
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  CloseAnimation();
  Ports::Audio().PlayButtonSound();
  if (argBundle)
    if (const auto play = argBundle->GetListner("PlayLevel")) {
      // The listener receives an empty bundle, not the popup's own, and the return keeps the loop
      // from being activated as well.
      play(ArgBundle());
      return;
    }
  // Reached only when there is no bundle or it holds no "PlayLevel" listener.
  if (TQVBaseEvent* loop = tqvEvent()) loop->ActivateEvent(false);
}

// ---- the exit popup and its confirmation

std::string EndGameLoopExitPopup::ContentKey(int32_t savedLevelCap) {
  return savedLevelCap < 1 ? std::string("EGLExit_Leg") : "EGLExit_" + std::to_string(savedLevelCap);
}

int32_t EndGameLoopExitPopup::SavedLevelCap() {
  TQVBaseEvent* loop = Loop();
  // A missing loop, a missing record and a missing "cap" all end in -1, which ContentKey turns
  // into "EGLExit_Leg", so no key carries a negative number.
  const EventSystem::EventVariantDataSet* record = loop ? loop->SaveData() : nullptr;
  const Variant* cap = record ? record->TryGet("cap") : nullptr;
  return cap ? cap->asInt() : -1;
}

void EndGameLoopExitPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (playNewContentButton) playNewContentButton->onClick.AddListener([this] { OnPlayNewContentClick(); });
  const std::string key = ContentKey(SavedLevelCap());
  GameData* hub = GameData::Instance();
  // The key is written only if it is not yet marked, so showing the popup again for the same cap
  // causes no further write.
  if (hub && hub->playerData && !hub->playerData->GetContentViewed(key)) hub->playerData->SetContentViewed(key);
}

void EndGameLoopExitPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// This popup neither closes nor drops its listeners here: the confirmation opens over it, and a
// player who declines can press again.
void EndGameLoopExitPopup::OnPlayNewContentClick() {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(QuitConfirmPopup, nullptr, nullptr, false);
  Ports::Audio().PlayButtonSound();
}

void EndGameLoopQuitConfirmPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (quitButton) quitButton->onClick.AddListener([this] { OnQuitPressed(); });
}

void EndGameLoopQuitConfirmPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void EndGameLoopQuitConfirmPopup::OnQuitPressed() {
  if (quitButton) quitButton->onClick.RemoveAllListeners();
  CloseAnimation();
  // The request goes out during the press itself, without waiting for the close to finish.
  Rx::MessageBroker::Default().Publish(EventSystem::EGLExitRequest{});
  Ports::Audio().PlayButtonSound();
}

// ---- leaving the habitat

void ExitToMainMenuPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (quitButton) quitButton->onClick.AddListener([this] { OnQuit(); });
}

void ExitToMainMenuPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void ExitToMainMenuPopup::OnQuit() {
  if (quitButton) quitButton->onClick.RemoveAllListeners();
  CloseAnimation();
  Ports::Habitats().ReturnToBack(true);
}

// ---- the celebration

void EndGameMushroomScreen::Start() {
  UIBasePopup::Start();
  // A container without an "open" node leaves the screen as it was built.
  if (container)
    if (ActionBehaviour::BaseNode* open = container->GetNode("open")) open->Execute(true);
}

void EndGameMushroomScreen::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { OnClickedContinue(); });
}

void EndGameMushroomScreen::ClosePopupClicked() {
  // Going through the button's own event gives the back key the same single use as a press: once
  // OnClickedContinue has removed the listeners, this does nothing.
  if (closeButton) closeButton->onClick.Invoke();
}

void EndGameMushroomScreen::OnClickedContinue() {
  Ports::Audio().PlayButtonSound();
  ActionBehaviour::BaseNode* mushroom = container ? container->GetNode("flying mushroom") : nullptr;
  if (templates) {
    if (Engine::GameObject* canvas = templates->Spawn("FxCanvas", nullptr, Utilities::SpawnOption::None)) {
      canvas->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      // Kept because EndStep destroys the canvas later; the mushroom, by then its child, goes with
      // it.
      fxCanvas = Engine::Ref<Engine::GameObject>(canvas);
      if (mushroom) {
        Engine::Transform* moved = mushroom->transform();
        // The mushroom leaves the popup's tree here, so the popup's closing no longer carries it
        // along.
        moved->SetParent(canvas->transform(), false);
        moved->SetLocalPosition({0.0f, 0.0f, 0.0f});
        moved->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The role check guards the cast below: a plain transform must not be treated as a
        // RectTransform.
        if (mushroom->gameObject()->HasRole(Engine::Role::RectTransform)) {
          auto* rect = static_cast<Engine::RectTransform*>(moved);
          rect->SetOffsetMin({0.0f, 0.0f});
          rect->SetOffsetMax({0.0f, 0.0f});
          const Engine::Vector3 at = rect->anchoredPosition3D();
          // Only the depth is reset; x and y keep what the offsets above produced.
          rect->SetAnchoredPosition3D({at.x, at.y, 0.0f});
        }
      }
    }
  }
  // Removed before the close starts, so a second press cannot lead to EndStep twice.
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  CloseThroughAnimator(baseAnimator.get(), [this] { EndStep(); });
}

void EndGameMushroomScreen::EndStep() {
  ActionBehaviour::BaseNode* down = container ? container->GetNode("flying down") : nullptr;
  // Tells "OnComplete" first and destroys the effect canvas after, so the listener still finds
  // both the canvas and the screen. It is a local, so the node's listener below holds a copy.
  const auto complete = [this] {
    if (argBundle)
      if (const auto onComplete = argBundle->GetListner("OnComplete")) onComplete(*argBundle);
    if (Engine::GameObject* canvas = fxCanvas.get()) Engine::Object::Destroy(canvas);
  };
  // With no flight to wait for, both steps run at once in the same order: completion, then
  // closing.
  if (!down) {
    complete();
    CloseStep();
    return;
  }
  // The listener is set before the node executes, so a flight that ends at once still reports its
  // completion.
  down->SetListener([complete](ActionBehaviour::ActionState) { complete(); });
  down->ExecuteThen([this](ActionBehaviour::ActionState) { CloseStep(); }, false);
}

void EndGameMushroomScreen::CloseStep() {
  if (closed_) return;
  // Set before the listener is called, so a listener that leads back here returns at the check
  // above and "OnClose" is not called twice.
  closed_ = true;
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  // Dismissed at once: a delayed close would come back through the continue button.
  ClosePopup();
  onPopupCancelled();
}

}  // namespace Harrowind::TQV
