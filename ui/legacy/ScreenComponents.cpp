/*
 * Carries a named call from a screen component to its panel, and turns the panel's button presses
 * into flags. A call checks readiness, forms the name, fetches the panel from UIManager and runs
 * the matching entry of its operation table. The returned bool tells a queueing caller whether to
 * try again: false means not ready yet, while true also covers a missing panel and an unknown
 * name, which are logged as errors.
 */
#include "ui/legacy/ScreenComponents.h"

#include <memory>

#include "foundation/data/Utils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

// Silent when there is no hub or the hub has no sound table.
void ScreenComponent::PlayClip(EAudioClips kind) {
  GameData* hub = GameData::Instance();
  if (hub && hub->AudioClips) hub->AudioClips->PlaySound(kind, 0);
}

bool ScreenComponent::CallScaleformMethod(const std::string& methodToInvoke) {
  return CallScaleformMethod(methodToInvoke, nullptr);
}

// A null objs is handed on as it is; the operation decides whether it can run without arguments.
bool ScreenComponent::CallScaleformMethod(const std::string& methodToInvoke, const ScaleformArgs* objs) {
  if (!isReady()) return false;
  const std::string formed = Utils::CameliseClassName(methodToInvoke);
  IScaleformPanel* panel = Panel();
  if (!panel) {
    Engine::Debug::LogError(MissingPanelMessage(formed));
    return true;
  }
  // Nothing is caught here: what an operation throws, such as for a misfitting argument list,
  // reaches the caller.
  const ScaleformOperations::Operation* operation = panel->Operations().Find(formed);
  if (!operation) {
    Engine::Debug::LogError("Method: '" + NotFoundName(methodToInvoke, formed) + "' not found in Class: " + panel->PanelClassName());
    return true;
  }
  (*operation)(objs);
  return true;
}

std::string ScreenComponent::MissingPanelMessage(const std::string& formed) const {
  return "Method: '" + formed + "' has no panel to reach";
}

GameHUD* GameHUD::Instance() {
  GameData* hub = GameData::Instance();
  return hub ? hub->GetComponent<GameHUD>() : nullptr;
}

// Reads the reference itself, which empties when the panel is destroyed, so readiness can be lost
// again.
bool GameHUD::isReady() const { return isMovieReady && UIManager::GameHUDSF.get() != nullptr; }
IScaleformPanel* GameHUD::Panel() const { return UIManager::SafeInstance()->GetGameHUDSF(); }

void GameHUD::OnBoosterClicked(int32_t boosterIndex) {
  Engine::Debug::Log("Game: Booster Clicked: " + std::to_string(boosterIndex));
  boosterIndexClicked = boosterIndex;
}

void GameHUD::OnWinAnimationComplete(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnWinAnimationComplete");
  isWinComplete = true;
}

// Does not go through Panel(), because GetMapHUDSF spawns a missing panel and a mere readiness
// check would then create one.
bool MapHUD::isReady() const { return isMovieReady && UIManager::MapHUDSF.get() != nullptr; }
IScaleformPanel* MapHUD::Panel() const { return UIManager::SafeInstance()->GetMapHUDSF(); }

void MapHUD::SetLifeButtonClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("Life Button Pressed");
  isLifeUIRequested = true;
  PlayClip(EAudioClips::Audio_Button);
  if (GameData* hub = GameData::Instance()) hub->lifeButtonClicked = true;
  // The map's lives panel: the lives mailbox, opened by class.
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.LivesMailBoxPopup", nullptr, std::make_shared<ArgBundle>(), false);
}

void MapHUD::MessageButtonClicked(int32_t /*param*/) {
  Engine::Debug::Log("Message button clicked");
  isMessageCenterRequested = true;
  PlayClip(EAudioClips::Audio_Button);
}

void MapHUD::OnBoosterShopBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnBoosterShopBtnClicked");
  if (GameData* hub = GameData::Instance()) hub->lastPurchaseUI = LastPurchaseUI::CostumeShop;
  PlayClip(EAudioClips::Audio_Button);
  if (parent) parent->setScaleformState(ScaleformUI::gameStates::BoosterShop);
}

// Loading and Tutorial keep the base isReady, which ignores the panel. A call can thus arrive
// before the panel exists, and these getters then try to spawn it.
IScaleformPanel* LoadingUI::Panel() const { return UIManager::SafeInstance()->GetLoadingSF(); }
IScaleformPanel* Tutorial::Panel() const { return UIManager::SafeInstance()->GetTutorialSF(); }
