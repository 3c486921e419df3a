/*
 * Registers the screen's named operations and turns them into menu states held in currentMenu.
 * Text, goal, score and booster operations store values or write them straight to the panels, and
 * DisplayMenu then builds the requested menu from what has been stored. AddMenuEventListeners and
 * RemoveMenuEventListeners are the two halves of that state: one moves panel groups into the body
 * areas and hooks up buttons, the other undoes it according to currentMenu. Button handlers check
 * inputEnabled where a press changes something, then forward to the LevelWindows instance. Texts
 * and details therefore need to arrive before the DisplayMenu call that shows them.
 */
#include "ui/legacy/LevelWindowSF.h"

#include <array>
#include <charconv>
#include <functional>
#include <utility>

#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/hub/GameManager.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/LevelWindows.h"
#include "ui/legacy/UIManager.h"

namespace {

using LevelWindowRows::SpriteRef;
using Token = Engine::UnityEvent<>::Token;

// Null is accepted by this and the helpers below, so a template that leaves a part unset loses
// that part and nothing else.
void Show(Engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Takes any component and switches its whole object, not just the component. A GameObject pointer
// still goes to the overload above, since a non-template match is preferred.
template <typename C>
void Show(C* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
// The parent object of a text: the group a count or caption sits in.
void ShowParent(Engine::Component* component, bool shown) {
  if (!component) return;
  if (Engine::Transform* parent = component->transform()->parent()) parent->gameObject()->SetActive(shown);
}
void Write(Engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}
void Picture(Engine::Image* image, SpriteRef sprite) {
  if (image) image->sprite = std::move(sprite);
}
// A missing image or sprite gives an empty name, so callers can compare or look up the result
// without checking for null first.
std::string SpriteName(const Engine::Image* image) { return image && image->sprite ? image->sprite->name : std::string(); }

// The token doubles as the "already attached" mark: a second call with a live token does nothing,
// so showing a menu twice cannot make one press fire twice. The handler from the first call stays
// in place.
void Attach(Engine::Button* button, std::optional<Token>& token, std::function<void()> handler) {
  if (!button || token) return;
  token = button->onClick.AddListener(std::move(handler));
}
// The token is dropped even when the button is null; otherwise a later Attach would take the
// handler as still present and skip it.
void Detach(Engine::Button* button, std::optional<Token>& token) {
  if (button && token) button->onClick.RemoveListener(*token);
  token.reset();
}

LevelWindows* Windows() { return LevelWindows::Instance(); }

// The goal number is cast unchecked, so an unknown one is simply a failed table lookup and yields
// an empty icon name.
std::string ObjectiveIcon(int32_t goalType) {
  Harrowind::TQV::Objectives::Data row;
  const bool found = Harrowind::TQV::DataTable::TryGet<Harrowind::TQV::Objectives::Data>(
      static_cast<::EUIObjectiveTypes>(goalType), row);
  return found ? row.iconName : std::string();
}

template <size_t... I, typename F>
auto StringsOperation(std::index_sequence<I...>, F apply) {
  return std::function<void(decltype((void)I, std::string())...)>(
      [apply](decltype((void)I, std::string())... texts) { apply({std::move(texts)...}); });
}

}  // namespace

void LevelWindowSF::Awake() {
  operations_.Add("DisplayMenu", [this](int32_t menu, int32_t stars, bool social) { DisplayMenu(menu, stars, social); });
  // Just the presence of the callback matters: it is reduced to a bool that tells HideMenu whether
  // to go on to the next menu, and is not invoked here.
  operations_.Add("HideMenu", [this](System::Object callback, int32_t next) { HideMenu(callback.HasValue(), next); });
  // SetText takes a reference to a plain array of exactly 20 strings, so the std::array is moved
  // element by element into one.
  operations_.Add("SetText", StringsOperation(std::make_index_sequence<20>{}, [this](std::array<std::string, 20> texts) {
                    std::string kept[20];
                    for (size_t i = 0; i < 20; ++i) kept[i] = std::move(texts[i]);
                    SetText(kept);
                  }));
  operations_.Add("SetVariableText", [this](std::string number, std::string first, std::string type, std::string second,
                                            std::string points) { SetVariableText(number, first, type, second, points); });
  operations_.Add("SetFailDetails", [this](std::string message, std::string type) { SetFailDetails(message, type); });
  // The flat argument list ends in four groups of goal type, detail text and achieved flag,
  // regrouped here into parallel arrays. The unnamed first and fifth arguments are accepted to
  // keep the positions right and are not used.
  operations_.Add("SetEndGamePanelDetails",
                  [this](bool, std::string endTitle, int32_t points, int32_t oneStar, int32_t, int32_t coins, int32_t t1,
                         std::string d1, bool a1, int32_t t2, std::string d2, bool a2, int32_t t3, std::string d3, bool a3,
                         int32_t t4, std::string d4, bool a4) {
                    const int32_t types[4] = {t1, t2, t3, t4};
                    const std::string details[4] = {d1, d2, d3, d4};
                    const bool achieved[4] = {a1, a2, a3, a4};
                    SetEndGamePanelDetails(endTitle, points, oneStar, coins, types, details, achieved);
                  });
  operations_.Add("SetLevelType", [this](std::string name) { SetLevelType(name); });
  operations_.Add("SetAvailableBoosters",
                  [this](int32_t b1, int32_t q1, bool x1, std::string u1, int32_t b2, int32_t q2, bool x2, std::string u2,
                         int32_t b3, int32_t q3, bool x3, std::string u3) {
                    const BoosterRecord slots[3] = {{b1, q1, x1, u1}, {b2, q2, x2, u2}, {b3, q3, x3, u3}};
                    SetAvailableBoosters(slots);
                  });
  operations_.Add("ShowLoseProgressText", [this](bool show) { ShowLoseProgressText(show); });
  operations_.Add("SetInputEnabled", [this](bool enabled) { SetInputEnabled(enabled); });
  operations_.Add("AddHighScore", [this](std::string name, int32_t rank, int32_t points, bool life, std::string text,
                                         std::string id) { AddHighScore(name, rank, points, life, text, id); });
  operations_.Add("DisplayHighscoreFriendMessage", [this](bool, std::string) { DisplayHighscoreFriendMessage(); });
  operations_.Add("ClearHighScoreList", [this]() { ClearHighScoreList(); });
  operations_.Add("HideFacebookCard", [this]() { HideFacebookCard(); });
  operations_.Add("BackButton", [this]() { BackButton(); });
  // Registered with an empty handler, so the name is known and calling it has no effect.
  operations_.Add("AddSocialHighScoreEntry", []() {});

  // Configured once when the window wakes.
  Show(levelRayAnim, false);
  // Everything starts hidden; AddMenuEventListeners later brings up the groups that the chosen
  // menu needs.
  Show(topPanel, false);
  Show(middlePanel, false);
  Show(buttonPanel, false);
  Show(bottomPanel, false);
  Show(baseScorePanel, false);
  Show(baseCoinsPanel, false);
  if (middlePanel) {
    Show(middlePanel->miniDwimbletteHead, false);
    Show(middlePanel->targetMissedGo, false);
  }
  if (levelInfoBtn) levelInfoBtn->onClick.AddListener([this] { LevelInfo(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { ReturnToMap(); });
  // These two are attached once for the window's lifetime, with no token kept. That is why the
  // KeepPlaying menu neither attaches nor detaches them.
  if (buttonPanel && buttonPanel->playOnBtn) buttonPanel->playOnBtn->onClick.AddListener([this] { ContinueGame(); });
  if (buttonPanel && buttonPanel->endGameBtn) buttonPanel->endGameBtn->onClick.AddListener([this] { EndGame(); });
  if (bottomPanel) Show(bottomPanel->FBLeaderBoardPanel, false);
}

// ---- named operations

void LevelWindowSF::DisplayMenu(int32_t menu, int32_t stars, bool socialLogin) {
  // LevelComplete is not drawn by this window: the request destroys the window's object instead,
  // so it must be handled before any state is changed.
  if (menu == LevelComplete) {
    Engine::Debug::Log("Returning on levelComplete ");
    Engine::Object::Destroy(gameObject());
    return;
  }
  Engine::Debug::Log("Diplay Menu Main" + std::to_string(currentMenu));
  // Stored before the possible hide below, because StartMenu repeats the request using these two
  // members rather than the original arguments.
  numberOfStars = stars;
  isConnectedToFB = socialLogin;
  inputEnabled = true;
  ClearHighScoreList();
  if (currentMenu >= LevelSelect && currentMenu <= KeepPlaying) {
    // The hide hands on to the requested menu, which asks for this display again.
    HideMenu(true, menu);
    return;
  }
  Show(levelInfoBtn, false);
  Show(topPanel, false);
  Show(bottomPanel, false);
  // A number outside the menu range becomes None, for which AddMenuEventListeners shows nothing.
  currentMenu = menu >= LevelSelect && menu <= KeepPlaying ? menu : None;
  AddMenuEventListeners();
  // Booster records that came while the helpers group was inactive are applied now, after
  // AddMenuEventListeners has set up the menu. The flag is cleared first because
  // SetAvailableBoosters sets it again if the group is still inactive; clearing it afterwards
  // would lose those records.
  if (updateAvailableBoosters) {
    updateAvailableBoosters = false;
    const BoosterRecord pending[3] = {pendingBoosters[0], pendingBoosters[1], pendingBoosters[2]};
    SetAvailableBoosters(pending);
  }
  if (LevelWindows* windows = Windows()) windows->OnMenuEnterScene(0);
  if (currentMenu == LevelSelect && topPanel) {
    // All three flowers are reset to buds before the earned ones are drawn, so an earlier, higher
    // count leaves no trace. With stars = 2 the result is flower1, flower2 and a bud; the n <= 3
    // limit keeps larger counts inside the array.
    Engine::Image* flowers[3] = {topPanel->flower1, topPanel->flower2, topPanel->flower3};
    for (Engine::Image* flower : flowers) Picture(flower, topPanel->GetScoreFlowerSprite("bud"));
    for (int32_t n = 1; n <= stars && n <= 3; ++n) {
      Picture(flowers[n - 1], topPanel->GetScoreFlowerSprite("flower" + std::to_string(n)));
    }
    if (LevelWindows* windows = Windows()) windows->OnShowStars(stars);
  }
}

// The order matters. RemoveMenuEventListeners picks its clean-up from currentMenu, so it must run
// before the reset to None. StartMenu must run after the reset, or DisplayMenu would find a menu
// still open and call back here without end. Input stays off until DisplayMenu or SetInputEnabled
// turns it on.
void LevelWindowSF::HideMenu(bool hasCallback, int32_t nextMenu) {
  inputEnabled = false;
  RemoveMenuEventListeners();
  currentMenu = None;
  if (hasCallback) {
    StartMenu(nextMenu);
  } else if (LevelWindows* windows = Windows()) {
    windows->CloseLevelMenu(0);
  }
}

// Second half of a menu change, reached through HideMenu. FailedObjective goes to a popup on this
// path; this window draws that menu itself when DisplayMenu is called with no menu open.
void LevelWindowSF::StartMenu(int32_t menu) {
  switch (menu) {
    case LevelSelect: case FailedQuit: case KeepPlaying:
      DisplayMenu(menu, numberOfStars, isConnectedToFB);
      return;
    case LevelComplete:
      return;
    case FailedObjective: {
      GameManager* app = GameManager::Instance();
      if (app && app->popupManager) app->popupManager->ShowPopup("Harrowind.TQV.LevelTryagainPopup", nullptr, nullptr, false);
      return;
    }
    default:
      // No menu of that number: the screen closes rather than stay up with nothing on it.
      if (LevelWindows* windows = Windows()) windows->CloseLevelMenu(0);
  }
}

// The position in the array decides the use of each text; entries 5, 10, 12, 13 and 14 are
// ignored. Some go straight to a label, the others wait in members until AddMenuEventListeners
// writes them.
void LevelWindowSF::SetText(const std::string (&texts)[20]) {
  levelText = texts[0];
  Write(levelTitleText, levelText);
  // The level select menu later overwrites this label with targetTxt, entry 18.
  if (topPanel) Write(topPanel->targetsTitleTxt, texts[1]);
  helpersTxt = texts[2];
  if (bottomPanel) Write(bottomPanel->leaderBoardTxt, texts[3]);
  playTxt = texts[4];
  levelFailed = texts[6];
  scoreTxt = texts[7];
  replayTxt = texts[8];
  coinsEarnedTxt = texts[9];
  if (bottomPanel) Write(bottomPanel->meTxt, texts[11]);
  if (buttonPanel) {
    Write(buttonPanel->playOnBtnTxt, texts[15]);
    Write(buttonPanel->endGameBtnTxt, texts[16]);
  }
  if (bottomPanel) Write(bottomPanel->fbconnectTxt, texts[17]);
  targetTxt = texts[18];
  loseProgressTxt = texts[19];
}

void LevelWindowSF::SetVariableText(const std::string& number, const std::string& firstText, const std::string& firstType,
                                    const std::string& secondText, const std::string& scoreText) {
  // Must be compared before levelNum is overwritten. A repeat call for the same level leaves the
  // flag false, so ClearHighScoreList then does nothing.
  updateHighScores = number != levelNum;
  levelNum = number;
  Write(levelTitleText, levelText + " " + number);
  // A lone second target moves up into the first place, so targetTwoText being empty reliably
  // means that there is one target row to show.
  if (firstText.empty()) {
    targetOneText = secondText;
    targetTwoText.clear();
  } else {
    targetOneText = firstText;
    targetTwoText = secondText;
  }
  targetOneType = firstType;
  score = scoreText;
}

void LevelWindowSF::SetFailDetails(const std::string& message, const std::string& /*levelType*/) { failMessage = message; }

// Nothing is drawn here. The values wait for ShowScore and SetObjectiveGoalUI, and the goal
// numbers are turned into icon names now, so drawing needs no table lookup. A goal with empty
// details gets no row.
void LevelWindowSF::SetEndGamePanelDetails(const std::string& endTitle, int32_t points, int32_t oneStar, int32_t coinsEarned,
                                           const int32_t (&goalTypes)[4], const std::string (&details)[4],
                                           const bool (&achieved)[4]) {
  title = endTitle;
  pointsTotal = points;
  score1Star = oneStar;
  coinsTxt = std::to_string(coinsEarned);
  for (int i = 0; i < 4; ++i) goals[i] = {ObjectiveIcon(goalTypes[i]), details[i], achieved[i]};
}

// The hover picture is found by suffix: a type named X needs sprites named X and XHover in
// levelTypeSprites. Both are null when no name matches.
void LevelWindowSF::SetLevelType(const std::string& name) {
  if (!levelInfoBtn) return;
  if (auto* image = levelInfoBtn->GetComponent<Engine::Image>()) image->sprite = GetLevelTypeSprite(name);
  levelInfoHoverSprite = GetLevelTypeSprite(name + "Hover");
}

void LevelWindowSF::SetAvailableBoosters(const BoosterRecord (&slots)[3]) {
  if (!middlePanel) return;
  // While the helpers group is missing or inactive the records are parked, and DisplayMenu hands
  // them back here once a menu has been set up. A newer call replaces the parked set as a whole.
  if (!middlePanel->levelHelpersGo || !middlePanel->levelHelpersGo->activeSelf()) {
    for (int i = 0; i < 3; ++i) pendingBoosters[i] = slots[i];
    updateAvailableBoosters = true;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const BoosterRecord& slot = slots[i];
    LWMiddlePanel::BoosterSlot& ui = middlePanel->boosters[i];
    // The first slot's buttons are left as they are; the other two are switched on again here
    // because the third may have been hidden by an earlier call.
    if (i > 0) {
      Show(ui.btn, true);
      Show(ui.infoBtn, true);
    }
    if (i == 2 && slot.type >= 5) {
      Show(ui.btn, false);
      Show(ui.infoBtn, false);
    } else if (slot.disabled) {
      // The count and the unlock text share the slot, so the parent group of one is hidden when
      // the other is shown.
      ShowParent(ui.lvlTxt, true);
      ShowParent(ui.numTxt, false);
      Show(ui.plusImg, false);
      Show(ui.checkImg, false);
      Picture(ui.bg, middlePanel->GetBoosterBg("disabled"));
      Write(ui.lvlTxt, slot.unlocked);
    } else {
      ShowParent(ui.lvlTxt, false);
      // A quantity of 0 gives the "available" background with the plus sign, and 3 gives "active"
      // with the count "3". The background is more than decoration: AddBooster reads the slot's
      // state back from its sprite name.
      const bool owned = slot.quantity >= 1;
      ShowParent(ui.numTxt, owned);
      Show(ui.plusImg, !owned);
      Show(ui.checkImg, false);
      Picture(ui.bg, middlePanel->GetBoosterBg(owned ? "active" : "available"));
      if (owned) Write(ui.numTxt, std::to_string(slot.quantity));
    }
    // The picture also carries the slot's identity, since SlotType derives the booster type from
    // its sprite name. The rectangle is resized to the sprite so that pictures of different sizes
    // are not stretched.
    if (SpriteRef sprite = middlePanel->GetBoosterSprite(slot.type); sprite && ui.img) {
      ui.img->sprite = sprite;
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(ui.img->transform())) {
        rect->SetSizeDelta({sprite->rect.width, sprite->rect.height});
      }
    }
  }
}

// Adds one card beneath the scrolling list. Without the list or a card template the entry is
// silently dropped.
void LevelWindowSF::AddHighScore(const std::string& name, int32_t rank, int32_t points, bool canSendLife,
                                 const std::string& text, const std::string& playerId) {
  if (!bottomPanel || !bottomPanel->scrollingList || playerCardPrefab.empty()) return;
  Engine::GameObject* made = Engine::Object::Instantiate(playerCardPrefab, bottomPanel->scrollingList->transform());
  auto* card = made ? made->GetComponent<PlayerCardListItem>() : nullptr;
  if (card) card->SetEntryDetails(name, rank, points, canSendLife, text, playerId);
}

// Adds at most one invite card; the flag holds until ClearHighScoreList resets it.
void LevelWindowSF::DisplayHighscoreFriendMessage() {
  if (addedInviteCard) return;
  AddHighScore("", -1, -1, true, "", "");
  addedInviteCard = true;
}

// Acts only while updateHighScores is set, which happens on a change of level number or when level
// select opens.
void LevelWindowSF::ClearHighScoreList() {
  if (!updateHighScores) return;
  HideFacebookCard();
  addedInviteCard = false;
}

void LevelWindowSF::HideFacebookCard() {
  if (bottomPanel) Show(bottomPanel->FBLeaderBoardPanel, false);
}

void LevelWindowSF::BackButton() {
  if (!inputEnabled) return;
  LevelWindows* windows = Windows();
  switch (currentMenu) {
    case LevelSelect: case FailedObjective: case FailedQuit:
      if (windows) windows->ReturnToMap(0);
      HideMenu(false, 0);
      return;
    case KeepPlaying:
      // The back key continues the game here only when the lose-progress text is enabled;
      // otherwise it is ignored.
      if (!showLoseProgTxt) return;
      HideMenu(false, 0);
      // Fetched again because HideMenu has called into LevelWindows in between, so the pointer
      // taken at the top may no longer be the current instance.
      if ((windows = Windows())) windows->OnContinueGameBtnClicked(0);
      return;
    default:
      return;
  }
}

// ---- buttons

void LevelWindowSF::ReturnToMap() {
  if (!inputEnabled) return;
  if (LevelWindows* windows = Windows()) windows->ReturnToMap(0);
  // Hiding also turns input off, so a second quick press is stopped by the check above.
  HideMenu(false, 0);
}

// Forwards the press without hiding the menu itself, as do ReplayLevel, PlayNextLevel and EndGame.
void LevelWindowSF::PlayLevel() {
  if (!inputEnabled) return;
  if (LevelWindows* windows = Windows()) windows->PlayLevel(0);
}

void LevelWindowSF::ReplayLevel() {
  if (!inputEnabled) return;
  if (LevelWindows* windows = Windows()) windows->ReplayLevel(0);
}

// Differs from ReplayLevel in also hiding the menu after the call.
void LevelWindowSF::RepalyLevel() {
  if (!inputEnabled) return;
  if (LevelWindows* windows = Windows()) windows->ReplayLevel(0);
  HideMenu(false, 0);
}

void LevelWindowSF::PlayNextLevel() {
  if (!inputEnabled) return;
  if (LevelWindows* windows = Windows()) windows->PlayNextLevel(0);
}

void LevelWindowSF::ContinueGame() {
  if (!inputEnabled) return;
  // The hide comes first here, and the instance is looked up after it, so the continue call goes
  // to whichever one is current by then.
  HideMenu(false, 0);
  if (LevelWindows* windows = Windows()) windows->OnContinueGameBtnClicked(0);
}

void LevelWindowSF::EndGame() {
  if (!inputEnabled) return;
  if (LevelWindows* windows = Windows()) windows->OnEndGameBtnClicked(0);
}

// Works back from the picture that SetAvailableBoosters placed. The slot must be 0 to 2, as it
// indexes the array unchecked.
int32_t LevelWindowSF::SlotType(int32_t slot) const {
  if (!middlePanel) return -1;
  return middlePanel->GetBoosterSpriteIndex(SpriteName(middlePanel->boosters[slot].img));
}

// The background's sprite name serves as the slot's state: "available" leads to buying or the
// locked notice, "disabled" to the locked notice, and "active" and "selected" swap with each
// press.
void LevelWindowSF::AddBooster(int32_t slot) {
  if (!inputEnabled || !middlePanel) return;
  const int32_t type = SlotType(slot);
  // A picture that names no booster stands for none: the press must not buy or pick the first.
  if (type < 0) return;
  LWMiddlePanel::BoosterSlot& ui = middlePanel->boosters[slot];
  const std::string background = SpriteName(ui.bg);
  if (background == "available") {
    // The plus sign separates a booster that can be bought from one that cannot: with it hidden,
    // the press is reported as locked.
    if (ui.plusImg && ui.plusImg->activeSelf()) {
      if (LevelWindows* windows = Windows()) windows->BuyBooster(type);
      HideMenu(false, 0);
    } else if (LevelWindows* windows = Windows()) {
      windows->LockedBooster(type);
    }
    return;
  }
  if (background == "disabled") {
    if (LevelWindows* windows = Windows()) windows->LockedBooster(type);
    return;
  }
  // Any state left over counts as selected, so the press deselects it. Selecting swaps the count
  // for the check mark, deselecting swaps them back, and LevelWindows is told in both cases.
  const bool select = background == "active";
  Picture(ui.bg, middlePanel->GetBoosterBg(select ? "selected" : "active"));
  Show(ui.checkImg, select);
  ShowParent(ui.numTxt, !select);
  if (LevelWindows* windows = Windows()) windows->AddBooster(slot, type);
}

// Does not look at inputEnabled, unlike AddBooster, so booster information can be opened while
// input is off.
void LevelWindowSF::GetBoostInfo(int32_t slot) {
  const int32_t type = SlotType(slot);
  if (type < 0) return;
  if (LevelWindows* windows = Windows()) windows->GetBoosterInfo(type);
}

// Goes through the whole list, so with duplicate names the last one wins; no match returns null.
SpriteRef LevelWindowSF::GetLevelTypeSprite(const std::string& name) const {
  SpriteRef found;
  for (const SpriteRef& sprite : levelTypeSprites) {
    if (sprite && sprite->name == name) found = sprite;
  }
  return found;
}

// ---- showing and hiding

void LevelWindowSF::HideLevelWindow() {
  UIManager::HideAllChildren(gameObject());
  UIManager::HideAllChildren(header);
  UIManager::HideAllChildren(body1);
  UIManager::HideAllChildren(body2);
  UIManager::HideAllChildren(footer);
  gameObject()->SetActive(false);
  Show(levelRayAnim, false);
}

// Shifts the base by screen shape, using the whole part of height / width. 1024 x 768 gives 1.33,
// so 1 * 10 = 10; 1920 x 1080 gives 1.78, so 1 * -100 = -100; a ratio of 2.1 gives -200. A wide
// screen, with a ratio under 1, gives 0, as does a missing camera. The width check prevents a
// division by zero.
void LevelWindowSF::ShowLevelWindow() {
  float offset = 0.0f;
  if (Engine::GameObject* tagged = Engine::GameObject::FindWithTag("MainCamera")) {
    if (const auto* camera = tagged->GetComponent<Engine::Camera>(); camera && camera->pixelWidth() > 0) {
      const double ratio = static_cast<double>(camera->pixelHeight()) / static_cast<double>(camera->pixelWidth());
      const auto n = static_cast<int32_t>(ratio);
      offset = static_cast<float>(ratio <= 1.5 ? n * 10 : n * -100);
    }
  }
  if (baseGo) baseGo->transform()->SetLocalPosition({0.0f, offset, 0.0f});
  gameObject()->SetActive(true);
  // HideLevelWindow switches off whole sets of children, so activating the window alone might
  // leave the header's parent hidden.
  if (header && header->transform()->parent()) header->transform()->parent()->gameObject()->SetActive(true);
}

void LevelWindowSF::SetHeaderUI(bool levelType, bool close, bool titleShown) {
  Show(levelInfoBtn, levelType);
  Show(closeBtn, close);
  Show(levelTitleText, titleShown);
}

// Builds the menu named by currentMenu, which must be set beforehand. If the top, middle or button
// panel is missing nothing is shown at all. Every Attach made here needs its Detach under the same
// menu in RemoveMenuEventListeners.
void LevelWindowSF::AddMenuEventListeners() {
  LWTopPanel* top = topPanel;
  LWMiddlePanel* middle = middlePanel;
  LWButtonPanel* buttons = buttonPanel;
  if (!top || !middle || !buttons) return;
  switch (currentMenu) {
    case LevelSelect: {
      ShowLevelWindow();
      SetHeaderUI(true, true, true);
      top->SetTagetPanelUI(Body(body1));
      middle->SetLevelHelpersUI(Body(body2), true);
      buttons->SetPlayBtnUI(Body(body2));
      Write(top->targetsTitleTxt, targetTxt);
      Attach(buttons->playBtn, playToken_, [this] { PlayLevel(); });
      Write(top->target1Txt, targetOneText);
      Picture(top->target1Img, top->GetObjectiveSprite(targetOneType));
      // With a single target the second label keeps its old text, and SetTargetsUI is told not to
      // show a second one.
      if (!targetTwoText.empty()) Write(top->target2Txt, targetTwoText);
      top->SetTargetsUI(true, !targetTwoText.empty());
      Write(middle->helpersTxt, helpersTxt);
      Write(buttons->playBtnTxt, playTxt);
      for (int32_t i = 0; i < 3; ++i) {
        Attach(middle->boosters[i].btn, boosterTokens_[i], [this, i] { AddBooster(i); });
        Attach(middle->boosters[i].infoBtn, infoTokens_[i], [this, i] { GetBoostInfo(i); });
      }
      // Forces the clear below to take effect even when the level number has not changed.
      updateHighScores = true;
      ClearHighScoreList();
      return;
    }
    case FailedObjective:
    case FailedQuit: {
      ShowLevelWindow();
      SetHeaderUI(false, true, true);
      // Both failure menus share the replay button and the title and message texts, but use
      // different labels in the middle panel. The objective menu shows points against the one-star
      // score plus the goal rows; the quit menu shows the score text from SetVariableText.
      const bool objective = currentMenu == FailedObjective;
      if (objective) {
        middle->SetFailedObjectiveUI(Body(body1), true);
      } else {
        middle->SetQuitLevelUI(Body(body1), true);
      }
      buttons->SetBaseFooterButtonsUI(Body(body1), false, true, 200, 200);
      Attach(buttons->replayBtn, replayToken_, [this] { ReplayLevel(); });
      Write(buttons->replayBtnTxt, replayTxt);
      Write(objective ? middle->failedTitleTxt : middle->quitTitleTxt, levelFailed);
      Write(objective ? middle->failedDescTxt : middle->levelQuitTxt, failMessage);
      Write(middle->scoreTxt, scoreTxt);
      if (objective) {
        ShowScore();
        SetObjectiveGoalUI(true, middle->levelFailedGo ? middle->levelFailedGo->transform() : nullptr);
      } else {
        Write(middle->scoreNumTxt, score);
      }
      return;
    }
    case KeepPlaying: {
      ShowLevelWindow();
      SetHeaderUI(false, false, false);
      middle->SetEndLevelUI(Body(body1), true);
      buttons->SetPlayOnBtnUI(Body(body1));
      buttons->SetEndGameBtnUI(Body(body1));
      Write(middle->endTitleTxt, title);
      Write(middle->scoreTxt, scoreTxt);
      Write(middle->coinsEarnedTxt, coinsEarnedTxt);
      Show(middle->loseProgressTxt, showLoseProgTxt);
      Write(middle->loseProgressTxt, loseProgressTxt);
      ShowScore();
      SetObjectiveGoalUI(true, middle->levelEndGo ? middle->levelEndGo->transform() : nullptr);
      // The number is parsed just to decide on the sign: "25" is shown as "+25" and "0" stays "0".
      // If parsing fails, coins keeps its 0 and the text is shown unchanged.
      int32_t coins = 0;
      std::from_chars(coinsTxt.data(), coinsTxt.data() + coinsTxt.size(), coins);
      Write(middle->numCoinsTxt, coins >= 1 ? "+" + coinsTxt : coinsTxt);
      return;
    }
    default:
      return;
  }
}

// Undoes the current menu's setup, so it has to run while currentMenu still names that menu.
void LevelWindowSF::RemoveMenuEventListeners() {
  switch (currentMenu) {
    case LevelSelect:
      HideLevelWindow();
      if (middlePanel && middlePanel->levelHelpersGo) {
        // Level select moved this group into a body area; it goes back to its own panel, keeping
        // its local placement. Being inactive again, it makes SetAvailableBoosters park new
        // records until the next display.
        middlePanel->levelHelpersGo->transform()->SetParent(middlePanel->transform(), false);
        middlePanel->levelHelpersGo->SetActive(false);
      }
      if (buttonPanel) Detach(buttonPanel->playBtn, playToken_);
      for (int i = 0; i < 3; ++i) {
        // A missing panel is passed as a null button so that the token is still cleared.
        Detach(middlePanel ? middlePanel->boosters[i].btn : nullptr, boosterTokens_[i]);
        Detach(middlePanel ? middlePanel->boosters[i].infoBtn : nullptr, infoTokens_[i]);
      }
      return;
    case FailedObjective:
    case FailedQuit:
      HideLevelWindow();
      if (buttonPanel) Detach(buttonPanel->replayBtn, replayToken_);
      return;
    case KeepPlaying:
      HideLevelWindow();
      return;
    default:
      return;
  }
}

// Reaching the one-star score exactly counts as a win. For example, 800 points against 1000 shows
// "800/1000" on the "lose" background.
void LevelWindowSF::ShowScore() {
  if (!middlePanel) return;
  middlePanel->SetScoreBGFlowerUI(pointsTotal < score1Star ? "lose" : "win");
  Write(middlePanel->scoreNumTxt, std::to_string(pointsTotal) + "/" + std::to_string(score1Star));
}

// Draws the goals stored by SetEndGamePanelDetails and then places the heads. The big head appears
// only if the caller allows it and no goal row is shown; in every other case the small one takes
// its place.
void LevelWindowSF::SetObjectiveGoalUI(bool showBigHead, Engine::Transform* parent) {
  LWMiddlePanel* middle = middlePanel;
  if (!middle) return;
  bool anyShown = false;
  for (int32_t i = 0; i < 4; ++i) {
    LWMiddlePanel::Goal& row = middle->goals[i];
    if (goals[i].details.empty()) {
      Show(row.bg, false);
      continue;
    }
    anyShown = true;
    Show(row.bg, true);
    Picture(row.type, middle->GetObjectiveSprite(goals[i].type));
    Write(row.numText, goals[i].details);
    // Rows are passed to the panel counted from 1, while the arrays here start at 0.
    middle->SetObjectiveTargetUI(i + 1, goals[i].achieved ? "win" : "lose");
  }
  const bool big = showBigHead && !anyShown;
  // The same three parts are moved under whichever group is on screen, with offsets that differ
  // between the two menus. For any other menu they are left untouched.
  if (currentMenu == KeepPlaying) {
    middle->SetDwimletteHeadUI(parent, big, {0, 80, 0});
    middle->SetMiniDwimletteHeadUI(parent, !big, {-280, 210, 0});
    middle->SetTargetMissedUI(parent, {0, 80, 0});
  } else if (currentMenu == FailedObjective) {
    middle->SetDwimletteHeadUI(parent, big, {0, -10, 0});
    middle->SetMiniDwimletteHeadUI(parent, !big, {-280, 190, 0});
    middle->SetTargetMissedUI(parent, {0, 0, 0});
  }
}
