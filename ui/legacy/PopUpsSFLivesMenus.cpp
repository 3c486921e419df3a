// The pink menus of lives, gates and goals: get more lives, out of lives, the level gate and its
// completion, asking for an item, the episode's end, the level's target and the earn windows.
#include "ui/legacy/PopUpsSF.h"

#include <algorithm>

using namespace PopUpLayout;

namespace {
// The pink footer without buttons (or with the green one) and the close button shown.
void FooterWithClose(PinkBGPopUps& pink, bool green) {
  pink.SetBaseFooterButtonsUI(green, false, 200.0f, 200.0f);
  Show(pink.closeBtn, true);
}
}  // namespace

// Every value is copied into the widgets once, so showUpgradeLives and mainText must be set before
// this runs.
void PopUpsSF::LayGetMoreLives() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  // Leaving here means nothing was written and no listener was added, so there is nothing to undo.
  if (!pink) return;
  pink->ShowPopup(pink->moreLivesPopup);
  Show(pink->heartRayAnimgo, true);
  FooterWithClose(*pink, false);
  // The upgrade button gets its listener below whether or not it is shown; visibility alone
  // decides if the player can reach it.
  Show(pink->upgradeLivesBtn, showUpgradeLives);
  Write(pink->baseTitleTxt, getMoreLivesTitle);
  Write(pink->outOfLivesDescTxt, mainText);
  Write(pink->getMoreLivesBtnTxt, getMoreLivesTitle);
  Write(pink->askForHelpBtnTxt, askForHelpBtn);
  Write(pink->upgradeLivesBtnTxt, upgradeLivesTxt);
  Listen(pink->getMoreLivesBtn, [this] { OnGetMoreLivesBtnClicked(); });
  Listen(pink->upgradeLivesBtn, [this] { OnUpgradeLivesBtnClicked(); });
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

void PopUpsSF::LayOutOfLives() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->ShowPopup(pink->outOfLivesPopup);
  FooterWithClose(*pink, false);
  Show(pink->tamblinBtn, showUpgradeLives);
  // Both timer texts share one x so that they stay lined up. With the upgrade button shown they
  // sit at (80, 42) and (80, -26), otherwise at (0, 42) and (0, -26). The zero case has to be
  // placed too, or a shift from an earlier showing would remain.
  const float x = showUpgradeLives ? 80.0f : 0.0f;
  Place(Of(pink->timeUntilDescTxt), {x, 42.0f, 0.0f});
  Place(Of(pink->livesTimerTxt), {x, -26.0f, 0.0f});
  Show(pink->dressDwimbletteBtn, showDressDwimbletteBtn);
  Write(pink->baseTitleTxt, outOfLivesTitle);
  Write(pink->timeUntilDescTxt, mainText);
  Write(pink->olGetMoreLivesBtnTxt, getMoreLivesTitle);
  Write(pink->olAskForHelpBtnTxt, askForHelpBtn);
  Write(pink->dressDwimbletteBtnTxt, dressTxt);
  Listen(pink->olGetMoreLivesBtn, [this] { OnGetMoreLivesBtnClicked(); });
  Listen(pink->dressDwimbletteBtn, [this] { OnDressBtnClicked(); });
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
  Listen(pink->tamblinBtn, [this] { OnUpgradeLivesBtnClicked(); });
}

void PopUpsSF::LayLevelGate() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->ShowPopup(pink->gateLevelHammer);
  FooterWithClose(*pink, false);
  // A remaining time of 12.5 disables the earn button; 0 or a negative value enables it.
  EnableEarnHammerBtn(secondsRemainingHammer <= 0.0f);
  pink->SetGateLevelHammerView(requiredHammer);
  // Capped at three because hammerLevels has three entries: a requirement of 5 fills slots 1 to 3,
  // and one of 0 fills none. SetGateLevelHammerView above still receives the uncapped number.
  for (int32_t p = 1; p <= std::min(requiredHammer, 3); ++p) {
    // The last argument is 1 for a hammer already collected and 2 for one still needed. With
    // currentHammers 1 and requiredHammer 3, the slots get 1, 2, 2.
    pink->SetGateLevelHammerData(p, hammerLevels[p - 1], "Rebuild", currentHammers < p ? 2 : 1);
  }
  Write(pink->baseTitleTxt, mainText);
  Write(pink->glDescTxt, altText);
  Write(pink->glDescplayNowTxt, playNow);
  Write(pink->glRepairBtnTxt, repairNow);
  Write(pink->glPlayBtnTxt, playNow);
  Write(pink->glAskforHelpBtnTxt, askForHelpBtn);
  Write(pink->glWatchVideoBtnTxt, earnCurrencyTxt);
  Listen(pink->glRepairBtn, [this] { OnLevelGateBuyBtnClicked(); });
  Listen(pink->glPlayBtn, [this] { OnPlayLevelBtnClicked(); });
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

// Takes only its body from the caller's texts; mainText is not used, as title and button share one
// label.
void PopUpsSF::LayAskItem() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->SetBaseBodyDesc(altText);
  FooterWithClose(*pink, true);
  Write(pink->baseTitleTxt, askForHelpBtn);
  Write(pink->baseGreenBtnTxt, askForHelpBtn);
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

void PopUpsSF::LayGateComplete() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->ShowPopup(pink->gateLevelHammerComplete);
  Show(pink->episodeRayAnimgo, true);
  FooterWithClose(*pink, false);
  Write(pink->baseTitleTxt, congratulationsTitle);
  Write(pink->glcDescTxt, altText);
  Write(pink->glcRepairBtnTxt, repairNow);
  Listen(pink->glcRepairBtn, [this] { OnHammersCompleteBtnClicked(); });
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

// Has no separate close listener: the green OK button runs the same close handler that other menus
// attach to closeBtn.
void PopUpsSF::LayEpisodeComplete() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->ShowEpisodeCompletePopup();
  // Comes after ShowEpisodeCompletePopup so that this flag has the last word on the clothing
  // panel.
  Show(pink->baseSubPopup, !hideClothingUnlocked);
  Write(pink->baseTitleTxt, congratulationsTitle);
  Write(pink->epCompTxt, altText);
  Write(pink->epCompDescTxt, alt2Text);
  Write(pink->epGenericDescTxt, alt3Text);
  Write(pink->baseGreenBtnTxt, ok);
  Write(pink->baseSubPPTitleTxt, clothingUnlocked);
  Write(pink->baseSubPPDescTxt, clothingUnlockedBody);
  Listen(pink->baseGreenBtn, [this] { OnCloseUIButtonClicked(); });
}

void PopUpsSF::LayTarget() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  // This menu swaps the whole base window for its own panel, so it writes no base title and
  // attaches no close button.
  Show(pink->basego, false);
  Show(pink->targetInfoPopup, true);
  Place(pink->targetInfoPopup, {0.0f, 0.0f, 0.0f});
  // Writes the fallback into the member itself, so altText keeps "TimeAttack" after this menu
  // until another call sets it.
  if (altText.empty()) altText = "TimeAttack";
  // The level icons are looked up in the blue layout although the menu is pink. Without a blue
  // layout the icon is null and the text still appears.
  const SpriteRef icon = blueBGPopUps ? blueBGPopUps->GetLevelInfoIcon(altText) : nullptr;
  if (pink->targetInfoImg) {
    // Assigned even when null, so the icon of a previous level does not linger.
    pink->targetInfoImg->sprite = icon;
    // The size follows the sprite less 80 each way: a 280 by 300 sprite is drawn at 200 by 220.
    // Art must exceed 80 in both directions to keep a positive size. Without an icon the old size
    // stays.
    if (icon) SetSize(Of(pink->targetInfoImg), {icon->rect.width - 80.0f, icon->rect.height - 80.0f});
  }
  Write(pink->targetInfoTxt, mainText);
  Listen(pink->targetPopupBtn, [this] { OnScreenMessageClicked(); });
}

// Differs from LayAskItem in taking its title from mainText and in letting the green button start
// the level.
void PopUpsSF::LayEarnItem() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->SetBaseBodyDesc(altText);
  FooterWithClose(*pink, true);
  Write(pink->baseTitleTxt, mainText);
  Write(pink->baseGreenBtnTxt, playNow);
  Listen(pink->baseGreenBtn, [this] { OnPlayLevelBtnClicked(); });
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}

void PopUpsSF::LayEarnTimedOut() {
  ShowPinkBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->SetBaseBodyDesc(altText);
  // The long footer replaces the short one that FooterWithClose sets up, so the close button has
  // to be shown separately here.
  pink->SetBaseFooterLongButtonsUI(true, true, true);
  Show(pink->closeBtn, true);
  Write(pink->baseTitleTxt, mainText);
  Write(pink->baseLongGreenBtnTxt, playNow);
  Write(pink->baseLongOrangeBtnTxt, repairNow);
  Write(pink->baseLongOrange2BtnTxt, askForHelpBtn);
  Listen(pink->baseLongGreenBtn, [this] { OnPlayLevelBtnClicked(); });
  // Repair and play share their handlers with the level gate, so a change to either handler
  // affects both menus.
  Listen(pink->baseLongOrangeBtn, [this] { OnLevelGateBuyBtnClicked(); });
  Listen(pink->closeBtn, [this] { OnCloseUIButtonClicked(); });
}
