/*
 * Builds the object tree of the in-level settings popup in code and hands the finished controls to
 * the popup component through its public fields. Register stores the builder under the popup's
 * name, so nothing is built until the group calls for it. The builder makes the frame first,
 * attaches the component, then fills the panel and sets what starts hidden. It attaches no click
 * handlers and reads no preferences.
 */
#include "ui/level/settings/SettingsTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/settings/LevelSettingsPopup.h"
#include "ui/level/settings/SettingsLayout.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV::SettingsTemplates {

namespace L = SettingsLayout;
using LevelStartTemplates::Localized;

namespace {

// A button under a parent object of its own, so that the popup can hide the pair.
Engine::Button* Held(Engine::Transform* panel, const std::string& name, const std::string& sprite, Engine::Vector2 offset,
                     Engine::Vector2 size, const std::string& text) {
  // The holder takes the offset and size, and the button sits at zero inside it. Moving or hiding
  // the holder therefore carries the button along.
  Engine::RectTransform* holder = Engine::CreateUiObject(name + "Group", panel);
  holder->SetSizeDelta(size);
  holder->SetAnchoredPosition(offset);
  return UISystem::BuildButton(holder, name, sprite, {0.0f, 0.0f}, size, text);
}

}  // namespace

Engine::GameObject* BuildLevelSettingsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("LevelSettingsPopup", L::kPanelSize);
  auto* popup = UISystem::AttachPopup<LevelSettingsPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  // The frame may come without a title, so it is tested before the text is set.
  if (frame.title) frame.title->text = Localized("id_settings_title", "Settings");
  Engine::Transform* panel = frame.panel;
  popup->musicButton = UISystem::BuildButton(panel, "MusicButton", L::kToggleSprite, L::kMusicOffset, L::kToggleSize, Localized("id_settings_music", "Music"));
  popup->soundButton = UISystem::BuildButton(panel, "SoundButton", L::kToggleSprite, L::kSoundOffset, L::kToggleSize, Localized("id_settings_sound", "Sound"));
  popup->hintButton = UISystem::BuildButton(panel, "HintButton", L::kToggleSprite, L::kHintOffset, L::kToggleSize, Localized("id_settings_hints", "Hints"));
  popup->tutorialButton =
      UISystem::BuildButton(panel, "TutorialButton", L::kToggleSprite, L::kTutorialOffset, L::kToggleSize, Localized("id_settings_tutorials", "Tutorials"));
  // The toggles show their state through their own animator's flag.
  for (Engine::Button* toggle : {popup->musicButton.get(), popup->soundButton.get(), popup->hintButton.get(), popup->tutorialButton.get()}) {
    // The controller has to be the one that knows the toggle flag; the popup's tests read
    // "ToggleEnabled" from this same animator.
    toggle->GetComponent<Engine::Animator>()->SetController(L::kToggleAnimator);
    UISystem::BuildSwitchFaces(toggle, L::kToggleSize);
  }
  popup->getSupporButton =
      UISystem::BuildButton(panel, "SupportButton", L::kSupportSprite, L::kSupport.offset, L::kSupport.size, Localized("id_settings_support", "Support"));
  popup->exitButton = Held(panel, "ExitButton", L::kExitSprite, L::kExitOffset, L::kExitSize, Localized("id_settings_quit", "Quit Level"));
  // Lies exactly over the quit button, with the same offset and size, so the two holders must not
  // be visible together.
  popup->exitMiniGameButton = Held(panel, "ExitMiniGameButton", L::kExitSprite, L::kExitOffset, L::kExitSize, Localized("id_settings_map", "Back to Map"));
  // Hides the holder and not the button, so the level form is the default. Whoever shows this exit
  // must activate the parent; activating the button alone would leave it invisible.
  popup->exitMiniGameButton->transform()->parent()->gameObject()->SetActive(false);
  popup->accountInfo =
      UISystem::BuildTintedLabel(panel, "AccountInfo", L::kAccount.offset, L::kAccount.size, L::kFontSize, Engine::Color{0.3f, 0.3f, 0.3f});
  // Starts hidden, as the label has no account text at this point.
  popup->accountInfo->gameObject()->SetActive(false);
  // Done after the controls are built, since later siblings are drawn over earlier ones and the
  // close button has to stay on top.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The name given here is the key the popup is found by, and it matches the name given to the
// frame.
void Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "LevelSettingsPopup", BuildLevelSettingsPopup); }

}  // namespace Harrowind::TQV::SettingsTemplates
