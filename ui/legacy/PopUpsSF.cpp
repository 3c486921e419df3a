/*
 * Runs the popup panel: it shows one menu at a time on a blue or a pink frame, keeps the texts and
 * numbers for it, and passes presses on to the PopUps component. Other code reaches it through
 * named operations, where the Set calls store details and DisplayMenu opens a menu. To replace an
 * open menu, DisplayMenu calls HideMenu, which comes back to DisplayMenu for the new one, and
 * currentMenu tells both where they stand. inputEnabled and touched decide which presses count,
 * and CustomUpdate drives the countdowns.
 */
#include "ui/legacy/PopUpsSF.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/data/Utils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/system/String.h"
#include "ui/legacy/PopUps.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

using namespace PopUpLayout;

// The position is the menu number: 0 is CurrencyShop, 24 is WhatsNew. With 29 entries None becomes
// 29, one past the last, so currentMenu < None means that a menu is open. An entry inserted in the
// middle would shift the numbers that callers and BackButton use.
const std::array<const char*, 29> PopUpsSF::Menus = {
    "CurrencyShop", "SettingsMenu", "messageCenter", "getMoreLives", "outOfLives", "PurchaseWindow", "levelGate",
    "askItem", "LevelGateComplete", "episodeComplete", "targetPopUp", "messageWindowOneBtn", "messageWindowTwoBtns",
    "levelDetail", "unlockBooster", "helpOneBtn", "helpTwoBtn", "CreditsOne", "CreditsTwo", "CreditsThree", "GameInfo",
    "devInfo", "legalMenu", "EULA", "WhatsNew", "Facebook", "starterpack", "CreditsFour", "CreditsFive"};
const std::array<std::string, 3> PopUpsSF::whatsNewTitles = {"Meet Wobbert!", "Dodididu new outfits!", "Meet Wobbert!"};

// None takes its value from Menus and currentMenu copies None, so None must be declared first in
// the class: members are initialised in declaration order. Either frame may be null, which is why
// later code tests them.
PopUpsSF::PopUpsSF(BlueBGPopUps* bbgpp, PinkBGPopUps* pbgpp)
    : blueBGPopUps(bbgpp), pinkBGPopUps(pbgpp), None(static_cast<int32_t>(Menus.size())), currentMenu(None) {
  LocaliseVocabulary();
  RegisterOperations();
  DisableUnwantedUI();
}

// The buttons can outlive the panel, so its listeners are removed here; a later press would
// otherwise call into a destroyed object.
PopUpsSF::~PopUpsSF() { UnlistenAll(); }

namespace {
// Builds a function with one string parameter per index, so that a named call with many separate
// strings reaches SetText as a single vector. The comma expression in decltype drops the index and
// leaves std::string.
template <size_t... I>
auto TextsOperation(PopUpsSF* panel, std::index_sequence<I...>) {
  return std::function<void(decltype((void)I, std::string())...)>(
      [panel](auto... texts) { panel->SetText(std::vector<std::string>{std::move(texts)...}); });
}
}  // namespace

// Binds each name to a lambda whose parameter list is what the caller has to supply. The lambdas
// capture this, so the panel must stay at one address while operations_ is in use.
void PopUpsSF::RegisterOperations() {
  auto& ops = operations_;
  ops.Add("DisplayMenu", [this](int32_t menu) { DisplayMenu(menu); });
  ops.Add("HideMenuFromCorvane", [this] { HideMenuFromCorvane(); });
  ops.Add("ShowHelpOnly", [this] { ShowHelpOnly(); });
  ops.Add("BackButton", [this] { BackButton(); });
  ops.Add("SetPopupDetails", [this](int32_t type, std::string a, std::string b) { SetPopupDetails(type, a, b); });
  ops.Add("SetIconPanelDetails", [this](int32_t unused, std::string a, std::string b, std::string icon, bool moves) {
    SetIconPanelDetails(unused, a, b, icon, moves);
  });
  ops.Add("SetIAPDetails", [this](std::string icon, std::string title, std::string desc, std::string price, int32_t quantity,
                                  bool moves) { SetIAPDetails(icon, title, desc, price, quantity, moves); });
  ops.Add("SetEpisodeCompleteDetails", [this](int32_t clothing, std::string a, std::string b, std::string c, std::string d) {
    SetEpisodeCompleteDetails(clothing, a, b, c, d);
  });
  ops.Add("SetStarterPackDetails",
          [this](int32_t type, std::string title, std::string s1, std::string s2, std::string c1, std::string c2, std::string p1,
                 std::string p2, std::string left, std::string buy, std::string v1, std::string v2, std::string sv1,
                 std::string sv2, int32_t seconds) {
            // The 14 values fill CurrentUIDetails by position, so their order has to match the
            // struct. The seconds go separately because they feed a countdown.
            SetStarterPackDetails({type, title, s1, s2, c1, c2, p1, p2, left, buy, v1, v2, sv1, sv2}, seconds);
          });
  ops.Add("UpdateStarterPackTimer", [this](int32_t seconds) { UpdateStarterPackTimer(seconds); });
  ops.Add("SetLivesTimerDetails", [this](std::string text, int32_t seconds) { SetLivesTimerDetails(text, seconds); });
  ops.Add("UpdateLifeTimer", [this](int32_t seconds) { UpdateLifeTimer(seconds); });
  ops.Add("SetTimeToNextChallenge", [this](int32_t type, std::string title, std::string desc, int32_t seconds, std::string l1,
                                           std::string l2, std::string l3) {
    SetTimeToNextChallenge(type, title, desc, seconds, l1, l2, l3);
  });
  ops.Add("SetReqNumOfHammers", [this](int32_t current, int32_t required) { SetReqNumOfHammers(current, required); });
  ops.Add("SetCurrencyPanelDetails", [this](int32_t type, int32_t currency) { SetCurrencyPanelDetails(type, currency); });
  ops.Add("ShowUpgradeLivesBtn", [this](bool show) { ShowUpgradeLivesBtn(show); });
  ops.Add("HideDressButton", [this](bool hide) { HideDressButton(hide); });
  ops.Add("HideRestorePurchaseButton", [this](bool hide) { HideRestorePurchaseButton(hide); });
  ops.Add("SetSocialLoginState", [this](bool on) { SetSocialLoginState(on); });
  ops.Add("SetNotificationState", [this](bool on) { SetNotificationState(on); });
  ops.Add("SetWhatsNewDetails", [this](std::vector<std::string> texts, std::vector<int32_t> kinds) {
    SetWhatsNewDetails(texts, kinds);
  });
  ops.Add("SetVariableText", [this](std::string text) { SetVariableText(text); });
  ops.Add("SetNumberOfBerries", [this](int32_t count) { SetNumberOfBerries(count); });
  ops.Add("SetInputEnabled", [this](bool enabled) { SetInputEnabled(enabled); });
  ops.Add("RegisterTouch", [this](int32_t unused) { RegisterTouch(unused); });
  ops.Add("AddStoreEntry", [this](std::string title, std::string cost, std::string desc, int32_t index, int32_t currency) {
    AddStoreEntry(title, cost, desc, index, currency);
  });
  ops.Add("ClearDataProvider", [this] { ClearDataProvider(); });
  ops.Add("RemoveAllShopEntries", [this] { RemoveAllShopEntries(); });
  ops.Add("RefreshDLC", [this] { RefreshDLC(); });
  ops.Add("ShowTutorial", [this](std::vector<std::string> lines, int32_t align, bool veil, bool last, bool noEffects) {
    ShowTutorial(lines, align, veil, last, noEffects);
  });
  ops.Add("AdvanceTutorial", [this] { AdvanceTutorial(); });
  ops.Add("SetText", TextsOperation(this, std::make_index_sequence<86>{}));
  // These three names are accepted and do nothing, so a call by one of them still finds an
  // operation.
  ops.Add("AddMessageEntry", [](std::string, std::string, int32_t, std::string, bool) {});
  ops.Add("RemoveEntry", [](int32_t) {});
  ops.Add("RemoveAllEntries", [] {});
}

// Looked up on each call and not kept, so it is null while there is no facade, and callers must
// test it.
PopUps* PopUpsSF::Component() const {
  ScaleformUI* facade = ScaleformUI::Instance();
  return facade ? facade->popUps() : nullptr;
}

void PopUpsSF::ButtonSound() const {
  if (PopUps* popUps = Component()) popUps->PlayButtonSound(0);
}

// ---- listeners

PopUpsSF::ListenerId PopUpsSF::Listen(Engine::Button* button, std::function<void()> handler) {
  // An id is handed out even for a null button. Nothing is stored under it, so a later Unlisten
  // finds no entry and returns.
  const ListenerId id = ++nextListener_;
  if (!button) return id;
  const auto token = button->onClick.AddListener(std::move(handler));
  // The remover holds a Ref and tests it, because the button may be gone by the time the listener
  // is dropped.
  listeners_.emplace_back(id, [target = Engine::Ref<Engine::Button>(button), token] {
    if (target) target->onClick.RemoveListener(token);
  });
  return id;
}

PopUpsSF::ListenerId PopUpsSF::Listen(Engine::Toggle* toggle, std::function<void(bool)> handler) {
  const ListenerId id = ++nextListener_;
  if (!toggle) return id;
  const auto token = toggle->onValueChanged.AddListener(std::move(handler));
  listeners_.emplace_back(id, [target = Engine::Ref<Engine::Toggle>(toggle), token] {
    if (target) target->onValueChanged.RemoveListener(token);
  });
  return id;
}

void PopUpsSF::Unlisten(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& entry) { return entry.first == id; });
  if (it == listeners_.end()) return;
  // Taken out of the list before it runs, so the list is already in order if removing leads back
  // into Listen or Unlisten.
  auto remove = std::move(it->second);
  listeners_.erase(it);
  remove();
}

void PopUpsSF::UnlistenAll() {
  // The loop walks a local list, so a listener added or dropped while it runs cannot disturb it.
  auto all = std::move(listeners_);
  listeners_.clear();
  for (auto& entry : all) entry.second();
  helpNext_.reset();
  helpBack_.reset();
  whatsNewNext_.reset();
  whatsNewBack_.reset();
}

// ---- show and hide

void PopUpsSF::DisplayMenu(int32_t menuType) {
  touched = false;
  if (menuType == SettingsMenu) helpOnly = false;
  // With a menu already up, this call lays nothing out itself. It hides the old menu and names the
  // new one as follow-up; HideMenu then enters DisplayMenu again with currentMenu at None, and
  // that inner call does the layout.
  if (currentMenu < None) {
    hideFromDisplay = true;
    HideMenu(true, menuType);
    return;
  }
  // A number outside the table becomes None: 99, the None of PopUps::Popup, turns into 29.
  currentMenu = menuType < 0 || menuType > None ? None : menuType;
  LayoutStep(currentMenu);
  // The target popup takes input without the enter sound, and leaves the purchase bar and
  // tmpDisableTween as they are.
  if (currentMenu == TargetPopUp) {
    inputEnabled = true;
  } else if (tmpDisableTween || tutDisableTween) {
    // A page turn skips the enter sound and leaves the purchase bar alone. tmpDisableTween lasts
    // for one menu, while tutDisableTween is left for HideMenu to clear.
    inputEnabled = true;
    tmpDisableTween = false;
  } else {
    if (PopUps* popUps = Component()) popUps->OnMenuEnterScene(0);
    if (pinkBGPopUps) Show(pinkBGPopUps->purchaseBar, showCurrencyPanel);
    // Used up by this opening: SetCurrencyPanelDetails has to be called again before the next menu
    // that wants the bar.
    showCurrencyPanel = false;
    inputEnabled = true;
  }
  hideFromDisplay = false;
}

void PopUpsSF::HideMenu(bool onComplete, int32_t param) {
  if (currentMenu == None) return;
  // Only numbers from TutorialMessage up to the last menu can follow, and only with onComplete
  // set. In every other case the popup screen closes through HideAll.
  const bool followUp = param >= TutorialMessage && param < None;
  ClearDataProvider();
  // Stays off until DisplayMenu has laid out a menu, so the handlers that test it ignore presses
  // in between.
  inputEnabled = false;
  hidingForFollowUp_ = onComplete && followUp;
  HideStep(currentMenu);
  hidingForFollowUp_ = false;
  // Has to be None before Open. DisplayMenu would otherwise see a menu still up and call HideMenu
  // again without end.
  currentMenu = None;
  if (!followUp) Engine::Debug::LogWarning("You forgot to include a menu for the hideMenu() call");
  // Read before Open and HideAll, since both can clear tmpDisableTween and the last test of this
  // method still needs the answer.
  const bool pageChange = tmpDisableTween || tutDisableTween;
  if (!pageChange && pinkBGPopUps) Show(pinkBGPopUps->purchaseBar, false);
  if (onComplete && followUp) {
    Open(param);
  } else {
    HideAll();
  }
  // After a replacement, DisplayMenu has already lowered hideFromDisplay, so the tutorial's quiet
  // entry ends here. If it is still raised, no new menu came up and the setting is kept.
  if (pageChange && !hideFromDisplay) tutDisableTween = false;
}

void PopUpsSF::Open(int32_t menu) {
  if (menu == SettingsMenu) {
    ShowSettingsMenu();
  } else {
    DisplayMenu(menu);
  }
}

void PopUpsSF::ShowSettingsMenu() {
  tmpDisableTween = false;
  helpOnly = false;
  DisplayMenu(SettingsMenu);
}

void PopUpsSF::HideAll() {
  tmpDisableTween = false;
  // CloseMenu makes parent hide the popup screen; the two frames are not touched here.
  if (PopUps* popUps = Component()) popUps->CloseMenu(0);
}

void PopUpsSF::ShowHelpOnly() {
  // While this is set, the back key on the first help page closes the popup and does not go to
  // Settings. Showing Settings clears it.
  helpOnly = true;
  DisplayMenu(HelpOneBtn);
}

void PopUpsSF::DisableUnwantedUI() {
  // The children are switched off along with the frame, so nothing left on inside it appears when
  // the frame is next activated.
  if (blueBGPopUps) {
    blueBGPopUps->gameObject()->SetActive(false);
    UIManager::HideAllChildren(blueBGPopUps->gameObject());
  }
  if (pinkBGPopUps) {
    pinkBGPopUps->gameObject()->SetActive(false);
    UIManager::HideAllChildren(pinkBGPopUps->gameObject());
  }
}

void PopUpsSF::ShowPinkBGPopup() {
  // The other frame goes first, so the two are not up together. The sweeps switch off what the
  // last menu left on, the base is switched on after them so that they cannot hide it, and the
  // height starts from 500 again in case a menu changed it.
  HideBlueBGPopup();
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink) return;
  pink->gameObject()->SetActive(true);
  Show(pink->episodeRayAnimgo, false);
  Show(pink->heartRayAnimgo, false);
  UIManager::HideAllChildren(pink->gameObject());
  UIManager::HideAllChildren(pink->baseBodygo);
  Show(pink->baseSubPopup, false);
  Show(pink->basego, true);
  pink->SetBaseHeight(500.0f);
}

void PopUpsSF::ShowBlueBGPopup() {
  HidePinkBGPopup();
  BlueBGPopUps* blue = blueBGPopUps.get();
  if (!blue) return;
  blue->gameObject()->SetActive(true);
  UIManager::HideAllChildren(blue->gameObject());
  UIManager::HideAllChildren(blue->baseBodyRow1go);
  UIManager::HideAllChildren(blue->baseBodyRow2go);
  Show(blue->basego, true);
}

void PopUpsSF::HideBlueBGPopup() {
  if (blueBGPopUps) blueBGPopUps->gameObject()->SetActive(false);
}
void PopUpsSF::HidePinkBGPopup() {
  if (pinkBGPopUps) pinkBGPopUps->gameObject()->SetActive(false);
}

void PopUpsSF::OnCloseClickedHidePopup(PopupType type) {
  // The close press is used up here: the frame goes once, and further calls do nothing until the
  // next press.
  if (!closeClicked) return;
  closeClicked = false;
  if (type == PopupType::BLUE) {
    HideBlueBGPopup();
  } else {
    HidePinkBGPopup();
  }
}

bool PopUpsSF::TryTouch() {
  // The first caller gets true and later ones false until touched is cleared, as DisplayMenu does
  // for a new menu. A double tap therefore starts its action once.
  if (touched) return false;
  touched = true;
  return true;
}

std::string PopUpsSF::MyEscapeURL(const std::string& text) {
  std::string escaped = System::String::EscapeURL(text);
  std::string out;
  for (char c : escaped) {
    // Writes spaces in the percent form: an escaped "a+b" comes out as "a%20b".
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

// ---- back key

void PopUpsSF::BackButton() {
  if (!inputEnabled) return;
  // The bare numbers are positions in Menus, such as 13 for levelDetail and 24 for WhatsNew. The
  // key does what leaving the menu by button does: later credits and help pages step one page
  // back, the first credits page goes to Settings, and the game and developer information return
  // to the legal menu. A menu without a case ignores the key.
  switch (currentMenu) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 13: case 14: case 24:
    case EarnItem: case EarnTimedOut:
      OnCloseUIButtonClicked();
      break;
    case TargetPopUp: OnScreenMessageClicked(); break;
    case MessageWinOneBtn: OnOKBtnClicked(); break;
    case HelpOneBtn:
      if (helpOnly) {
        OnCloseUIButtonClicked();
      } else {
        OnReturnToSettingsClicked();
      }
      break;
    case HelpTwoBtn: PreviousHelpMenu(); break;
    case CreditsOne: case LegalInfo: OnReturnToSettingsClicked(); break;
    case CreditsTwo: OnPrevCreditButtonClicked(); break;
    case CreditsThree: OnCreditTwoButtonClicked(); break;
    case GameInfo: case DevInfo: OnLegalButtonClicked(); break;
    case CreditsFour: OnCreditThreeButtonClicked(); break;
    case CreditsFive: OnCreditFourButtonClicked(); break;
    default: break;
  }
}

// ---- countdowns

std::string PopUpsSF::CountdownText(float t) {
  // 3725 seconds gives 1, 2 and 5, written 1:02:05, while 65 gives 01:05 because zero hours are
  // left out. Fractions are cut, so the last part of a second already reads 00:00.
  const int64_t hours = static_cast<int64_t>(std::floor(t / 3600.0f));
  const int64_t minutes = static_cast<int64_t>(std::floor(std::fmod(t / 60.0f, 60.0f)));
  const int64_t seconds = static_cast<int64_t>(std::floor(std::fmod(t, 60.0f)));
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return (hours > 0 ? std::to_string(hours) + ":" : "") + two(minutes) + ":" + two(seconds);
}

void PopUpsSF::CustomUpdate(float deltaTime) {
  PinkBGPopUps* pink = pinkBGPopUps.get();
  // The text is written before the frame's time is taken off, so the first frame shows the full
  // value. This countdown stands still while another menu is up.
  if (secondsRemainingLives > 0.0f && currentMenu == OutOfLives) {
    if (pink && pink->livesTimerTxt) pink->livesTimerTxt->text = CountdownText(secondsRemainingLives);
    secondsRemainingLives -= deltaTime;
  }
  // Once the wait is over, this branch runs every frame and under any menu, keeping the buttons
  // usable. A wait that is still running only counts down while the level gate is showing.
  if (secondsRemainingHammer <= 0.0f) {
    if (pink) Show(pink->glRepairBtn, true);
    EnableEarnHammerBtn(true);
    if (pink && pink->glDescplayNowTxt) pink->glDescplayNowTxt->text = playNow;
  } else if (currentMenu == LevelGate) {
    if (pink && pink->glDescplayNowTxt) pink->glDescplayNowTxt->text = CountdownText(secondsRemainingHammer);
    secondsRemainingHammer -= deltaTime;
    EnableEarnHammerBtn(false);
  }
  if (currentMenu == StarterPack) {
    if (secondsRemainingStarter > 0.0f) {
      if (pink && pink->pktimeLeftNumTxt) pink->pktimeLeftNumTxt->text = CountdownText(secondsRemainingStarter);
      secondsRemainingStarter -= deltaTime;
    } else if (PopUps* popUps = Component()) {
      // Acts as if the player had tapped the message, which hides the popup and sets the result to
      // Ok. It goes straight to the component, so inputEnabled does not hold it up.
      popUps->OnScreenMessageClicked(0);
    }
  }
}

void PopUpsSF::EnableEarnHammerBtn(bool enable) {
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || !pink->glPlayBtn) return;
  Engine::Transform* button = pink->glPlayBtn->transform();
  // The children's images are switched off, while the button's own image stays and is only
  // darkened to 0.4 together with its text. Children without an image are skipped.
  for (int i = 0; i < button->childCount(); ++i) {
    if (auto* image = button->GetChild(i)->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(enable);
  }
  pink->glPlayBtn->SetEnabled(enable);
  const Engine::Color tint = enable ? Engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : Engine::Color(0.4f, 0.4f, 0.4f, 1.0f);
  if (auto* image = pink->glPlayBtn->gameObject()->GetComponent<Engine::Image>()) image->color = tint;
  if (pink->glPlayBtnTxt) pink->glPlayBtnTxt->color = tint;
}

// ---- named calls

void PopUpsSF::SetPopupDetails(int32_t, const std::string& main, const std::string& alt) {
  // Only stores the texts; the first argument is unused and no view changes here.
  mainText = main;
  altText = alt;
}

void PopUpsSF::SetIconPanelDetails(int32_t, const std::string& main, const std::string& alt, const std::string& icon, bool moves) {
  mainText = main;
  altText = alt;
  iconType = icon;
  isMoves = moves;
}

void PopUpsSF::SetIAPDetails(const std::string& icon, const std::string& title, const std::string& description,
                             const std::string& price, int32_t quantity, bool moves) {
  iconType = icon;
  mainText = title;
  altText = description;
  priceText = price;
  isMoves = moves;
  // A single item gets no count: 1 gives an empty text, 5 gives "+5".
  quantityText = quantity > 1 ? "+" + std::to_string(quantity) : "";
}

void PopUpsSF::SetEpisodeCompleteDetails(int32_t clothing, const std::string& a, const std::string& b, const std::string& c,
                                         const std::string& d) {
  // Any number above 0 sets the hide flag; 0 or less clears it.
  hideClothingUnlocked = clothing > 0;
  mainText = a;
  altText = b;
  alt2Text = c;
  alt3Text = d;
}

void PopUpsSF::SetStarterPackDetails(const CurrentUIDetails& details, int32_t seconds) {
  currentUIDetails = details;
  secondsRemainingStarter = static_cast<float>(seconds);
}

void PopUpsSF::SetLivesTimerDetails(const std::string& text, int32_t seconds) {
  mainText = text;
  secondsRemainingLives = static_cast<float>(seconds);
}

void PopUpsSF::SetTimeToNextChallenge(int32_t popupType, const std::string& title, const std::string& description,
                                      int32_t seconds, const std::string& level1, const std::string& level2,
                                      const std::string& level3) {
  // Calls for other popup types are dropped, so they cannot overwrite the shared texts or the
  // hammer countdown.
  if (popupType != LevelGate) return;
  mainText = title;
  altText = description;
  hammerLevels = {level1, level2, level3};
  secondsRemainingHammer = static_cast<float>(seconds);
}

void PopUpsSF::SetReqNumOfHammers(int32_t current, int32_t required) {
  currentHammers = current;
  requiredHammer = required;
}

void PopUpsSF::SetCurrencyPanelDetails(int32_t, int32_t currency) {
  showCurrencyPanel = true;
  // Also decides which list PlaceShopEntries takes, so it has to be set before the entries are
  // placed.
  currencyType = currency;
}

void PopUpsSF::SetSocialLoginState(bool loggedIn) {
  // Remembered even while the settings are hidden. When they are showing, the toggle is set
  // without notifying its listeners, because a notification would look like a press and could
  // start another login or logout.
  connectedToFB = loggedIn;
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || !pink->settingsPopup || !pink->settingsPopup->activeInHierarchy()) return;
  if (pink->socialToggle) pink->socialToggle->SetIsOnWithoutNotify(loggedIn);
  if (pink->socialToggleTxt) pink->socialToggleTxt->text = loggedIn ? connect : disconnect;
}

void PopUpsSF::SetNotificationState(bool on) {
  notificationsActive = on;
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || !pink->settingsPopup || !pink->settingsPopup->activeInHierarchy()) return;
  // Set silently for the same reason: a notification could flip the preference again.
  if (pink->notifiToggle) pink->notifiToggle->SetIsOnWithoutNotify(on);
  if (pink->notifiToggleTxt) pink->notifiToggleTxt->text = on ? onText : offText;
}

void PopUpsSF::SetWhatsNewDetails(const std::vector<std::string>& descriptions, const std::vector<int32_t>& dwimbles) {
  whatsNewDescriptions = descriptions;
  whatsNewDwimble = dwimbles;
}

void PopUpsSF::SetNumberOfBerries(int32_t count) {
  if (pinkBGPopUps && pinkBGPopUps->buyStarsNumTxt) pinkBGPopUps->buyStarsNumTxt->text = std::to_string(count);
}

void PopUpsSF::ShowTutorial(const std::vector<std::string>& lines, int32_t, bool, bool buttonForLast, bool noEnterEffects) {
  tutorialStrings = lines;
  showButtonForLastEntry = buttonForLast;
  // With this set, the next menu opens as a page turn. The alignment and veil arguments are not
  // used, and no menu is opened from here.
  tutDisableTween = noEnterEffects;
}

void PopUpsSF::SetText(const std::vector<std::string>& texts) {
  // All or nothing: a list of another length leaves the texts as they were. The 86 here, the size
  // of fields and the index count in RegisterOperations have to change together.
  if (texts.size() != 86) return;
  // The order is the contract with the caller: texts[i] goes to fields[i]. The help pages do not
  // stand in a row: texts[10] fills helpDescriptions[4] and texts[70] fills helpDescriptions[3].
  std::string* const fields[86] = {
      &settingsTitle, &socialLogin, &help, &notifications, &deleteProgress, &connect, &howToPlay,
      &helpDescriptions[0], &helpDescriptions[1], &helpDescriptions[2], &helpDescriptions[4], &disconnect, &onText,
      &offText, &about, &credits, &devTeam, &leadProg, &leadArt, &programmers, &artists, &service, &qaLead,
      &gameDesigner, &qa, &ppaudio, &producer, &exProducer, &vpProDev, &saleMarketing, &vpBusDev, &sales, &marketTeam,
      &special, &vpMarketing, &leadTechArt, &qaManager, &restoreText, &outOfMovesTitle, &endGameTitle,
      &getMoreLivesTitle, &outOfLivesTitle, &levelGateTitle, &itemFriendsTitle, &itemPlayTitle, &congratulationsTitle,
      &livesPackTitle, &boosterUnlockedTitle, &continueGameBtn, &endGameBtn, &askFriendsBtn, &getMoreLivesBtn,
      &buyItemBtn, &earnVantorItemsBtn, &askForHelpBtn, &playBtn, &continueBtn, &full, &inviteFriends, &cancel,
      &acceptAll, &repairNow, &playNow, &clothingUnlocked, &next, &clothingUnlockedBody, &ok, &currencyShopText,
      &starShopText, &back, &helpDescriptions[3], &myMessages, &designer, &noIAP, &assistantProducer, &gameInfoTxt,
      &privacyPolicyTxt, &termsTxt, &devInfoTxt, &companyInfoTxt, &legalSupport, &dressTxt, &whatsNewTxt,
      &upgradeLivesTxt, &earnCurrencyTxt, &updateTeamText};
  std::array<std::string, 5> pages = helpDescriptions;
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string* field = fields[i];
    // Positions 14 and 15 are about and credits, the two texts put into title case.
    std::string value = (i == 14 || i == 15) ? Utils::ToTitleCase(texts[i]) : texts[i];
    // The help pages go into a new array, set once all are read.
    bool page = false;
    for (size_t p = 0; p < 5; ++p) {
      if (field == &helpDescriptions[p]) pages[p] = std::move(value), page = true;
    }
    if (!page) *field = std::move(value);
  }
  helpDescriptions = pages;
}

// ---- shop entries

void PopUpsSF::AddStoreEntry(const std::string& title, const std::string& cost, const std::string& description, int32_t index,
                             int32_t currency) {
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || pink->IAPPrefab.empty()) return;
  Engine::GameObject* entry = Engine::Object::Instantiate(pink->IAPPrefab, pink->transform());
  if (!entry) return;
  // Off-stage until the shop places it.
  entry->SetActive(false);
  auto* view = entry->GetComponent<ItemPanelItemRenderer>();
  if (!view) return;
  view->SetEntryDetails(title, cost, description, index);
  // An entry with another currency joins neither list, so PlaceShopEntries does not show it.
  if (currency == 1) berryDataProvider.emplace_back(view);
  if (currency == 0) coinDataProvider.emplace_back(view);
  // An entry that arrives while the shop is open is placed at once; otherwise it waits, inactive,
  // in its list.
  if (currentMenu == CurrencyShop) PlaceShopEntries();
}

void PopUpsSF::PlaceShopEntries() {
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || !pink->iapShopContainer) return;
  const auto* list = currencyType == 1 ? &berryDataProvider : currencyType == 0 ? &coinDataProvider : nullptr;
  if (!list) return;
  // Placing an entry a second time repeats the same settings, which lets AddStoreEntry run this
  // after each new one. Empty references in the list are skipped.
  for (const auto& view : *list) {
    if (!view) continue;
    view->transform()->SetParent(pink->iapShopContainer->transform(), false);
    view->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    view->gameObject()->SetActive(true);
  }
  // Counts what is really in the container and not the list, so skipped references do not keep the
  // empty notice away.
  Show(pink->iapNoShopTxt, pink->iapShopContainer->transform()->childCount() == 0);
}

void PopUpsSF::ClearDataProvider() {
  PinkBGPopUps* pink = pinkBGPopUps.get();
  if (!pink || !pink->iapShopContainer) return;
  Engine::Transform* container = pink->iapShopContainer->transform();
  // Walks a copy, because SetParent takes the child out of the very list being walked. HideMenu
  // runs this for whichever menu it closes, so placed entries do not outlast an open shop and have
  // to be added again.
  for (Engine::Transform* child : std::vector<Engine::Transform*>(container->children())) {
    // Out of the container at once, so the shop reads empty in this frame already.
    child->SetParent(pink->transform(), false);
    child->gameObject()->SetActive(false);
    Engine::Object::Destroy(child->gameObject());
  }
}

void PopUpsSF::RefreshDLC() {
  // The lists are emptied before the packs are destroyed, so they keep no reference to a destroyed
  // entry.
  coinDataProvider.clear();
  berryDataProvider.clear();
  for (Engine::GameObject* pack : Engine::GameObject::FindGameObjectsWithTag("IAPPack")) Engine::Object::Destroy(pack);
  if (currentMenu == CurrencyShop) ClearDataProvider();
}

// ---- button handlers

void PopUpsSF::OnCloseUIButtonClicked() {
  // Raised before the input test, so it stands even when the press is otherwise ignored.
  closeClicked = true;
  if (!inputEnabled) return;
  PopUps* popUps = Component();
  // Has to come before HideMenu, which resets currentMenu and with it the knowledge that a
  // purchase is being left.
  if (currentMenu == PurchaseWindow && popUps) popUps->ForgetPendingPurchaseID(0);
  // The EULA stays up; there a close press only makes its sound.
  if (currentMenu != EULA) HideMenu(false, 0);
  tmpDisableTween = false;
  if (popUps) popUps->PlayButtonSound(0);
}

void PopUpsSF::OnOKBtnClicked() {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->OnOKBtnClicked(0);
}

void PopUpsSF::OnCancelBtnClicked() {
  if (!inputEnabled) return;
  // The answer is recorded before the menu closes, so result already reads No when the close
  // reaches parent. OnOKBtnClicked records its answer too but does not hide the menu itself.
  if (PopUps* popUps = Component()) popUps->OnCancelBtnClicked(0);
  HideMenu(false, 0);
}

void PopUpsSF::OnScreenMessageClicked() {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->OnScreenMessageClicked(0);
}

void PopUpsSF::OnGetMoreLivesBtnClicked() {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->OnGetMoreLivesBtnClicked(0);
}

void PopUpsSF::OnUpgradeLivesBtnClicked() {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->OnUpgradeLivesBtnClicked(0);
}

void PopUpsSF::OnDressBtnClicked() {
  if (!inputEnabled) return;
  // Hides first, so CloseMenu has already run when the component moves parent to the booster shop.
  HideMenu(false, 0);
  if (PopUps* popUps = Component()) popUps->OnDressBtnClicked(0);
}

void PopUpsSF::OnPlayLevelBtnClicked() {
  // Guarded by touched and not by inputEnabled. Setting touched again after the component returns
  // keeps a second tap out until DisplayMenu clears it.
  if (!TryTouch()) return;
  if (PopUps* popUps = Component()) popUps->OnPlayLevelBtnClicked(0);
  touched = true;  // the component's own touch registration clears it
}

void PopUpsSF::OnHammersCompleteBtnClicked() {
  if (!TryTouch()) return;
  if (PopUps* popUps = Component()) popUps->OnHammersCompleteBtnClicked(0);
  touched = true;  // the component's own touch registration clears it
}

void PopUpsSF::OnLevelGateBuyBtnClicked() {
  if (!TryTouch()) return;
  if (PopUps* popUps = Component()) popUps->OnLevelGateBuyBtnClicked(0);
  touched = true;  // the component's own touch registration clears it
}

void PopUpsSF::OnEarnHammersBtnClicked() {
  if (!TryTouch()) return;
  if (PopUps* popUps = Component()) popUps->OnEarnVantorItemsBtnClicked(0);
  touched = true;  // the component's own touch registration clears it
}

void PopUpsSF::OnNextBtnBtnClicked() {
  // inputEnabled is tested first, so a press that is ignored for that reason does not use up the
  // single touch.
  if (!inputEnabled || !TryTouch()) return;
  HideMenu(false, 0);
  if (PopUps* popUps = Component()) popUps->OnNextBtnClicked(0);
  touched = true;  // the component's own touch registration clears it
}

void PopUpsSF::OnDeviceIDClicked() {
  if (!inputEnabled) return;
  tmpDisableTween = false;
  if (PopUps* popUps = Component()) popUps->CopySupportID(0);
}

void PopUpsSF::DeleteGame() {
  if (!inputEnabled) return;
  if (PopUps* popUps = Component()) popUps->DeleteGame(0);
}

void PopUpsSF::OnReturnToSettingsClicked() {
  if (!inputEnabled) return;
  PopUps* popUps = Component();
  // Has to be read before DisplayMenu changes currentMenu, so that only leaving a help page
  // reports the close.
  if ((currentMenu == HelpOneBtn || currentMenu == HelpTwoBtn) && popUps) popUps->HelpMenuCloseSwrve(0);
  if (popUps) popUps->PlayButtonSound(0);
  tmpDisableTween = false;
  helpOnly = false;
  DisplayMenu(SettingsMenu);
}

void PopUpsSF::OnLegalButtonClicked() {
  if (!inputEnabled) return;
  ButtonSound();
  DisplayMenu(LegalInfo);
}

void PopUpsSF::OnGameInfoBtnClicked() {
  if (!inputEnabled) return;
  ButtonSound();
  DisplayMenu(GameInfo);
}

void PopUpsSF::HelpMenu() {
  if (!inputEnabled) return;
  DisplayMenu(HelpOneBtn);
  ButtonSound();
}

void PopUpsSF::OnHelpOneNextButtonClicked() {
  if (!inputEnabled) return;
  // Marks the change as a page turn. It must be set before DisplayMenu, which reads it and clears
  // it.
  tmpDisableTween = true;
  ButtonSound();
  DisplayMenu(HelpTwoBtn);
}

void PopUpsSF::OnCreditButtonClicked() {
  if (!inputEnabled) return;
  ButtonSound();
  DisplayMenu(CreditsOne);
}

void PopUpsSF::CreditsPage(int32_t menu) {
  if (!inputEnabled) return;
  // The same page turn between credits pages. The first page, opened by OnCreditButtonClicked,
  // does not set this itself.
  tmpDisableTween = true;
  ButtonSound();
  DisplayMenu(menu);
}

void PopUpsSF::OnPrivacyBtnClicked() {
  if (!inputEnabled) return;
  ButtonSound();
  if (PopUps* popUps = Component()) popUps->OnPrivacyBtnClicked(0);
}

void PopUpsSF::OnTermsBtnClicked() {
  if (!inputEnabled) return;
  ButtonSound();
  if (PopUps* popUps = Component()) popUps->OnTermsBtnClicked(0);
}

void PopUpsSF::OnCloseBtnClicked() {
  // Takes both frames down directly and not through HideMenu, so inputEnabled is not tested and
  // currentMenu keeps its value.
  DisableUnwantedUI();
  ButtonSound();
  if (PopUps* popUps = Component()) popUps->CloseMenu(0);
  Engine::Debug::Log(" PressedClose");
}
