#pragma once
// The player's profile: name, country flag and the chosen avatar over a scrolling list of every
// avatar. Unlocked avatars can be chosen, locked ones explain how to get them, new ones carry a
// banner. The choice reaches the backend when the popup closes. Opened with "firstTimeLeaderboard"
// false from the settings tab; without it (or true) it offers only a continue button to the rename.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/mainmenu/profile/AvatarButton.h"

class PlayerData;

namespace Harrowind::TQV {

class AvatarSpriteContainer;
class SpritesContainer;

class PlayerProfilePopup : public Engine::Cloneable<PlayerProfilePopup, UISystem::UIBasePopup> {
 public:
  // Published when the name or the avatar changes; the leaderboards refresh the player's row.
  struct UpdatedProfle {
    std::string newName;
    std::string newAvatar;
  };

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> changeNameButton;
  Engine::Ref<Engine::GameObject> Title;
  Engine::Ref<Engine::Text> CurrentName;
  std::shared_ptr<AvatarSpriteContainer> AvatarImages;
  std::shared_ptr<SpritesContainer> CountryImages;
  Engine::Ref<Engine::Image> currentPlayerAvatar;
  Engine::Ref<Engine::Image> playerCountry;
  System::TimeSpan _serverTime;
  std::shared_ptr<PlayerData> playerData;
  std::string currentAvatarID;
  std::string initialAvatarID;
  Engine::Ref<AvatarButton> userAvatarButton;
  std::vector<Engine::Ref<AvatarButton>> avatarList;
  Engine::Ref<AvatarButton> previousAvatar;
  Engine::Ref<Engine::GameObject> AvatarListContainer;
  Engine::Ref<Engine::Button> ContinueRenameButton;
  Engine::Ref<Engine::GameObject> ChangeButtonGroup;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::RectTransform> contentPanel;


  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void loadAvatarList();
  void AddButtonListners(AvatarButton* button);
  void UpdateAvatarImage(const std::string& id);
  AvatarButton* findAvatarButton(const std::string& id) const;
  void UpdateTitleName();
  void SnapTo(Engine::RectTransform* target);
  void ChangePlayerName();
  void CloseAnimation();
  void CloseAction();
  // A close that bypasses the close animation (the back key, the manager) still tells the caller.
  void onDismiss() override { CloseAction(); }
  void DestroyPanel();
  std::function<void()> MethodByName(const std::string& name) override;

  bool FirstTimeMode() const { return firstTime_; }

 private:
  void ShowLockedLook(AvatarButton* button);
  void OpenLockedItem(const std::string& avatarId);
  void PublishProfile() const;
  bool firstTime_ = true;
  bool closing_ = false;
  bool closeListenerCalled_ = false;
  bool destroyed_ = false;
};

}  // namespace Harrowind::TQV
