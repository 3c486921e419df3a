/*
 * Builds the object trees of the level window and of a player card in code and stores the widgets
 * in the fields of their components. BuildLevelWindow makes the canvas root, then a scaled base
 * with veil, frame, header and empty place nodes, then four panels beside the base. Small helpers
 * make the nodes, pictures, labels and buttons, and texts are left empty for later code to fill.
 * Sprites that are looked up by name are copies of catalogue pictures under short names, so those
 * names are a contract with the code that searches the lists.
 */
#include "ui/legacy/LevelWindowTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/EnumNames.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "ui/legacy/LevelWindowPanels.h"
#include "ui/legacy/LevelWindowSF.h"

namespace LegacyScreens {
namespace {

using LevelWindowRows::SpriteRef;
using Engine::RectTransform;
using Engine::Vector2;

// Colour channels run from 0 to 1, so the 0 to 255 values are divided: 47 becomes about 0.18.
const Engine::Color kInk{47.0f / 255.0f, 78.0f / 255.0f, 96.0f / 255.0f, 1.0f};
// Each name builds several others: Mud gives the catalogue pictures lw_type_Mud and
// lw_type_MudHover and the list names Mud, MudHover and MudIcon. A new type needs its pictures
// under the same pattern.
const char* const kLevelTypes[] = {"ScoreAttack", "TimeAttack", "Mud", "Alchemy", "GrowCrops", "Feed", "Collect", "BossAttack"};

// The base of the other helpers. A null parent makes a root object, and the zero default size
// suits nodes that only group or place others.
RectTransform* Node(const std::string& name, Engine::Transform* parent, Vector2 at = {0, 0}, Vector2 size = {0, 0}) {
  RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size, const char* sprite,
                       bool sliced = false) {
  auto* image = Node(name, parent, at, size)->gameObject()->AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  // Slicing stretches the middle of a picture and keeps its borders, which suits rows and panels
  // of free size. Without the flag the image keeps its default type.
  if (sliced) image->type = Engine::Image::Type::Sliced;
  return image;
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size, int32_t fontSize,
                    Engine::Color colour, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
  auto* text = Node(name, parent, at, size)->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = fontSize;
  // Long texts shrink to fit their box instead of spilling over, down to half the asked size: a 34
  // label goes as low as 17.
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = fontSize;
  text->resizeTextMinSize = fontSize / 2;
  text->alignment = alignment;
  text->color = colour;
  return text;
}

// White captions on buttons and coloured rows read through a dark edge.
Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size, int32_t fontSize) {
  Engine::Text* text = Label(name, parent, at, size, fontSize, Engine::Color::white());
  // The outline sits on the text's own object, because it alters the graphic it shares an object
  // with.
  auto* edge = text->gameObject()->AddComponent<Engine::Outline>();
  edge->effectColor = Engine::Color(0.1f, 0.15f, 0.25f, 0.8f);
  edge->effectDistance = {2.0f, -2.0f};
  return text;
}

// The image and the button share one object, so GetComponent on a button finds its face.
// BuildBoosterSlot relies on this for the slot's background.
Engine::Button* ButtonOf(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size, const char* sprite,
                         bool sliced = true) {
  Engine::Image* face = Picture(name, parent, at, size, sprite, sliced);
  return face->gameObject()->AddComponent<Engine::Button>();
}

// A copy of a catalogue picture under the name a sprite list looks it up by.
SpriteRef Renamed(const std::string& catalogueName, const std::string& name) {
  std::shared_ptr<const Engine::Sprite> found = Engine::SpriteCatalog::Find(catalogueName);
  // Null tells the caller that the catalogue has no such picture. Some callers leave the entry
  // out, others store the result as it is.
  if (!found) return nullptr;
  // The sprite found is shared with the catalogue and const, so the new name goes on a copy and
  // the catalogue's own entry keeps its name.
  auto copy = std::make_shared<Engine::Sprite>(*found);
  copy->name = name;
  return copy;
}

void Hide(Engine::Component* component) { component->gameObject()->SetActive(false); }

// ---- top panel: the three star flowers, the targets caption and the two targets

LWTopPanel* BuildTopPanel(Engine::Transform* root) {
  RectTransform* container = Node("TopPanel", root);
  auto* top = container->gameObject()->AddComponent<LWTopPanel>();
  RectTransform* targets = Node("TargetsPanel", container, {0, 0}, {520, 300});
  top->targetsPanel = targets->gameObject();
  // Centres 110 apart with flowers 84 wide leave gaps of 26.
  const float flowerX[] = {-110.0f, 0.0f, 110.0f};
  // Addresses of the fields, so one loop can fill all three. Each flower starts as a bud.
  Engine::Image** flowers[] = {&top->flower1, &top->flower2, &top->flower3};
  for (int i = 0; i < 3; ++i) {
    *flowers[i] = Picture("Flower" + std::to_string(i + 1), targets, {flowerX[i], 150}, {84, 84}, "lw_bud");
  }
  top->targetsTitleTxt = Label("TargetsTitle", targets, {0, 85}, {480, 44}, 34, kInk);
  // Hands back the row and writes its icon and text through the pointers. Both rows are made at
  // the same spot, so showing two at once needs them moved apart.
  auto target = [&](const std::string& name, Engine::Image** icon, Engine::Text** text) {
    Engine::Image* row = Picture(name, targets, {0, 0}, {460, 74}, "lw_target_row", true);
    *icon = Picture("Icon", row->transform(), {-185, 0}, {60, 60}, "lw_type_ScoreAttack");
    *text = Label("Text", row->transform(), {40, 0}, {360, 60}, 32, kInk, Engine::TextAnchor::MiddleLeft);
    return row->gameObject();
  };
  top->target1 = target("Target1", &top->target1Img, &top->target1Txt);
  top->target2 = target("Target2", &top->target2Img, &top->target2Txt);
  // Types without a picture are left out, so a position in this list says nothing about the type;
  // search it by name.
  for (const char* type : kLevelTypes) {
    if (auto sprite = Renamed(std::string("lw_type_") + type, std::string(type) + "Icon")) top->objectiveSprites.push_back(sprite);
  }
  // This entry is plain "rubble", without the "Icon" ending of the level types.
  if (auto rubble = Renamed("Block_Rubble", "rubble")) top->objectiveSprites.push_back(rubble);
  top->scoreFlowerSprites = {Renamed("lw_bud", "bud"), Renamed("lw_flower1", "flower1"), Renamed("lw_flower2", "flower2"),
                             Renamed("lw_flower3", "flower3")};
  return top;
}

// ---- middle panel: score and coin rows, the failed, end and quit groups, goals, boosters, heads

void BuildBoosterSlot(LWMiddlePanel::BoosterSlot& slot, Engine::Transform* group, int index) {
  // Indexes 0, 1 and 2 give -165, 0 and 165. The buttons are 136 wide, so 29 is left between them.
  const float x = -165.0f + 165.0f * static_cast<float>(index);
  const std::string name = "Booster" + std::to_string(index + 1);
  slot.btn = ButtonOf(name, group, {x, -56}, {136, 136}, "lw_slot_available", false);
  // The background is the button's own face, so swapping its sprite changes the look of the whole
  // slot.
  slot.bg = slot.btn->GetComponent<Engine::Image>();
  Engine::Transform* face = slot.btn->transform();
  slot.img = Picture("Picture", face, {0, 4}, {110, 110}, "lw_booster_0");
  // Keeps the picture out of hit tests, so a tap lands on the button's face behind it.
  slot.img->raycastTarget = false;
  // The slot keeps only the text inside this strip, so the strip itself is reached through the
  // text's parent. The count badge below works the same way.
  Engine::Image* lock = Picture("Locked", face, {0, -48}, {124, 40}, "popup_input_field", true);
  lock->color = Engine::Color(0.2f, 0.22f, 0.3f, 0.85f);
  slot.lvlTxt = Caption("UnlockText", lock->transform(), {0, 0}, {116, 34}, 24);
  Engine::Image* count = Picture("Count", face, {50, -50}, {50, 50}, "hud_badge");
  slot.numTxt = Caption("CountText", count->transform(), {0, 0}, {44, 44}, 30);
  // The check, the plus and the count badge share one corner, so only one of them should be on at
  // a time.
  slot.checkImg = Picture("Check", face, {50, -50}, {54, 54}, "lw_check")->gameObject();
  slot.plusImg = Picture("Plus", face, {50, -50}, {54, 54}, "lw_plus")->gameObject();
  // A child of the group, not of the slot's button: hiding the button leaves this one up, and it
  // can answer on its own.
  slot.infoBtn = ButtonOf(name + "Info", group, {x + 56, -6}, {46, 46}, "lw_info", false);
  // With the count and the check off, the plus is left, which matches the "available" face the
  // slot starts with.
  count->gameObject()->SetActive(false);
  slot.checkImg->SetActive(false);
}

Engine::GameObject* BuildGoalRow(LWMiddlePanel::Goal& goal, Engine::Transform* group, int index) {
  // Lays four goals out two by two: 0 is at (-120, 95), 1 at (120, 95), 2 at (-120, 35) and 3 at
  // (120, 35).
  const Vector2 at{index % 2 == 0 ? -120.0f : 120.0f, index < 2 ? 95.0f : 35.0f};
  goal.bg = Picture("Goal" + std::to_string(index + 1), group, at, {230, 56}, "lw_goal_pass", true);
  Engine::Transform* row = goal.bg->transform();
  goal.type = Picture("Icon", row, {-82, 0}, {46, 46}, "Icon_Star");
  goal.numText = Label("Text", row, {8, 0}, {120, 46}, 30, kInk);
  // The pass and fail marks lie on the same spot and both start on, so whoever fills the goal has
  // to choose one.
  goal.pass = Picture("Pass", row, {88, 0}, {40, 40}, "lw_mark_pass")->gameObject();
  goal.fail = Picture("Fail", row, {88, 0}, {40, 40}, "lw_mark_fail")->gameObject();
  return goal.bg->gameObject();
}

LWMiddlePanel* BuildMiddlePanel(Engine::Transform* root) {
  RectTransform* container = Node("MiddlePanel", root);
  auto* middle = container->gameObject()->AddComponent<LWMiddlePanel>();

  // The row and the score border are one object: a new border sprite recolours the row, and
  // switching the row off hides the border too.
  Engine::Image* scoreRow = Picture("ScoreRow", container, {0, 0}, {440, 80}, "lw_score_pink", true);
  middle->scoreRowGo = scoreRow->gameObject();
  middle->scoreBorder = scoreRow;
  middle->scoreTxt = Caption("ScoreCaption", scoreRow->transform(), {-105, 0}, {190, 60}, 32);
  middle->scoreNumTxt = Caption("ScoreValue", scoreRow->transform(), {70, 0}, {170, 60}, 34);
  // Both flowers occupy the same place, so one must be switched off once the score is known.
  middle->scoreFlowerPassImg = Picture("PassFlower", scoreRow->transform(), {190, 4}, {76, 76}, "lw_flower_pass")->gameObject();
  middle->scoreFlowerFailImg = Picture("FailFlower", scoreRow->transform(), {190, 4}, {76, 76}, "lw_flower_fail")->gameObject();

  Engine::Image* coinRow = Picture("CoinRow", container, {0, 0}, {440, 80}, "lw_target_row", true);
  middle->coinRowGo = coinRow->gameObject();
  middle->coinIcon = Picture("Coin", coinRow->transform(), {-180, 0}, {60, 60}, "Icon_Coin");
  middle->coinsEarnedTxt = Label("CoinsCaption", coinRow->transform(), {-40, 0}, {200, 60}, 32, kInk);
  middle->numCoinsTxt = Label("CoinsValue", coinRow->transform(), {140, 0}, {130, 60}, 36, kInk);

  // The failed, end and quit groups cover the same area with their titles at the same height, so
  // they are meant to be shown one at a time.
  RectTransform* failed = Node("LevelFailed", container, {0, 0}, {560, 600});
  middle->levelFailedGo = failed->gameObject();
  middle->failedTitleTxt = Label("Title", failed, {0, 250}, {500, 64}, 48, Engine::Color(0.85f, 0.2f, 0.2f, 1.0f));
  middle->failedDescTxt = Label("Message", failed, {0, 190}, {460, 80}, 30, kInk);

  RectTransform* end = Node("LevelEnd", container, {0, 0}, {560, 600});
  middle->levelEndGo = end->gameObject();
  middle->endTitleTxt = Label("Title", end, {0, 250}, {500, 64}, 48, kInk);
  middle->loseProgressTxt = Label("LoseProgress", end, {0, -232}, {560, 64}, 28, Engine::Color(0.8f, 0.2f, 0.2f, 1.0f));
  // This head belongs to the end group and disappears with it. The mini head hangs on the panel
  // itself and has to be switched separately.
  middle->dwimbletteHead = Picture("Head", end, {0, 80}, {130, 130}, "menu_avatar_default")->gameObject();

  RectTransform* quit = Node("LevelQuit", container, {0, 0}, {560, 600});
  middle->levelQuitGo = quit->gameObject();
  middle->quitTitleTxt = Label("Title", quit, {0, 250}, {500, 64}, 48, kInk);
  middle->levelQuitTxt = Label("Message", quit, {0, 180}, {460, 80}, 30, kInk);

  RectTransform* goals = Node("Goals", container, {0, 0}, {480, 140});
  middle->targetMissedGo = goals->gameObject();
  for (int i = 0; i < 4; ++i) BuildGoalRow(middle->goals[i], goals, i);

  RectTransform* helpers = Node("LevelHelpers", container, {0, 0}, {520, 200});
  middle->levelHelpersGo = helpers->gameObject();
  middle->helpersTxt = Label("Caption", helpers, {0, 45}, {480, 44}, 34, kInk);
  for (int i = 0; i < 3; ++i) BuildBoosterSlot(middle->boosters[i], helpers, i);
  // The group starts off. Boosters sent while it is off wait until level select shows it.
  helpers->gameObject()->SetActive(false);

  middle->miniDwimbletteHead = Picture("MiniHead", container, {0, 0}, {80, 80}, "menu_avatar_default")->gameObject();

  middle->scoreBorderImgs = {Renamed("lw_score_green", "green"), Renamed("lw_score_red", "red"), Renamed("lw_score_pink", "pink")};
  middle->objectiveBgs = {Renamed("lw_goal_pass", "pass"), Renamed("lw_goal_fail", "fail")};
  // The kinds double as state names: a slot's state is read back from its background's sprite
  // name, so renaming one changes how presses are handled.
  for (const char* kind : {"available", "disabled", "active", "selected"}) {
    middle->boosterBgs.push_back(Renamed(std::string("lw_slot_") + kind, kind));
  }
  // Indexed by booster type: the four pre-level boosters.
  for (int i = 0; i < 4; ++i) middle->boosterSprites.push_back(Engine::SpriteCatalog::Find("lw_booster_" + std::to_string(i)));
  // A goal's icon is the board's picture of its tile, the score's a star.
  using Harrowind::TQV::Objectives;
  // The filter accepts every row. If no table comes back, the list of goal icons stays empty.
  if (auto rows = Harrowind::TQV::DataTable::FetchItems<Objectives::Data>([](const Objectives::Data&) { return true; })) {
    for (const Objectives::Data& row : rows->ToList()) {
      const std::string block = "Block_" + System::Enum::ToString(row.blockType);
      const std::string coloured = block + "_" + System::Enum::ToString(row.colorType);
      // Takes the most exact picture there is: block with colour, then block alone, then the star.
      // A block that prints as Rubble with no coloured picture ends at Block_Rubble.
      const std::string name = Engine::SpriteCatalog::Contains(coloured) ? coloured
                               : Engine::SpriteCatalog::Contains(block)  ? block
                                                                         : std::string("Icon_Star");
      // The copy is named after the row's iconName, so rows that share a picture can still be told
      // apart. A row is skipped when even the star is missing.
      if (auto sprite = Renamed(name, row.iconName)) middle->tagetObjectiveSprites.push_back(sprite);
    }
  }
  return middle;
}

// ---- button panel: the footer buttons

LWButtonPanel* BuildButtonPanel(Engine::Transform* root) {
  RectTransform* container = Node("ButtonPanel", root);
  auto* buttons = container->gameObject()->AddComponent<LWButtonPanel>();
  // The caption is inset from the face so it stays clear of the edges: a button of 200 by 90 gets
  // a text box of 170 by 66.
  auto button = [&](const std::string& name, Vector2 size, const char* sprite, Engine::Text** caption) {
    Engine::Button* made = ButtonOf(name, container, {0, 0}, size, sprite);
    *caption = Caption("Caption", made->transform(), {0, 4}, {size.x - 30, size.y - 24}, 40);
    return made;
  };
  // The five buttons are made on top of each other at the panel's centre. A menu has to place and
  // show the ones it uses.
  buttons->replayBtn = button("Replay", {200, 90}, "popup_button_no", &buttons->replayBtnTxt);
  buttons->nextBtn = button("Next", {200, 90}, "popup_button_yes", &buttons->nextBtnTxt);
  buttons->playBtn = button("Play", {300, 84}, "popup_button_yes", &buttons->playBtnTxt);
  buttons->playOnBtn = button("PlayOn", {360, 90}, "popup_button_yes", &buttons->playOnBtnTxt);
  buttons->endGameBtn = button("EndGame", {360, 90}, "popup_button_no", &buttons->endGameBtnTxt);
  return buttons;
}

// ---- bottom panel: the social leaderboard, which the window keeps hidden

LWBottomPanel* BuildBottomPanel(Engine::Transform* root) {
  RectTransform* container = Node("BottomPanel", root, {0, -560}, {600, 300});
  auto* bottom = container->gameObject()->AddComponent<LWBottomPanel>();
  RectTransform* board = Node("FBLeaderBoardPanel", container, {0, 0}, {600, 300});
  bottom->FBLeaderBoardPanel = board->gameObject();
  bottom->leaderBoardTxt = Label("Title", board, {0, 120}, {500, 44}, 34, kInk);
  bottom->meTxt = Label("Me", board, {-200, -120}, {160, 40}, 28, kInk);
  bottom->fbconnectTxt = Label("Connect", board, {120, -120}, {300, 40}, 28, kInk);
  // A bare node: player cards are added as its children, and nothing here lays them out.
  bottom->scrollingList = Node("ScrollingList", board, {0, 0}, {520, 200})->gameObject();
  return bottom;
}

}  // namespace

// Made without a parent, so the caller decides where the card goes. It carries the widgets of both
// a ranked player and an invitation.
Engine::GameObject* BuildPlayerCard() {
  Engine::Image* background = Picture("PlayerCard", nullptr, {0, 0}, {480, 100}, "lw_card_me", true);
  Engine::Transform* root = background->transform();
  auto* card = background->gameObject()->AddComponent<PlayerCardListItem>();
  card->cardBG = background;
  card->playerRank = Caption("Rank", root, {-200, 0}, {60, 60}, 36);
  card->portrait = Picture("Portrait", root, {-125, 0}, {76, 76}, "menu_avatar_default")->gameObject();
  card->playerName = Label("Name", root, {20, 14}, {200, 40}, 30, kInk, Engine::TextAnchor::MiddleLeft);
  card->playerScore = Label("Score", root, {20, -20}, {200, 36}, 26, kInk, Engine::TextAnchor::MiddleLeft);
  card->lifeButton = ButtonOf("Life", root, {190, 0}, {70, 70}, "Icon_Heart", false);
  // The invitation text overlaps the name and score, and the invite button overlaps the life
  // button, so a card should show one set or the other.
  card->inviteText = Caption("InviteText", root, {-40, 0}, {300, 60}, 32);
  card->inviteBtn = ButtonOf("Invite", root, {170, 0}, {110, 70}, "popup_button_yes");
  // The mixed case is part of these names: a lookup for "facebook" or "Leader" has to match it
  // exactly.
  card->cardBGs = {Renamed("lw_card_facebook", "facebook"), Renamed("lw_card_leader", "Leader"), Renamed("lw_card_me", "Me")};
  return background->gameObject();
}

Engine::GameObject* BuildLevelWindow() {
  RectTransform* root = Engine::CreateUiObject(kLevelWindowTemplate);
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kLevelWindowSortingOrder;
  // Expand enlarges the canvas area on other screen shapes instead of cutting the layout off.
  root->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;

  RectTransform* base = Node("Base", root, {0, 0}, {720, 1000});
  // The scale reaches only what hangs under the base. The panels are built beside it and take the
  // scale on only if moved into it.
  base->SetLocalScale({kLevelWindowScale, kLevelWindowScale, 1.0f});
  // The veil keeps the map's taps off while the window is up.
  Engine::Image* veil = Node("Veil", base, {0, 0}, {3000, 4000})->gameObject()->AddComponent<Engine::Image>();
  // Siblings draw in the order they are made, so the veil comes first and the glow, the frame and
  // the header lie over it. Its size of 3000 by 4000 reaches far past the base.
  veil->color = Engine::Color(0.05f, 0.05f, 0.12f, 0.6f);
  veil->raycastTarget = true;
  Engine::Image* ray = Picture("LevelRay", base, {0, 300}, {560, 560}, "reward_glow");
  // The glow is decoration and takes no taps.
  ray->raycastTarget = false;
  Picture("Frame", base, {0, -10}, {660, 900}, "popup_panel", true);
  RectTransform* header = Node("Header", base, {0, 385});
  Engine::Button* levelType = ButtonOf("LevelType", header, {-245, 0}, {100, 100}, "lw_type_ScoreAttack", false);
  Engine::Text* title = Label("Title", header, {30, 0}, {380, 76}, 56, kInk);
  Engine::Button* close = ButtonOf("Close", header, {268, 36}, {84, 84}, "popup_close", false);
  // These nodes have no size and draw nothing. They mark places in the base, and the window keeps
  // a reference to each.
  RectTransform* body1 = Node("Body1", base, {0, 60});
  RectTransform* body2 = Node("Body2", base, {0, -50});
  RectTransform* footer = Node("Footer", base, {0, -380});
  RectTransform* scorePanel = Node("BaseScorePanel", base);
  RectTransform* coinsPanel = Node("BaseCoinsPanel", base);

  auto* window = root->gameObject()->AddComponent<LevelWindowSF>();
  window->topPanel = BuildTopPanel(root);
  window->middlePanel = BuildMiddlePanel(root);
  window->buttonPanel = BuildButtonPanel(root);
  window->bottomPanel = BuildBottomPanel(root);
  window->baseGo = base->gameObject();
  window->header = header->gameObject();
  window->levelRayAnim = ray->gameObject();
  window->body1 = body1->gameObject();
  window->body2 = body2->gameObject();
  window->footer = footer->gameObject();
  window->baseScorePanel = scorePanel->gameObject();
  window->baseCoinsPanel = coinsPanel->gameObject();
  window->levelInfoBtn = levelType;
  window->levelTitleText = title;
  window->closeBtn = close;
  // The card is named by its template, not pointed to, so no card has to exist while the window is
  // built.
  window->playerCardPrefab = kPlayerCardTemplate;
  // Each type adds a normal and a hover picture, in that order.
  for (const char* type : kLevelTypes) {
    window->levelTypeSprites.push_back(Renamed(std::string("lw_type_") + type, type));
    window->levelTypeSprites.push_back(Renamed(std::string("lw_type_") + type + "Hover", std::string(type) + "Hover"));
  }
  // Nothing shows until a menu is built.
  base->gameObject()->SetActive(false);
  // The header widgets are switched off one by one as well, so turning the base on does not reveal
  // them: a menu shows only those it needs, and keep-playing leaves the close button hidden.
  Hide(levelType);
  Hide(title);
  Hide(close);
  return root->gameObject();
}

}  // namespace LegacyScreens
