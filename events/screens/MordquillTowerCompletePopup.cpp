/*
 * Runs the tower's final popup as two steps on one spot: claim, then continue. Build makes both
 * buttons and hides continue; OnShow starts the opening animation and wires them. Claiming swaps
 * the buttons and calls the bundle's listener, and continuing closes the popup and leaves the
 * level as a win.
 */
#include "events/screens/MordquillTowerCompletePopup.h"

#include "events/screens/EventScreenParts.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"

namespace Harrowind::TQV {

void MordquillTowerCompletePopup::RemapReferences(const Engine::CloneMap& map) {
  // The base class remaps its own references; the two buttons are added here so that a clone wires
  // its own buttons and not the template's.
  EventClosingPopup::RemapReferences(map);
  map.Remap(continueButton, claimButton);
}

void MordquillTowerCompletePopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void MordquillTowerCompletePopup::InitializePopup() {
  if (claimButton)
    claimButton->onClick.AddListener([this] {
      // Claim hides itself before the listener is called, so the sticker is asked for once.
      // Continue appears even without a bundle or a "Sticker" listener, so the player can always
      // go on.
      claimButton->gameObject()->SetActive(false);
      if (continueButton) continueButton->gameObject()->SetActive(true);
      if (argBundle)
        if (const auto sticker = argBundle->GetListner("Sticker")) {
          Engine::Debug::LogError("RewardInvoked");
          sticker(ArgBundle());
        }
    });
  if (continueButton)
    continueButton->onClick.AddListener([this] {
      // Taken off first, so that a second press while the popup closes does not return to the map
      // again.
      continueButton->onClick.RemoveAllListeners();
      CloseAnimation();
      using MatchThree::MatchThreeGame;
      MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Win);
    });
}

namespace {

using UISystem::PopupTemplates::Localized;
namespace Parts = EventScreenParts;

constexpr Engine::Vector2 kPopupSize{900.0f, 1000.0f};
constexpr Engine::Vector2 kBadgeOffset{0.0f, 200.0f};
constexpr Engine::Vector2 kBadgeSize{300.0f, 300.0f};
constexpr Engine::Vector2 kTextOffset{0.0f, -80.0f};
constexpr Engine::Vector2 kTextSize{760.0f, 160.0f};
constexpr int32_t kTextFontSize = 40;
constexpr Engine::Vector2 kButtonOffset{0.0f, -340.0f};

Engine::GameObject* Build() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MordquillTowerCompletePopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<MordquillTowerCompletePopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_event_tower", "Mordquill's Tower");
  Parts::FitTitle(frame.title);
  UISystem::BuildPicture(frame.panel, "Badge", "event_badge_tower", kBadgeOffset, kBadgeSize);
  Parts::Ink(UISystem::BuildLabel(frame.panel, "Message", kTextOffset, kTextSize, kTextFontSize,
                                  Localized("id_event_tower_complete", "You reached the top of the tower!")));
  popup->claimButton = Parts::BuildMainButton(frame.panel, "ClaimButton", kButtonOffset, Localized("id_event_tower_claim", "Claim"));
  popup->continueButton =
      Parts::BuildMainButton(frame.panel, "ContinueButton", kButtonOffset, Localized("id_ending_continue", "Continue"));
  // Both buttons have the same offset, so just one may be active at a time; claim's listener
  // switches this one on.
  popup->continueButton->gameObject()->SetActive(false);
  // Later siblings are drawn over earlier ones, so the close button stays on top of the content
  // added above.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

}  // namespace

void MordquillTowerCompletePopup::Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "MordquillTowerCompletePopup", Build);
}

}  // namespace Harrowind::TQV
