/*
 * Holds the texts, counts and flags a menu needs until a lay step copies them into the widgets of
 * the blue or pink layout. Setters such as SetVariableText and ShowUpgradeLivesBtn store into
 * members and touch no widget, so their values have to be in place before the menu is laid out.
 * The pink steps for lives, gates and goals share one order: bring up the background, return if
 * that layout is absent, choose the sub-popup, write the texts, then attach handlers through
 * Listen. Those handlers call back into this same object, so listeners_ and the panel's lifetime
 * belong together.
 */
#pragma once
// The older popup screen: one menu at a time out of a fixed table (the currency shop, settings, the
// out-of-lives and level-gate windows, message windows, help pages, the legal tree, what's new,
// the starter pack offer and others) on the blue and the pink layout. The facade drives it by name
// through the popup screen's component; its buttons report back through that component, which
// plays the sounds and records the results the facade reads. A show while a menu is up first
// hides that menu, so every menu lays itself out on a panel with no listeners left from the last.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/legacy/LevelWindowPanels.h"
#include "ui/legacy/PopUpLayouts.h"
#include "ui/legacy/ScaleformOperations.h"

class PopUps;

class PopUpsSF : public ScaleformPanel {
 public:
  enum class PopupType : int32_t { BLUE = 0, PINK = 1 };

  // The menu table.
  static constexpr int32_t CurrencyShop = 0, SettingsMenu = 1, MessageCentre = 2, GetMoveLives = 3, OutOfLives = 4,
                           PurchaseWindow = 5, LevelGate = 6, AskItem = 7, LevelGateComplete = 8, EpisodeComplete = 9,
                           TargetPopUp = 10, MessageWinOneBtn = 11, MessageWinTwoBtn = 12, LevelDetails = 13,
                           UnlockBooster = 14, HelpOneBtn = 15, HelpTwoBtn = 16, CreditsOne = 17, CreditsTwo = 18,
                           CreditsThree = 19, GameInfo = 20, DevInfo = 21, LegalInfo = 22, EULA = 23, WhatsNew = 24,
                           Facebook = 25, StarterPack = 26, CreditsFour = 27, CreditsFive = 28;
  // Negative on purpose of indexing: these three have no row in Menus, so test for them before
  // using a menu number as an index there.
  static constexpr int32_t EarnItem = -1, EarnTimedOut = -2, TutorialMessage = -3;
  // One entry for each number from CurrencyShop (0) to CreditsFive (28), in that order. A new menu
  // needs a new number, a new entry at the same position and a larger array size.
  static const std::array<const char*, 29> Menus;
  static const std::array<std::string, 3> whatsNewTitles;

  // Carries its amounts and prices as finished strings, so no formatting or arithmetic is possible
  // on them here. A default-constructed value has menuType 0, which is also the number of
  // CurrencyShop, so zero cannot be read as "no menu".
  struct CurrentUIDetails {
    int32_t menuType = 0;
    std::string title, numStars1, numStars2, numCoins1, numCoins2, price1, price2, leftToBuy, buyNow, valueText1,
        valueText2, savingsText1, savingsText2;
  };

  // Either layout may be null. HasLayouts accepts one alone, and the pink lay steps check their
  // pointer before they use it.
  PopUpsSF(BlueBGPopUps* bbgpp, PinkBGPopUps* pbgpp);
  ~PopUpsSF() override;
  // Button handlers capture `this`, so a copy would leave the registered listeners pointing at the
  // first object while owning a duplicate of their removers.
  PopUpsSF(const PopUpsSF&) = delete;
  PopUpsSF& operator=(const PopUpsSF&) = delete;

  std::string PanelClassName() const override { return "PopUpsSF"; }
  // True with just one of the two layouts, so it does not replace the null check on the layout a
  // menu is about to use.
  bool HasLayouts() const { return blueBGPopUps || pinkBGPopUps; }

  // --- named calls
  void DisplayMenu(int32_t menuType);
  // Passes false, meaning no follow-up is given to HideMenu.
  void HideMenuFromCorvane() { HideMenu(false, 0); }
  void ShowHelpOnly();
  void BackButton();
  void SetPopupDetails(int32_t popupType, const std::string& main, const std::string& alt);
  void SetIconPanelDetails(int32_t unused, const std::string& main, const std::string& alt, const std::string& icon, bool moves);
  void SetIAPDetails(const std::string& icon, const std::string& title, const std::string& description, const std::string& price,
                     int32_t quantity, bool moves);
  void SetEpisodeCompleteDetails(int32_t clothing, const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d);
  void SetStarterPackDetails(const CurrentUIDetails& details, int32_t seconds);
  // Replaces the remaining time rather than adding to it. Whole seconds stay exact in a float up
  // to 16,777,216, about 194 days; beyond that they are rounded.
  void UpdateStarterPackTimer(int32_t seconds) { secondsRemainingStarter = static_cast<float>(seconds); }
  void SetLivesTimerDetails(const std::string& text, int32_t seconds);
  // Overwrites the countdown alone. The accompanying text goes through SetLivesTimerDetails, so a
  // resync of the time leaves that text as it is.
  void UpdateLifeTimer(int32_t seconds) { secondsRemainingLives = static_cast<float>(seconds); }
  void SetTimeToNextChallenge(int32_t popupType, const std::string& title, const std::string& description, int32_t seconds,
                              const std::string& level1, const std::string& level2, const std::string& level3);
  void SetReqNumOfHammers(int32_t current, int32_t required);
  void SetCurrencyPanelDetails(int32_t popupType, int32_t currency);
  // Read when the get-more-lives and out-of-lives menus are laid out. In the second it also moves
  // the timer texts, so changing it takes a new layout, not just toggling a button.
  void ShowUpgradeLivesBtn(bool show) { showUpgradeLives = show; }
  // Stores the opposite of its argument: HideDressButton(true) sets showDressDwimbletteBtn to
  // false. As that flag starts false, the button stays hidden until someone calls this with false.
  void HideDressButton(bool hide) { showDressDwimbletteBtn = !hide; }
  void HideRestorePurchaseButton(bool hide) { hideRestoreBtn = hide; }
  void SetSocialLoginState(bool loggedIn);
  void SetNotificationState(bool on);
  void SetWhatsNewDetails(const std::vector<std::string>& descriptions, const std::vector<int32_t>& dwimbles);
  void SetVariableText(const std::string& text) { aboutBody = text; }
  void SetNumberOfBerries(int32_t count);
  void SetInputEnabled(bool enabled) { inputEnabled = enabled; }
  // Clears the touched flag whatever number is passed; the argument is unused.
  void RegisterTouch(int32_t) { touched = false; }
  void AddStoreEntry(const std::string& title, const std::string& cost, const std::string& description, int32_t index,
                     int32_t currency);
  void ClearDataProvider();
  void RemoveAllShopEntries() { ClearDataProvider(); }
  void RefreshDLC();
  void ShowTutorial(const std::vector<std::string>& lines, int32_t align, bool veil, bool buttonForLast, bool noEnterEffects);
  void AdvanceTutorial();
  // The 86 texts in their fixed order.
  void SetText(const std::vector<std::string>& texts);

  // --- direct calls
  void CustomUpdate(float deltaTime);
  // `onComplete` stands for the follow-up callback: only whether one is given matters.
  void HideMenu(bool onComplete, int32_t param);
  void DisableUnwantedUI();
  void ShowBlueBGPopup();
  void ShowPinkBGPopup();
  void HideBlueBGPopup();
  void HidePinkBGPopup();
  void OnCloseClickedHidePopup(PopupType type);
  bool TryTouch();
  static std::string MyEscapeURL(const std::string& text);
  // "1:05:09", "05:09", "00:07".
  static std::string CountdownText(float seconds);
  // LayLevelGate calls this with true once secondsRemainingHammer is zero or less, and with false
  // while time is left.
  void EnableEarnHammerBtn(bool enable);

  // --- openers
  void CurrencyShopMenu() { DisplayMenu(CurrencyShop); }
  void ShowSettingsMenu();
  void Open(int32_t menu);  // the opener of a menu number

  // --- button handlers
  void OnCloseUIButtonClicked();
  void OnOKBtnClicked();
  void OnCancelBtnClicked();
  void OnScreenMessageClicked();
  void OnGetMoreLivesBtnClicked();
  void OnUpgradeLivesBtnClicked();
  void OnDressBtnClicked();
  void OnPlayLevelBtnClicked();
  void OnHammersCompleteBtnClicked();
  void OnLevelGateBuyBtnClicked();
  void OnEarnHammersBtnClicked();
  void OnNextBtnBtnClicked();
  void OnDeviceIDClicked();
  void DeleteGame();
  void OnReturnToSettingsClicked();
  void OnLegalButtonClicked();
  void OnGameInfoBtnClicked();
  void HelpMenu();
  void OnHelpOneNextButtonClicked();
  void OnCreditButtonClicked();
  // Goes to the first credits page from wherever it is pressed, not one page back.
  void OnPrevCreditButtonClicked() { CreditsPage(CreditsOne); }
  void OnCreditTwoButtonClicked() { CreditsPage(CreditsTwo); }
  void OnCreditThreeButtonClicked() { CreditsPage(CreditsThree); }
  void OnCreditFourButtonClicked() { CreditsPage(CreditsFour); }
  void OnCreditFiveButtonClicked() { CreditsPage(CreditsFive); }
  void OnPrivacyBtnClicked();
  void OnTermsBtnClicked();
  void OnCloseBtnClicked();
  void OnDevInfoBtnClicked() {}
  void SocialMenuConnect() {}
  void OnLegalEmailClicked() {}
  void OnChildProtectionEmailClicked() {}
  void OnPhoneNumberClicked() {}
  // settings, help, what's new and tutorial pages
  void DisableNotifications(bool);
  void OnFacebookButtonClicked(bool);
  void InviteFriendsMenu();
  void NextHelpMenu();
  void PreviousHelpMenu();
  void OnNextWhatsNewBtnClicked();
  void OnPrevWhatsNewBtnClicked();
  void OnTutorialNextBtnBtnClicked();

  // --- state
  Engine::Ref<BlueBGPopUps> blueBGPopUps;
  Engine::Ref<PinkBGPopUps> pinkBGPopUps;
  // A const member without an initialiser here, so the constructor must set it and it cannot
  // change afterwards.
  const int32_t None;
  // Declared after None because members are initialised in declaration order, which lets the
  // constructor start it from None. Swapping the two lines would make such an initialiser read
  // None before it has a value.
  int32_t currentMenu;
  bool inputEnabled = true, touched = false, closeClicked = false, helpOnly = false, tmpDisableTween = false,
       tutDisableTween = false, hideFromDisplay = false, showCurrencyPanel = false;
  int32_t currencyType = -1;

  // Shared slots whose meaning depends on the menu. mainText is the title of the level gate and
  // the earn windows but the description in the two lives menus; altText is body text in most pink
  // menus but the icon name in LayTarget. Set them afresh for each menu, or the previous menu's
  // words show up in the wrong place.
  std::string mainText, altText, alt2Text, alt3Text, iconType, priceText, quantityText;
  bool isMoves = false;
  // One text per hammer slot, with slot p at index p - 1. LayLevelGate never reads past the third.
  std::array<std::string, 3> hammerLevels;
  // Slots are compared with currentHammers one by one: with 2 of 3 collected, slots 1 and 2 count
  // as done and slot 3 as open.
  int32_t currentHammers = 0, requiredHammer = 0;
  CurrentUIDetails currentUIDetails;
  // Can be replaced by a list of another length, while whatsNewTitles is fixed at three. An index
  // that is valid here is therefore not automatically valid there.
  std::vector<std::string> whatsNewDescriptions{"New Levels", "New Clothes", "New Booster"};
  std::vector<int32_t> whatsNewDwimble{0, 1, 0};
  int32_t whatsNewIndex = 0;
  std::array<std::string, 5> helpDescriptions{"help", "help", "help", "help", "help"};
  int32_t helpDescIndex = 0;
  std::vector<std::string> tutorialStrings;
  int32_t tutorialStringIndex = 0;
  // The flags have mixed polarity. With these defaults the clothing panel at the episode's end is
  // shown, because its flag says hide, whereas the upgrade-lives and dress buttons are hidden,
  // because theirs say show.
  bool showButtonForLastEntry = true, notificationsActive = true, connectedToFB = false, hideRestoreBtn = false,
       hideClothingUnlocked = false, showUpgradeLives = false, showDressDwimbletteBtn = false;
  // Zero or less means the wait is over. The hammer countdown starts at 0, so the earn button is
  // enabled at the gate until a challenge time has been set.
  float secondsRemainingLives = 0.0f, secondsRemainingHammer = 0.0f, secondsRemainingStarter = 0.0f;
  std::vector<Engine::Ref<ItemPanelItemRenderer>> coinDataProvider, berryDataProvider;

  // The vocabulary.
  std::string settingsTitle, socialLogin, help, notifications, deleteProgress, inviteFriends, connect, disconnect, howToPlay,
      onText, offText, about, credits, aboutBody, restoreText, noIAP, gameInfoTxt, privacyPolicyTxt, termsTxt, devInfoTxt,
      companyInfoTxt, legalSupport, dressTxt, whatsNewTxt, earnCurrencyTxt, updateTeamText;
  std::string devTeam, leadProg, leadArt, programmers, artists, service, qaLead, gameDesigner, qa, ppaudio, producer,
      exProducer, vpProDev, saleMarketing, vpBusDev, vpMarketing, sales, marketTeam, special, leadTechArt, qaManager,
      assistantProducer;
  // These start with English words, unlike the empty strings above, so a menu has something to
  // show before any text is loaded. Some serve twice: getMoreLivesTitle is both a title and a
  // button label, and askForHelpBtn is also the title of LayAskItem. A translation has to fit both
  // places.
  std::string outOfMovesTitle = "OUT OF MOVES!", endGameTitle = "END GAME?", getMoreLivesTitle = "GET MORE LIVES!",
              outOfLivesTitle = "OUT OF LIVES!", levelGateTitle = "LEVEL GATE", itemFriendsTitle = "FIND VANTOR ITEM",
              itemPlayTitle = "FIND VANTOR ITEM", congratulationsTitle = "CONGRATULATIONS", livesPackTitle = "LIVES PACK",
              boosterUnlockedTitle = "BOOSTER UNLOCKED!", continueGameBtn = "CONTINUE GAME", endGameBtn = "END GAME",
              askFriendsBtn = "ASK FRIENDS", getMoreLivesBtn = "GET MORE LIVES", buyItemBtn = "BUY ITEM",
              earnVantorItemsBtn = "EARN VANTOR ITEMS", askForHelpBtn = "ASK FOR HELP", playBtn = "PLAY",
              continueBtn = "CONTINUE", full = "FULL", upgradeLivesTxt = "Upgrade Lives", cancel = "Cancel",
              acceptAll = "Accept All", repairNow = "Repair Now", playNow = "Play Now", clothingUnlocked = "Clothing Unlocked!",
              next = "Next", clothingUnlockedBody = "Check out Dwimblette's shop to see the some new outfits!", ok = "OK",
              currencyShopText = "Currency Shop", starShopText = "Star Shop", back = "Back", myMessages = "My Messages",
              designer = "Designer";

  // The words the panel reads from the text table, by the id it reads each from.
  static const std::vector<std::pair<std::string PopUpsSF::*, const char*>>& VocabularyIds();

  // How many listeners the menus have on their buttons now, for whoever checks the bookkeeping.
  size_t ListenerCount() const { return listeners_.size(); }

 private:
  using ListenerId = int32_t;
  // Returns an id for removing this one listener later. The pink lay steps for lives and gates
  // discard it, so their listeners depend on a bulk removal through UnlistenAll.
  ListenerId Listen(Engine::Button* button, std::function<void()> handler);
  ListenerId Listen(Engine::Toggle* toggle, std::function<void(bool)> handler);
  void Unlisten(ListenerId id);
  void UnlistenAll();
  void RegisterOperations();
  void LocaliseVocabulary();
  PopUps* Component() const;
  void ButtonSound() const;
  void HideAll();
  // Takes a menu number, not a page index. The pages are not consecutive: 17, 18 and 19 are
  // followed by 27 and 28, so adding one to CreditsThree gives GameInfo.
  void CreditsPage(int32_t menu);

  // Layout and hide steps, by concern.
  void LayoutStep(int32_t menu);
  void HideStep(int32_t menu);
  void LayShop();
  void LayPurchaseWindow();
  void LayStarterPack();
  void LaySettings();
  void LayLegal();
  void LayGameInfo();
  void LayDevInfo();
  void LayLicence();
  void LayFacebook();
  void LayMessageCentre();
  void LayMessage(bool twoButtons);
  void LayLevelDetails();
  void LayBoosterUnlocked();
  void LayGetMoreLives();
  void LayOutOfLives();
  void LayLevelGate();
  void LayAskItem();
  void LayGateComplete();
  void LayEpisodeComplete();
  void LayTarget();
  void LayEarnItem();
  void LayEarnTimedOut();
  void LayHelp(bool firstPage);
  void LayWhatsNew();
  void LayTutorialMessage();
  void DisplayHelpInfo(int32_t index);
  void ShowWhatsNewPage(int32_t index);
  void ShowTutorialLine();
  void HideSettings();
  void PlaceShopEntries();

  // The remover is a plain function without arguments, so listeners on buttons and on toggles can
  // sit in one list and be undone the same way.
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;  // id, its remover
  // Counts from 0, which makes 0 a possible id and unusable as a "no listener" mark.
  ListenerId nextListener_ = 0;
  bool hidingForFollowUp_ = false;  // the hide running now shows a menu after it
  // Optional because these ids are kept for individual removal and no integer value is set aside
  // to mean "not registered".
  std::optional<ListenerId> helpNext_, helpBack_, whatsNewNext_, whatsNewBack_;
};
