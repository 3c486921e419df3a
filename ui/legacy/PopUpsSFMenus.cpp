// Which layout step and hide step each menu number runs. The steps themselves live beside the
// menus of their concern: shop, settings and legal tree, lives and gates, messages, pages.
#include "ui/legacy/PopUpsSF.h"

using namespace PopUpLayout;

void PopUpsSF::LayoutStep(int32_t menu) {
  switch (menu) {
    case CurrencyShop: LayShop(); break;
    case SettingsMenu: LaySettings(); break;
    case MessageCentre: LayMessageCentre(); break;
    case GetMoveLives: LayGetMoreLives(); break;
    case OutOfLives: LayOutOfLives(); break;
    case PurchaseWindow: LayPurchaseWindow(); break;
    case LevelGate: LayLevelGate(); break;
    case AskItem: LayAskItem(); break;
    case LevelGateComplete: LayGateComplete(); break;
    case EpisodeComplete: LayEpisodeComplete(); break;
    case TargetPopUp: LayTarget(); break;
    case MessageWinOneBtn: LayMessage(false); break;
    case MessageWinTwoBtn: LayMessage(true); break;
    case LevelDetails: LayLevelDetails(); break;
    case UnlockBooster: LayBoosterUnlocked(); break;
    case HelpOneBtn: LayHelp(true); break;
    case HelpTwoBtn: LayHelp(false); break;
    case GameInfo: LayGameInfo(); break;
    case DevInfo: LayDevInfo(); break;
    case LegalInfo: LayLegal(); break;
    case EULA: LayLicence(); break;
    case WhatsNew: LayWhatsNew(); break;
    case Facebook: LayFacebook(); break;
    case StarterPack: LayStarterPack(); break;
    case EarnItem: LayEarnItem(); break;
    case EarnTimedOut: LayEarnTimedOut(); break;
    case TutorialMessage: LayTutorialMessage(); break;
    default: break;  // the credits pages and no menu show nothing
  }
}

void PopUpsSF::HideStep(int32_t menu) {
  switch (menu) {
    case CreditsOne: case CreditsTwo: case CreditsThree: case CreditsFour: case CreditsFive: return;
    default: break;
  }
  if (menu < TutorialMessage || menu >= None) return;
  UnlistenAll();
  BlueBGPopUps* blue = blueBGPopUps.get();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  switch (menu) {
    case SettingsMenu: HideSettings(); break;
    case MessageCentre:
      if (blue) blue->SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
      break;
    case OutOfLives:
      if (pink) Write(pink->livesTimerTxt, "");
      break;
    case LevelGate:
      if (pink) Show(pink->glPlayBtn, true);
      break;
    case LevelGateComplete: case EpisodeComplete:
      if (pink) Show(pink->episodeRayAnimgo, false);
      break;
    case LevelDetails:
      if (blue) blue->RemoveBodyRow1Img();
      break;
    case GameInfo:
      if (blue) blue->DestroyUnwantedUI();
      break;
    case HelpOneBtn: case HelpTwoBtn:
      // The layout stays up for the next page or menu; a close, or a hide that shows nothing after
      // it, takes it down, so a help page never outlives the screen.
      if (closeClicked || !hidingForFollowUp_) HideBlueBGPopup();
      closeClicked = false;
      return;
    default: break;
  }
  const bool blueMenu = menu == MessageCentre || (menu >= MessageWinOneBtn && menu <= HelpTwoBtn) ||
                        (menu >= GameInfo && menu <= Facebook) || menu == TutorialMessage;
  if (blueMenu) {
    HideBlueBGPopup();
  } else {
    HidePinkBGPopup();
  }
}
