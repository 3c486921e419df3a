#pragma once
// The rename popup: the player types a new name, which is checked for length as it is typed, then
// on confirm against the word filter and the names already taken, and stored as the account's
// display name. Renaming is free. The "OnClose" listener runs once, after a rename or on closing.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/playfab/PlayFabError.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class PlayerRenamePopup : public Engine::Cloneable<PlayerRenamePopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Button> disabledButton;
  Engine::Ref<Engine::Text> costText;
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> buyButtonText;
  Engine::Ref<Engine::Text> closeButtonText;
  Engine::Ref<Engine::Text> bannerText;
  Engine::Ref<Engine::InputField> usernameTextField;
  Engine::Ref<Engine::Animator> warningAnimator;
  std::string unavailableText = "id_string_104";
  std::string nameLengthText = "id_string_105";
  std::string free = "id_ui_151";
  std::string price = "200";
  std::string updateNameText = "id_ui_154";
  std::string usernameTaken = "id_string_107";
  std::string unexpectedError = "id_string_108";
  std::string changeUsername = "id_string_109";
  std::string newUsername;
  bool filterFound = false;


  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void TextChanged(const std::string& text);
  void OnBuyClick();
  void SavePlayerName();
  void NameChangeError(const PlayFab::PlayFabError& error);
  void TrackNameChangeAmplitudeEvent(const std::string& costType, int32_t costValue, const std::string& name);
  void CloseAnimation();
  void CloseAction();
  // A close that bypasses the close animation (the back key, the manager) still tells the caller.
  void onDismiss() override { CloseAction(); }
  void DestroyPanel();
  std::function<void()> MethodByName(const std::string& name) override;

  // The id the description line shows now (for the screen's tests).
  const std::string& DescriptionId() const { return descriptionId_; }

 private:
  void ShowDescription(const std::string& id);
  void Refuse(const std::string& id);
  void ShowConfirm(bool usable);
  bool closeListenerCalled_ = false;
  bool initialized_ = false;
  std::string descriptionId_;
};

}  // namespace Harrowind::TQV
