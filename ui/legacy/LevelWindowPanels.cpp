/*
 * Moves shared groups of widgets between the menus of a window and fills two kinds of list row.
 * The panels' setters mostly go through Borrow, which switches a group on or off, hangs it under
 * the new parent and places it, so a group belongs to whichever menu claimed it last. Pictures are
 * looked up by sprite name. Null elements are skipped throughout, so a template may lack a part.
 */
#include "ui/legacy/LevelWindowPanels.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/hub/GameData.h"
#include "ui/legacy/LevelWindows.h"

namespace LevelWindowRows {
// Names must match exactly, capitals included, and empty list entries are passed over.
SpriteRef FindByName(const SpriteList& list, const std::string& name) {
  for (const SpriteRef& sprite : list) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}
}  // namespace LevelWindowRows

namespace {

using LevelWindowRows::SpriteRef;

void Show(Engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Switches the object the component sits on, with everything below it, and not merely the
// component. A GameObject pointer picks the plain overload above.
template <typename C>
void Show(C* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Shows the group per the flag, hangs it under the parent keeping its local values and places it.
void Borrow(Engine::GameObject* go, Engine::Transform* parent, bool shown, Engine::Vector3 at) {
  if (!go) return;
  go->SetActive(shown);
  go->transform()->SetParent(parent, false);
  // Of the kept local values just the position is replaced; rotation and scale stay as they were.
  go->transform()->SetLocalPosition(at);
}
template <typename C>
void Borrow(C* component, Engine::Transform* parent, bool shown, Engine::Vector3 at) {
  if (component) Borrow(component->gameObject(), parent, shown, at);
}

// Changes the width and keeps the height. An element whose transform is not a RectTransform has no
// size to set and is left alone.
void SetWidth(Engine::Component* element, float width) {
  auto* rect = element ? dynamic_cast<Engine::RectTransform*>(element->transform()) : nullptr;
  if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

// A null sprite is assigned too, so a lookup that finds nothing clears the picture instead of
// leaving the old one.
void Picture(Engine::Image* image, SpriteRef sprite) {
  if (image) image->sprite = std::move(sprite);
}

}  // namespace

// ---- top panel

void LWTopPanel::SetTagetPanelUI(Engine::Transform* parent) { Borrow(targetsPanel, parent, true, {0, 90, 0}); }

// Two targets stand one above the other, 90 apart and shifted 17 to the right; a single one takes
// the middle. With neither shown both are hidden and keep their places.
void LWTopPanel::SetTargetsUI(bool first, bool second) {
  Show(target1, first);
  Show(target2, second);
  if (first && second) {
    if (target1) target1->transform()->SetLocalPosition({17, 10, 0});
    if (target2) target2->transform()->SetLocalPosition({17, -80, 0});
  } else if (first) {
    if (target1) target1->transform()->SetLocalPosition({0, 0, 0});
  } else if (second) {
    if (target2) target2->transform()->SetLocalPosition({0, 0, 0});
  }
}

// Runs through the whole list, so the last match wins: for "Mud" both "rubble" and "MudIcon" fit
// and the later one is returned. Null when nothing fits.
SpriteRef LWTopPanel::GetObjectiveSprite(const std::string& type) const {
  SpriteRef found;
  for (const SpriteRef& sprite : objectiveSprites) {
    if (!sprite) continue;
    if (sprite->name == type + "Icon" || (type == "Mud" && sprite->name == "rubble")) found = sprite;
  }
  return found;
}

SpriteRef LWTopPanel::GetScoreFlowerSprite(const std::string& name) const {
  return LevelWindowRows::FindByName(scoreFlowerSprites, name);
}

// ---- middle panel

void LWMiddlePanel::SetLevelHelpersUI(Engine::Transform* parent, bool shown) { Borrow(levelHelpersGo, parent, shown, {0, 0, 0}); }

// Builds a chain: the score row under the target-missed group, and that under the failed group.
// The inner two are switched on even when shown is false, as the hidden outer group hides them
// anyway. Without a failed group the score row still goes under the target-missed group.
void LWMiddlePanel::SetFailedObjectiveUI(Engine::Transform* parent, bool shown) {
  Borrow(levelFailedGo, parent, shown, {0, 0, 0});
  if (levelFailedGo) Borrow(targetMissedGo, levelFailedGo->transform(), true, {0, 0, 0});
  if (targetMissedGo) Borrow(scoreRowGo, targetMissedGo->transform(), true, {-10, -160, 0});
}

// Takes the score and coin rows along even when shown is false, which pulls them out of the menu
// that had them. So hide this group before another menu claims the rows, not after.
void LWMiddlePanel::SetEndLevelUI(Engine::Transform* parent, bool shown) {
  Borrow(levelEndGo, parent, shown, {0, 0, 0});
  if (!levelEndGo) return;
  Borrow(scoreRowGo, levelEndGo->transform(), true, {-10, -70, 0});
  Borrow(coinRowGo, levelEndGo->transform(), true, {-10, -150, 0});
}

void LWMiddlePanel::SetQuitLevelUI(Engine::Transform* parent, bool shown) { Borrow(levelQuitGo, parent, shown, {0, 0, 0}); }
void LWMiddlePanel::SetScoreRowUI(Engine::Transform* parent, Engine::Vector3 position) { Borrow(scoreRowGo, parent, true, position); }
void LWMiddlePanel::SetCoinRowUI(Engine::Transform* parent, Engine::Vector3 position) { Borrow(coinRowGo, parent, true, position); }
void LWMiddlePanel::SetDwimletteHeadUI(Engine::Transform* parent, bool shown, Engine::Vector3 position) {
  Borrow(dwimbletteHead, parent, shown, position);
}
void LWMiddlePanel::SetMiniDwimletteHeadUI(Engine::Transform* parent, bool shown, Engine::Vector3 position) {
  Borrow(miniDwimbletteHead, parent, shown, position);
}
void LWMiddlePanel::SetTargetMissedUI(Engine::Transform* parent, Engine::Vector3 position) {
  Borrow(targetMissedGo, parent, true, position);
}

void LWMiddlePanel::SetScoreBGFlowerUI(const std::string& word) {
  // A word other than "win" or "lose", such as "draw", gives the pink border with both flowers
  // hidden.
  const bool win = word == "win", lose = word == "lose";
  Picture(scoreBorder, GetScoreBorder(win ? "green" : lose ? "red" : "pink"));
  Show(scoreFlowerPassImg, win);
  Show(scoreFlowerFailImg, lose);
}

void LWMiddlePanel::SetObjectiveTargetUI(int32_t goal, const std::string& word) {
  // Goals 1 to 3 map to entries 0 to 2; any other number, be it 4, 0 or 9, lands on the last
  // entry, so the index stays inside the array.
  Goal& row = goals[goal >= 1 && goal <= 3 ? goal - 1 : 3];
  // Whatever is not "win" counts as failed here; there is no neutral state as with the score
  // flower.
  const bool win = word == "win";
  Show(row.pass, win);
  Show(row.fail, !win);
  Picture(row.bg, GetObjectiveBg(win ? "pass" : "fail"));
}

SpriteRef LWMiddlePanel::GetScoreBorder(const std::string& name) const { return LevelWindowRows::FindByName(scoreBorderImgs, name); }
SpriteRef LWMiddlePanel::GetObjectiveBg(const std::string& name) const { return LevelWindowRows::FindByName(objectiveBgs, name); }
SpriteRef LWMiddlePanel::GetBoosterBg(const std::string& name) const { return LevelWindowRows::FindByName(boosterBgs, name); }
SpriteRef LWMiddlePanel::GetObjectiveSprite(const std::string& name) const {
  return LevelWindowRows::FindByName(tagetObjectiveSprites, name);
}

SpriteRef LWMiddlePanel::GetBoosterSprite(int32_t index) const {
  // The test for negatives comes before the cast, which would turn -1 into a huge index. The -1 of
  // GetBoosterSpriteIndex therefore yields no picture.
  if (index < 0 || static_cast<size_t>(index) >= boosterSprites.size()) return nullptr;
  return boosterSprites[static_cast<size_t>(index)];
}

// Undoes GetBoosterSprite: the position in the list is the booster type, so the order of
// boosterSprites carries meaning.
int32_t LWMiddlePanel::GetBoosterSpriteIndex(const std::string& name) const {
  for (size_t i = 0; i < boosterSprites.size(); ++i) {
    if (boosterSprites[i] && boosterSprites[i]->name == name) return static_cast<int32_t>(i);
  }
  // Answering 0 here would make the press act on the first booster type.
  Engine::Debug::LogWarning("No booster picture named " + name);
  return -1;
}

// ---- button panel

void LWButtonPanel::SetPlayBtnUI(Engine::Transform* parent) { Borrow(playBtn, parent, true, {0, -170, 0}); }
void LWButtonPanel::SetPlayOnBtnUI(Engine::Transform* parent) { Borrow(playOnBtn, parent, true, {0, -320, 0}); }
// Stands 90 below the play-on button, so both can be shown under the same parent.
void LWButtonPanel::SetEndGameBtnUI(Engine::Transform* parent) { Borrow(endGameBtn, parent, true, {0, -410, 0}); }

void LWButtonPanel::SetBaseFooterButtonsUI(Engine::Transform* parent, bool green, bool orange, float greenWidth,
                                           float orangeWidth) {
  // With no button wanted both go back under this panel, hidden and at their present local
  // position, so they no longer hang on the menu that borrowed them.
  if (!green && !orange) {
    Borrow(nextBtn, transform(), false, nextBtn ? nextBtn->transform()->localPosition() : Engine::Vector3{});
    Borrow(replayBtn, transform(), false, replayBtn ? replayBtn->transform()->localPosition() : Engine::Vector3{});
    return;
  }
  SetWidth(nextBtn, greenWidth);
  SetWidth(replayBtn, orangeWidth);
  const bool both = green && orange;
  // Green is the next button, on the right, and orange the replay button, on the left. At widths
  // of 200 they stand at 200 - 90 = 110 and 90 - 200 = -110; a button shown alone is centred at 0.
  Borrow(nextBtn, parent, green, both ? Engine::Vector3{greenWidth - 90, -280, 0} : Engine::Vector3{0, -280, 0});
  Borrow(replayBtn, parent, orange, both ? Engine::Vector3{90 - orangeWidth, -280, 0} : Engine::Vector3{0, -280, 0});
}

// ---- high-score card

void PlayerCardListItem::SetEntryDetails(const std::string& name, int32_t rank, int32_t score, bool canSendLife,
                                         const std::string& /*text*/, const std::string& playerId) {
  if (playerName) playerName->text = name;
  if (playerRank) playerRank->text = std::to_string(rank);
  if (playerScore) playerScore->text = std::to_string(score);
  playerID = playerId;
  // Cards are refilled, so the ordinary look is restored first and a former invite card loses its
  // invite parts.
  SetFBInvite(false);
  // A rank of -1 marks the invite card. Rank 1 is tested before the empty id, so a leader without
  // an id gets "Leader" and not "Me"; any other player keeps the background the card had.
  if (rank == -1) {
    SetCardBG("facebook");
    SetFBInvite(true);
    if (inviteBtn && !inviteAttached_) {
      inviteBtn->onClick.AddListener([this] { DisableButton(); });
      inviteAttached_ = true;
    }
  } else if (rank == 1) {
    SetCardBG("Leader");
  } else if (playerId.empty()) {
    SetCardBG("Me");
  }
  // Has to follow SetFBInvite, which sets the life button's visibility as well; canSendLife has
  // the last word, even on an invite card.
  Show(lifeButton, canSendLife);
  // The token shows that a handler is attached, so refilling attaches no second one. After a press
  // has cleared it, the next refill with canSendLife attaches the handler anew.
  if (canSendLife && lifeButton && !lifeToken_) lifeToken_ = lifeButton->onClick.AddListener([this] { DisableButton(); });
}

void PlayerCardListItem::SetFBInvite(bool on) {
  Show(inviteText, on);
  Show(inviteBtn, on);
  Show(playerName, !on);
  Show(playerRank, !on);
  Show(playerScore, !on);
  Show(lifeButton, !on);
  Show(portrait, !on);
}

// An unknown name leaves the present background in place, and of several sprites with the same
// name the last is taken.
void PlayerCardListItem::SetCardBG(const std::string& name) {
  if (!cardBG) return;
  for (const SpriteRef& sprite : cardBGs) {
    if (sprite && sprite->name == name) cardBG->sprite = sprite;
  }
}

void PlayerCardListItem::DisableButton() {
  // Serves both buttons and decides by the background's name, not by the rank. On an invite card
  // it returns before the handler is removed, so every further press opens the invitation again;
  // without a hub or its LevelWindows component the press does nothing.
  if (cardBG && cardBG->sprite && cardBG->sprite->name == "facebook") {
    GameData* hub = GameData::Instance();
    if (LevelWindows* windows = hub ? hub->gameObject()->GetComponent<LevelWindows>() : nullptr) windows->InviteFriends(0);
    return;
  }
  // For ordinary cards the life handler works once: it takes itself off, and the cleared token
  // lets a refill attach it again.
  if (lifeButton && lifeToken_) lifeButton->onClick.RemoveListener(*lifeToken_);
  lifeToken_.reset();
}

// ---- store entry row

void ItemPanelItemRenderer::SetEntryDetails(const std::string& titleText, const std::string& cost,
                                            const std::string& description, int32_t index) {
  // Rows are refilled, so both variants are hidden first and the index then decides which one
  // comes back.
  Show(currencyIcon, false);
  Show(videoText, false);
  Show(numCurrency, false);
  if (title) title->text = titleText;
  if (costTxt) costTxt->text = cost;
  if (index > 10) {
    if (videoText) videoText->text = description;
    Show(videoText, true);
  } else {
    if (numCurrency) numCurrency->text = description;
    Show(currencyIcon, true);
    Show(numCurrency, true);
  }
  // The default picture by index, such as "iap_8". Rows 11 and 12 replace it further down, so this
  // line must come first.
  Picture(moneyIcon, GetMoneyIcon("iap_" + std::to_string(index)));
  // Up to 5 the row sells stars and from 6 to 10 coins. 11 and 12 are video rows with a star or
  // coin as the large picture, and higher ones keep their own. The text colour is set just for the
  // star rows and otherwise stays as it was.
  if (index <= 5) {
    if (numCurrency) numCurrency->color = LevelWindowRows::kRowTextColour;
    Picture(currencyIcon, GetCurrencyIcon("star"));
  } else if (index <= 10) {
    Picture(currencyIcon, GetCurrencyIcon("coin"));
  } else if (index == 11) {
    Picture(moneyIcon, GetCurrencyIcon("star"));
    if (videoText) videoText->color = LevelWindowRows::kRowTextColour;
  } else if (index == 12) {
    Picture(moneyIcon, GetCurrencyIcon("coin"));
  }
}
