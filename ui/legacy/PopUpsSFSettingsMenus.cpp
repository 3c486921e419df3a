// Settings and the tree under it: the legal menu, game and developer info, the licence and the
// social login window, with the settings toggles' handlers.
#include "ui/legacy/PopUpsSF.h"

#include "ui/legacy/PopUps.h"

using namespace PopUpLayout;

namespace {
// Body texts of the info windows: white with a dark blue edge; the licence's is smaller.
const Engine::Color kInfoEdge{0.0f, 0.0f, 0.3f, 1.0f};
const Engine::Color kLicenceEdge{0.0f, 0.0f, 0.39f, 1.0f};

void BlueBody(BlueBGPopUps& blue, const std::string& text) {
  Show(blue.baseBodyDescTxt, true);
  Write(blue.baseBodyDescTxt, text);
}
}  // namespace

// Borrows the settings panel from the pink layout: it is hung in the shared body here and
// HideSettings hands it back. Labels and toggles are rewritten from the panel's fields on each
// display.
void PopUpsSF::LaySettings() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  Show(pink->settingsPopup, true);
  Hang(pink->settingsPopup, pink->baseBodygo);
  Place(pink->basego, {0.0f, 0.0f, 0.0f});
  Place(pink->settingsPopup, {0.0f, 0.0f, 0.0f});
  // The restore button is reached through its label, whose parent object is the one switched on or
  // off.
  Engine::Transform* restore = pink->restoreBtnTxt ? pink->restoreBtnTxt->transform()->parent() : nullptr;
  if (restore) restore->gameObject()->SetActive(!hideRestoreBtn);
  // With the restore button hidden, the panel's y changes from 0 to -30; the placement above
  // resets it for displays that keep the button.
  if (hideRestoreBtn) Place(pink->settingsPopup, {0.0f, -30.0f, 0.0f});
  // Set without notifying, because a notifying set could reach DisableNotifications, which flips
  // the stored flag whenever it runs.
  if (pink->notifiToggle) pink->notifiToggle->SetIsOnWithoutNotify(notificationsActive);
  if (pink->socialToggle) pink->socialToggle->SetIsOnWithoutNotify(connectedToFB);
  Write(pink->baseTitleTxt, settingsTitle);
  Write(pink->notifiTxt, notifications);
  Write(pink->notifiToggleTxt, notificationsActive ? onText : offText);
  Write(pink->socialTxt, socialLogin);
  Write(pink->socialToggleTxt, connectedToFB ? connect : disconnect);
  Write(pink->inviteTxt, inviteFriends);
  Write(pink->helpTxt, help);
  Write(pink->legalTxt, legalSupport);
  Write(pink->restoreBtnTxt, restoreText);
  Show(pink->closeBtn, true);
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
  Listen(pink->notifiToggle, [this](bool value) { DisableNotifications(value); });
  Listen(pink->socialToggle, [this](bool value) { OnFacebookButtonClicked(value); });
  Listen(pink->inviteBtn, [this] { InviteFriendsMenu(); });
  Listen(pink->helpBtn, [this] { HelpMenu(); });
  Listen(pink->legalBtn, [this] { OnLegalButtonClicked(); });
}

// Hangs the panel back under the pink layout before switching it off, so the next pink menu does
// not find it in the shared body. With no layout or no panel there is nothing to undo.
void PopUpsSF::HideSettings() {
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || !pink->settingsPopup) return;
  Hang(pink->settingsPopup, pink->gameObject());
  pink->settingsPopup->SetActive(false);
}

// Ignores the toggle's value and flips its own flag, so one event means one change: true becomes
// false and the label goes from onText to offText. With input disabled, flag and label stay as
// they are.
void PopUpsSF::DisableNotifications(bool) {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->DisableNotifications(false);
  notificationsActive = !notificationsActive;
  if (pinkBGPopUps) Write(pinkBGPopUps->notifiToggleTxt, notificationsActive ? onText : offText);
}

// Passes the value on first, then lowers connectedToFB if it was up; this handler does not raise
// it.
void PopUpsSF::OnFacebookButtonClicked(bool value) {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->OnFacebookButtonClicked(value);
  if (connectedToFB) connectedToFB = false;
}

void PopUpsSF::InviteFriendsMenu() {
  if (PopUps* popUps = Component()) popUps->InviteFriends(0);
}

// The middle of the tree: its back button leads to settings, while game info and developer info
// lead back here through OnLegalButtonClicked.
void PopUpsSF::LayLegal() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  blue->ShowLegalSupport();
  Write(blue->baseTitleTxt, legalSupport);
  Write(blue->gameInfoTxt, gameInfoTxt);
  Write(blue->privacyTxt, privacyPolicyTxt);
  Write(blue->termsTxt, termsTxt);
  Write(blue->devInfoTxt, "E-Mail Us");
  Listen(blue->gameInfoBtn, [this] { OnGameInfoBtnClicked(); });
  Listen(blue->privacyBtn, [this] { OnPrivacyBtnClicked(); });
  Listen(blue->termsBtn, [this] { OnTermsBtnClicked(); });
  Listen(blue->devInfoBtn, [this] { OnDevInfoBtnClicked(); });
  Listen(blue->topBackBtn, [this] { OnReturnToSettingsClicked(); });
}

void PopUpsSF::LayGameInfo() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  // HideStep pairs this menu with DestroyUnwantedUI, which runs when game info is hidden.
  blue->ShowGameInfo();
  SetHeight(blue->basego, 650.0f);
  // Row two is shared with the help pages, which make it 230 high at y -115, so this menu sets
  // both size and place itself.
  SetSize(blue->baseBodyRow2go, {0.0f, 550.0f});
  Place(blue->baseBodyRow2go, {0.0f, 0.0f, 0.0f});
  Write(blue->baseTitleTxt, gameInfoTxt);
  BlueBody(*blue, aboutBody);
  Listen(blue->topBackBtn, [this] { OnLegalButtonClicked(); });
  // Body row two also works as a button here: pressing it runs OnDeviceIDClicked.
  Listen(blue->BodyRow2Button(), [this] { OnDeviceIDClicked(); });
}

void PopUpsSF::LayDevInfo() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  blue->ShowWindowWithTopBackButton(30, Engine::Color::white(), kInfoEdge);
  blue->SetBaseTopButtons(false, true, false);
  Write(blue->baseTitleTxt, devInfoTxt);
  BlueBody(*blue, companyInfoTxt);
  Listen(blue->topBackBtn, [this] { OnLegalButtonClicked(); });
}

// Title and body come from mainText and altText, so they must be filled before the menu is
// displayed. Orange opens the terms. Green runs the common close handler, which for this menu
// marks closeClicked and leaves the window up; OnCloseClickedHidePopup then takes it down.
void PopUpsSF::LayLicence() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  blue->ShowMessageWindowWithTwoBtn(20, Engine::Color::white(), kLicenceEdge);
  Write(blue->baseTitleTxt, mainText);
  BlueBody(*blue, altText);
  Write(blue->baseOrangeBtnTxt, termsTxt);
  Write(blue->baseGreenBtnTxt, ok);
  Listen(blue->baseOrangeBtn, [this] { OnTermsBtnClicked(); });
  Listen(blue->baseGreenBtn, [this] { OnCloseUIButtonClicked(); });
}

// Closing leads back to settings and not out of the popup screen. alt2Text labels the green
// button, which starts the connection.
void PopUpsSF::LayFacebook() {
  ShowBlueBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->RemoveBodyRow1Img();
  blue->ShowSocialFB();
  Write(blue->baseTitleTxt, mainText);
  BlueBody(*blue, altText);
  Write(blue->baseGreenBtnTxt, alt2Text);
  Listen(blue->closeBtn, [this] { OnReturnToSettingsClicked(); });
  Listen(blue->baseGreenBtn, [this] { SocialMenuConnect(); });
}
