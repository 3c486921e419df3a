/*
 * Components that hold plain pointers to the parts of the level window and its rows, along with
 * the sprite lists they choose from. The code that builds a template fills the public fields; none
 * of these classes creates or deletes the parts. A panel keeps its pointer while a group hangs
 * under another menu, which is how it can claim the group again later. The high-score card alone
 * keeps private state, to track the click handlers it has attached.
 */
#pragma once
// The groups the older level window borrows for its menus (targets and star flowers; score, coin,
// failed, end and quit groups, goals, boosters and heads; footer buttons; the social leaderboard)
// and two list rows: a high-score card and a store entry row. A menu moves a group under one of
// the window's body areas, places it and shows it; pictures are picked from the templates' sprite
// lists by name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace LevelWindowRows {
using SpriteRef = std::shared_ptr<const Engine::Sprite>;
using SpriteList = std::vector<SpriteRef>;
// The first sprite of the list with that name, or none.
SpriteRef FindByName(const SpriteList& list, const std::string& name);
// The dark blue of store-row and caption texts (47, 78, 96 on the 0-to-255 scale).
inline const Engine::Color kRowTextColour{47.0f / 255.0f, 78.0f / 255.0f, 96.0f / 255.0f, 1.0f};
}  // namespace LevelWindowRows

// Moves and arranges the targets and looks up their pictures. Choosing texts and assigning the
// pictures to target1Img, target2Img and the flowers is left to the caller.
class LWTopPanel : public Engine::MonoBehaviour {
 public:
  Engine::GameObject* targetsPanel = nullptr;
  Engine::GameObject* target1 = nullptr;
  Engine::Text* target1Txt = nullptr;
  Engine::Image* target1Img = nullptr;
  Engine::GameObject* target2 = nullptr;
  Engine::Text* target2Txt = nullptr;
  Engine::Image* target2Img = nullptr;
  Engine::Text* targetsTitleTxt = nullptr;
  Engine::Image* flower1 = nullptr;
  Engine::Image* flower2 = nullptr;
  Engine::Image* flower3 = nullptr;
  // Named after the objective type with "Icon" added, as in "ScoreAttackIcon"; mud may also go by
  // "rubble".
  LevelWindowRows::SpriteList objectiveSprites;
  LevelWindowRows::SpriteList scoreFlowerSprites;

  void SetTagetPanelUI(Engine::Transform* parent);
  // Expects the panel to be placed by SetTagetPanelUI, as it arranges the two targets and does not
  // show targetsPanel.
  void SetTargetsUI(bool first, bool second);
  LevelWindowRows::SpriteRef GetObjectiveSprite(const std::string& type) const;
  LevelWindowRows::SpriteRef GetScoreFlowerSprite(const std::string& name) const;
};

// Some of its groups nest in one another: the score row is shared by the failed and end menus and
// the coin row belongs to the end menu, so a setter may move more than the group it is named for.
// Call the setter of the menu to be shown last.
class LWMiddlePanel : public Engine::MonoBehaviour {
 public:
  // One goal's row. SetObjectiveTargetUI shows either pass or fail and gives bg the matching
  // picture; type and numText are for the caller to fill.
  struct Goal {
    Engine::Image* type = nullptr;
    Engine::Text* numText = nullptr;
    Engine::GameObject* pass = nullptr;
    Engine::GameObject* fail = nullptr;
    Engine::Image* bg = nullptr;
  };
  // No method of this class reads or changes a slot; whoever holds the panel sets pictures,
  // numbers and marks.
  struct BoosterSlot {
    Engine::Button* btn = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Image* img = nullptr;
    Engine::Text* lvlTxt = nullptr;
    Engine::Text* numTxt = nullptr;
    Engine::GameObject* checkImg = nullptr;
    Engine::GameObject* plusImg = nullptr;
    Engine::Button* infoBtn = nullptr;
  };

  // There is a single score row for all menus, so showing it in one takes it out of another.
  Engine::GameObject* scoreRowGo = nullptr;
  Engine::Image* scoreBorder = nullptr;
  Engine::Text* scoreTxt = nullptr;
  Engine::Text* scoreNumTxt = nullptr;
  Engine::GameObject* scoreFlowerPassImg = nullptr;
  Engine::GameObject* scoreFlowerFailImg = nullptr;
  Engine::GameObject* coinRowGo = nullptr;
  Engine::Image* coinIcon = nullptr;
  Engine::Text* coinsEarnedTxt = nullptr;
  Engine::Text* numCoinsTxt = nullptr;
  Engine::GameObject* levelFailedGo = nullptr;
  Engine::Text* failedTitleTxt = nullptr;
  Engine::Text* failedDescTxt = nullptr;
  Engine::GameObject* levelEndGo = nullptr;
  Engine::GameObject* dwimbletteHead = nullptr;
  Engine::Text* endTitleTxt = nullptr;
  Engine::Text* loseProgressTxt = nullptr;
  Engine::GameObject* levelQuitGo = nullptr;
  Engine::Text* quitTitleTxt = nullptr;
  Engine::Text* levelQuitTxt = nullptr;
  // Holds the score row in the failed menu, and can be borrowed alone through SetTargetMissedUI.
  Engine::GameObject* targetMissedGo = nullptr;
  Goal goals[4];  // goals 1 to 4
  Engine::GameObject* levelHelpersGo = nullptr;
  Engine::Text* helpersTxt = nullptr;
  BoosterSlot boosters[3];  // slots 1 to 3
  Engine::GameObject* miniDwimbletteHead = nullptr;
  // The borders are looked up as "green", "red" and "pink", the goal backgrounds as "pass" and
  // "fail". In boosterSprites the position counts as well, since it is the booster type.
  LevelWindowRows::SpriteList scoreBorderImgs, objectiveBgs, boosterBgs, boosterSprites, tagetObjectiveSprites;

  void SetLevelHelpersUI(Engine::Transform* parent, bool shown);
  void SetFailedObjectiveUI(Engine::Transform* parent, bool shown);
  void SetEndLevelUI(Engine::Transform* parent, bool shown);
  void SetQuitLevelUI(Engine::Transform* parent, bool shown);
  void SetScoreRowUI(Engine::Transform* parent, Engine::Vector3 position);
  void SetCoinRowUI(Engine::Transform* parent, Engine::Vector3 position);
  void SetDwimletteHeadUI(Engine::Transform* parent, bool shown, Engine::Vector3 position);
  void SetMiniDwimletteHeadUI(Engine::Transform* parent, bool shown, Engine::Vector3 position);
  void SetTargetMissedUI(Engine::Transform* parent, Engine::Vector3 position);
  void SetScoreBGFlowerUI(const std::string& word);
  // The goal counts from 1, unlike the array it picks from.
  void SetObjectiveTargetUI(int32_t goal, const std::string& word);

  LevelWindowRows::SpriteRef GetScoreBorder(const std::string& name) const;
  LevelWindowRows::SpriteRef GetObjectiveBg(const std::string& name) const;
  LevelWindowRows::SpriteRef GetBoosterBg(const std::string& name) const;
  LevelWindowRows::SpriteRef GetObjectiveSprite(const std::string& name) const;
  // Null for an index outside the list, so check before using the sprite.
  LevelWindowRows::SpriteRef GetBoosterSprite(int32_t index) const;
  // The booster type a picture stands for; -1 when no booster picture bears the name.
  int32_t GetBoosterSpriteIndex(const std::string& name) const;
};

// Its own transform is the resting place for the footer buttons: SetBaseFooterButtonsUI brings
// them back here when neither is wanted.
class LWButtonPanel : public Engine::MonoBehaviour {
 public:
  Engine::Button* replayBtn = nullptr;
  Engine::Text* replayBtnTxt = nullptr;
  Engine::Button* nextBtn = nullptr;
  Engine::Text* nextBtnTxt = nullptr;
  Engine::Button* playBtn = nullptr;
  Engine::Text* playBtnTxt = nullptr;
  Engine::Button* playOnBtn = nullptr;
  Engine::Text* playOnBtnTxt = nullptr;
  Engine::Button* endGameBtn = nullptr;
  Engine::Text* endGameBtnTxt = nullptr;

  void SetPlayBtnUI(Engine::Transform* parent);
  void SetPlayOnBtnUI(Engine::Transform* parent);
  void SetEndGameBtnUI(Engine::Transform* parent);
  // Green and greenWidth concern nextBtn, orange and orangeWidth replayBtn. The widths are ignored
  // when both flags are false.
  void SetBaseFooterButtonsUI(Engine::Transform* parent, bool green, bool orange, float greenWidth, float orangeWidth);
};

// A plain holder of pointers without behaviour of its own.
class LWBottomPanel : public Engine::MonoBehaviour {
 public:
  Engine::GameObject* FBLeaderBoardPanel = nullptr;
  Engine::Text* leaderBoardTxt = nullptr;
  Engine::Text* meTxt = nullptr;
  Engine::Text* fbconnectTxt = nullptr;
  Engine::GameObject* scrollingList = nullptr;
};

// One card serves as a player's entry or as an invitation, chosen anew by each SetEntryDetails, so
// it can be refilled. What a press does hangs on the background in use at that moment.
class PlayerCardListItem : public Engine::MonoBehaviour {
 public:
  Engine::Text* inviteText = nullptr;
  Engine::Button* inviteBtn = nullptr;
  Engine::Text* playerRank = nullptr;
  Engine::Text* playerName = nullptr;
  Engine::GameObject* portrait = nullptr;
  Engine::Text* playerScore = nullptr;
  Engine::Button* lifeButton = nullptr;
  // More than decoration: DisableButton reads the name of its sprite to tell an invite card from a
  // player's.
  Engine::Image* cardBG = nullptr;
  LevelWindowRows::SpriteList cardBGs;
  // The id given last, stored for others to read; it may be empty.
  std::string playerID;

  void SetEntryDetails(const std::string& name, int32_t rank, int32_t score, bool canSendLife, const std::string& text,
                       const std::string& playerId);
  void SetFBInvite(bool on);
  void SetCardBG(const std::string& name);
  // The click handler of both inviteBtn and lifeButton. It invites on an invite card and otherwise
  // detaches the life handler.
  void DisableButton();

 private:
  // Set while the life handler is attached, and needed to take off that very handler and leave
  // other listeners alone.
  std::optional<Engine::UnityEvent<>::Token> lifeToken_;
  // Never goes back to false, as the invite handler stays on for the card's lifetime.
  bool inviteAttached_ = false;
};

// Shows the description in one of two places, as an amount beside a currency icon or as video
// text, and picks both icons from the row's index.
class ItemPanelItemRenderer : public Engine::MonoBehaviour {
 public:
  Engine::Text* costTxt = nullptr;
  Engine::Text* numCurrency = nullptr;
  Engine::Image* currencyIcon = nullptr;
  Engine::Text* videoText = nullptr;
  Engine::Text* title = nullptr;
  Engine::Image* moneyIcon = nullptr;
  // Looked up as "iap_" and the row's index; a name missing here leaves the row without that
  // picture.
  LevelWindowRows::SpriteList moneyIcons;
  // Looked up as "star" and "coin", for the small icon and, in rows 11 and 12, for the large one.
  LevelWindowRows::SpriteList currencyIcons;

  void SetEntryDetails(const std::string& titleText, const std::string& cost, const std::string& description, int32_t index);
  LevelWindowRows::SpriteRef GetMoneyIcon(const std::string& name) const { return LevelWindowRows::FindByName(moneyIcons, name); }
  LevelWindowRows::SpriteRef GetCurrencyIcon(const std::string& name) const {
    return LevelWindowRows::FindByName(currencyIcons, name);
  }
};
