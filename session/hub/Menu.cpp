/*
 * Brings up the older screens through the facade that GameData holds, then notes whether the
 * player is logged in to Facebook. Without a hub or a facade the screen calls are skipped and the
 * login is still read.
 */
#include "session/hub/Menu.h"

#include "platform/engine/Debug.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/hub/ISocialManager.h"

namespace {

// One bit for each screen, 191 in sum; bit 64 is not in the mask.
constexpr int32_t kEveryScreen = 1 | 2 | 4 | 8 | 16 | 32 | 128;

}  // namespace

IScaleformUI* Menu::sfUI() const { return pGameData != nullptr ? pGameData->sfUI() : nullptr; }

void Menu::Start() {
  Engine::Debug::Log("[TRACE] Loaded MainMenu scene");
  pGameData = GameData::Instance();
  if (IScaleformUI* facade = sfUI()) {
    facade->ShowUI(IScaleformUI::UIScreen::GameQuickNav);
    facade->EnableUIInput(false, static_cast<IScaleformUI::UIScreen>(kEveryScreen));
    facade->setScaleformState(IScaleformUI::ScaleformState::MainMenu);
  }
  loggedIn = pGameData != nullptr && pGameData->socialManager && pGameData->socialManager->isLoggedIn(SocialServiceType_Facebook);
}
