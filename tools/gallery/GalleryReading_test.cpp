// The reading checks on small drawn screens: each kind of fault on a screen that has it gives
// exactly that finding, and the same screen put right gives none.
#include "tools/gallery/GalleryReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Dwimbles::Gallery {
namespace {

// A screen drawn in the order its graphics are added; an object is named by its path.
class Drawn {
 public:
  // Made sets ink equal to box, so a picture's drawn area is its whole rectangle. Button, Box and
  // Veil add theirs through here and then change what they need.
  Drawn& Picture(const std::string& path, const std::string& sprite, Engine::Rect box, float alpha = 1.0f) {
    SeenGraphic g = Made(path, box);
    g.sprite = sprite;
    g.alpha = alpha;
    screen_.graphics.push_back(g);
    return *this;
  }
  // A box stretched by its border: opaque up to its edges.
  Drawn& Box(const std::string& path, const std::string& sprite, Engine::Rect box) {
    Picture(path, sprite, box);
    // Picture has just pushed its graphic, so back() is the one to mark. The flag has to be set
    // after the push, because the vector holds a copy.
    screen_.graphics.back().sliced = true;
    return *this;
  }
  Drawn& Button(const std::string& path, const std::string& sprite, Engine::Rect box) {
    Picture(path, sprite, box);
    screen_.graphics.back().button = true;
    return *this;
  }
  // A text whose lines cover `ink`, in a box of the same size.
  Drawn& Text(const std::string& path, const std::string& text, Engine::Rect ink) {
    SeenGraphic g = Made(path, ink);
    g.isText = true;
    g.text = text;
    screen_.graphics.push_back(g);
    return *this;
  }
  Drawn& List(const std::string& path, Engine::Rect viewport) {
    SeenGraphic g = Made(path, viewport);
    g.list = true;
    screen_.graphics.push_back(g);
    return *this;
  }
  // A dim over the whole screen: what came before it is not read.
  Drawn& Veil(const std::string& path) {
    // The rectangle matches the 1080 by 1920 resolution the tests set, and an empty sprite stands
    // for a plain fill.
    Picture(path, "", {0, 0, 1080, 1920}, 0.6f);
    // Taken after the push, so the veil itself is left out too: with one text before it the text
    // is graphic 0, the veil 1 and firstSeen 2. A later Veil call moves the mark on.
    screen_.firstSeen = screen_.graphics.size();
    return *this;
  }
  const SeenScreen& screen() const { return screen_; }

 private:
  // Not const, since it hands out new ids as it meets new prefixes.
  SeenGraphic Made(const std::string& path, Engine::Rect box) {
    SeenGraphic g;
    g.path = path;
    g.box = g.ink = box;
    // Walks the path one prefix at a time. "Gift/Cell0/Icon" gives "Gift", "Gift/Cell0" and then
    // the whole path, as substr with npos takes the rest. The loop ends right after that, before
    // npos + 1 could wrap round to 0.
    for (size_t slash = 0; slash != std::string::npos;) {
      slash = path.find('/', slash + 1);
      const std::string prefix = path.substr(0, slash);
      // A prefix seen before keeps its id, so graphics under one parent share the start of their
      // line whichever was added first. Ids count up from 1 within one Drawn. Two objects of the
      // same path get the same id here, so rows of one name can't be told apart on such a screen;
      // the SeeDrawn test covers them.
      g.line.push_back(ids_.try_emplace(prefix, ids_.size() + 1).first->second);
    }
    return g;
  }
  SeenScreen screen_;
  std::map<std::string, size_t> ids_;
};

// A small fixed wording, so the checks don't depend on what the game's table holds.
Wording English() {
  Wording w;
  // "Hammer" is a key as well as an ordinary word: the clean LocalisationKey screen shows it as a
  // title and must give no finding, while "id_ui_217" must give one.
  w.keys = {"id_ui_217", "id_sale_summer", "Hammer"};
  // "Winter Festival" belongs to christmas though it doesn't name it, which lets the clean Sale
  // screen pass beside a christmas picture.
  w.themed = {{"summer", "Summer Sale"}, {"summer", "Summer Bundle"}, {"christmas", "Winter Festival"}};
  w.dayFormats = {"{0} day", "{0} days", "{0}d"};
  w.weekFormats = {"{0} week", "{0} weeks", "{0}w"};
  return w;
}

const std::string kPopup = "Popups/WinPopup/Panel";

struct Case {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // The finding the faulty screen gives; the clean one gives none.
  const char* finding;
  // Each fills an empty Drawn. The two should differ in little but the fault, so that a failure
  // points at one check.
  std::function<void(Drawn&)> faulty, clean;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Case's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReadingChecks : public ::testing::TestWithParam<Case> {
 protected:
  // The tests outside this fixture set the same resolution themselves.
  void SetUp() override { Engine::Screen::SetResolution(1080, 1920); }
};

TEST_P(ReadingChecks, FindExactlyTheFaultAndNothingOnTheScreenPutRight) {
  const Case& c = GetParam();
  // Two separate screens, so neither ids nor a veil carry over from one to the other.
  Drawn faulty, clean;
  c.faulty(faulty);
  c.clean(clean);
  const std::vector<std::string> found = ReadingFaults(faulty.screen(), English());
  // An assertion that stops the test, since found[0] is read next. Exactly one finding also means
  // that no other check may fire on the faulty screen, so a new check has to stay silent on all
  // these screens.
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find(c.finding), std::string::npos) << found[0];
  EXPECT_EQ(ReadingFaults(clean.screen(), English()), std::vector<std::string>{});
}

// The level's coin count and the currency header's pill in one popup.
void CoinCount(Drawn& d, float pillX) {
  // The amount spans x 530 to 640. A pill at 600 hides its last 40 points; one at 770 starts well
  // to the right of it.
  d.Picture(kPopup, "popup_panel", {70, 310, 940, 1300})
      .Picture(kPopup + "/Coins/Icon", "Icon_Coin", {350, 870, 100, 100})
      .Text(kPopup + "/Coins/Amount", "102", {530, 887, 110, 66})
      .Picture(kPopup + "/Header/Lives", "header_pill", {pillX, 860, 270, 88});
}

// The mini-game's moves under a reward popup's dim, and the popup's currency header.
void MovesUnderHeader(Drawn& d, float pillX) {
  // The moves span x 134 to 187 and y 1701 to 1799; the pill starts at y 1776, so at x 115 it
  // covers their upper 23 points and at x 400 it misses them. The text is graphic 0 and firstSeen
  // is 2, so this case needs the cover check to look at texts below the veil too.
  d.Text("MiniGameCanvas/UI/Moves", "0", {134, 1701, 53, 98})
      .Veil("Popups/RewardPopup/Dim")
      .Picture("Popups/RewardPopup/Header/Coins", "header_pill", {pillX, 1776, 270, 88});
}

// A title on its ribbon, on one line or on two that fill it.
void Ribbon(Drawn& d, float inkWidth, float inkHeight) {
  // The ink is centred on the ribbon, which spans x 300 to 780 and y 1400 to 1520. A width of 560
  // runs 40 points past either end, while 440 leaves 20. A height of 120 only reaches the edges
  // and still counts as a fault; 90 leaves 15 points above and below.
  d.Picture(kPopup + "/Ribbon", "popup_banner", {300, 1400, 480, 120})
      .Text(kPopup + "/Ribbon/Title", "Reihen- und Spaltenknall", {540 - inkWidth / 2, 1460 - inkHeight / 2, inkWidth, inkHeight});
}

// A reward burst and what stands on it.
void Burst(Drawn& d, bool withItem) {
  // The glow ends at y 1500 and the title starts at 1600, so the title doesn't count as the
  // burst's content. The icon lies well inside the glow.
  d.Veil("RewardPanel/Dim").Picture("RewardPanel/Glow", "reward_glow", {40, 500, 1000, 1000});
  if (withItem) d.Picture("RewardPanel/Item/Icon", "hud_icon_HammerBooster", {440, 900, 200, 200});
  d.Text("RewardPanel/Banner/Title", "Well done!", {378, 1600, 323, 70});
}

// The ranks tab's panel and its list, with a row or none.
void Board(Drawn& d, bool withRow) {
  // The home tab's play button under the ranks tab is none of its rows.
  d.Picture("Menu/Home/Play", "Hard_Button", {280, 450, 520, 180}).Text("Menu/Home/Play/Caption", "Play", {457, 493, 166, 94});
  // The panel covers the play button and its caption completely, so the caption is not a partly
  // covered text.
  d.Picture("Menu/TabLeaderBoard", "popup_panel", {40, 250, 1000, 1460});
  if (withRow)
    d.Picture("Menu/TabLeaderBoard/List/Viewport/Content/Row", "leaderboard_row", {90, 1270, 900, 120})
        .Text("Menu/TabLeaderBoard/List/Viewport/Content/Row/Name", "Maple", {300, 1300, 200, 52});
  // The viewport spans y 500 to 1400 and the play button y 450 to 630, so they overlap on screen
  // and position alone would take the button for a row. The row's path runs through the list's, so
  // its line holds the list's id even though the list is added after it.
  d.List("Menu/TabLeaderBoard/List", {90, 500, 900, 900});
}

// The board's header goal under the goals popup's veil, and the popup's card of the same goal.
void Goals(Drawn& d, const char* header, const char* popup) {
  // The shared sprite name is what makes the two counts one goal. The header's count comes before
  // the veil and must still be compared with the popup's.
  d.Picture("GameHUD/Goals/Target0/Icon", "Block_RegularTile_Red", {342, 1680, 110, 110})
      .Text("GameHUD/Goals/Target0/Count", header, {366, 1622, 62, 56})
      .Veil("Popups/GoalsToasty/Dim")
      .Picture("Popups/GoalsToasty/Panel/Targets/Goal0/Icon", "Block_RegularTile_Red", {160, 890, 130, 130})
      .Text("Popups/GoalsToasty/Panel/Targets/Goal0/Count", popup, {197, 824, 56, 52});
}

// Three stars earned over the star line.
void Stars(Drawn& d, const char* line) {
  // The big stars are 200 points wide and 230 apart, at x 210, 440 and 670, so they don't overlap.
  for (int i = 0; i < 3; ++i)
    d.Picture(kPopup + "/Stars/Star" + std::to_string(i + 1), "Icon_Star", {210.0f + 230 * i, 1160, 200, 200});
  // This icon has the same sprite as the earned stars, yet the faulty case expects "3 drawn" and
  // not 4, so it must not be counted with them.
  d.Picture(kPopup + "/StarsBalance/Icon", "Icon_Star", {435, 1055, 70, 70}).Text(kPopup + "/StarsBalance/Balance", line, {566, 1064, 28, 52});
}

// A text on its own in a popup's panel.
std::function<void(Drawn&)> Says(const std::string& object, const std::string& text) {
  // The strings are captured by value because the function runs long after the arguments are gone.
  // The object's name matters as well as the text: "1.0.0(1)" is a fault on "Header" and none on
  // "Version".
  return [=](Drawn& d) { d.Picture(kPopup, "popup_panel", {70, 310, 940, 1300}).Text(kPopup + "/" + object, text, {300, 900, 480, 50}); };
}

// The story's dialog, and the tutorial's when both show.
void FirstStart(Drawn& d, bool tutorialToo) {
  // The two dialogs stand apart, at y 330 to 750 and 1350 to 1650, so neither covers the other's
  // text and the count of dialogs is the one fault.
  d.Picture("PopupCanvas/Popups/StoryPopup/Content/Bubble", "story_bubble", {40, 330, 1000, 420})
      .Text("PopupCanvas/Popups/StoryPopup/Content/Bubble/Line", "Help us!", {114, 504, 851, 112});
  if (tutorialToo)
    d.Picture("TutorialCanvas/TutorialPanel/Content/Frame", "tutorial_dialog", {70, 1350, 940, 300})
        .Text("TutorialCanvas/TutorialPanel/Content/Description", "Swap two pieces!", {164, 1412, 632, 177});
}

// The board's goal count and the tutorial's dialog box, on a canvas of its own, whose top edge
// runs through the count or below it.
void TutorialOverGoal(Drawn& d, float dialogTop) {
  // The count spans y 1622 to 1678. A dialog top at 1650 hides its lower 28 points; at 1560 it
  // stays 62 points below. The box is sliced, so the part near its edge counts as opaque.
  d.Picture("GameHUD/Goals/Target0/Icon", "Block_RegularTile_Red", {342, 1680, 110, 110})
      .Text("GameHUD/Goals/Target0/Count", "12", {366, 1622, 62, 56})
      .Box("TutorialCanvas/TutorialPanel/Content/Frame", "tutorial_dialog", {70, dialogTop - 300, 940, 300})
      .Text("TutorialCanvas/TutorialPanel/Content/Description", "Swap two pieces!", {164, dialogTop - 238, 632, 177});
}

// A featured sale's popup with its season's picture and title.
void Sale(Drawn& d, const char* title) {
  // Only the title changes between the two cases; the christmas picture stays.
  d.Picture("Popups/ChristmasSalePopup/Panel", "popup_panel", {30, 400, 1020, 1120})
      .Picture("Popups/ChristmasSalePopup/Panel/SalePicture", "event_badge_christmas", {70, 1340, 140, 140})
      .Text("Popups/ChristmasSalePopup/Panel/Title", title, {365, 1440, 350, 61});
}

// Some pairs sit close to a limit: 52 weeks are 364 days and pass, 60 weeks are 420 and fail.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadingChecks,
    ::testing::Values(
        Case{"CoveredNumber", "is partly covered by", [](Drawn& d) { CoinCount(d, 600); }, [](Drawn& d) { CoinCount(d, 770); }},
        Case{"TutorialDialogOverTheGoalCount", "\"12\" is partly covered by TutorialCanvas",
             [](Drawn& d) { TutorialOverGoal(d, 1650); }, [](Drawn& d) { TutorialOverGoal(d, 1560); }},
        Case{"HeaderOverADimmedPanel", "is partly covered by",
             [](Drawn& d) { MovesUnderHeader(d, 115); }, [](Drawn& d) { MovesUnderHeader(d, 400); }},
        Case{"TitleOutOfRibbon", "runs out of", [](Drawn& d) { Ribbon(d, 560, 60); }, [](Drawn& d) { Ribbon(d, 440, 60); }},
        Case{"TitleOnTwoLinesOverTheRibbonsRim", "runs out of", [](Drawn& d) { Ribbon(d, 313, 120); },
             [](Drawn& d) { Ribbon(d, 313, 90); }},
        Case{"EmptyBurst", "has nothing in it", [](Drawn& d) { Burst(d, false); }, [](Drawn& d) { Burst(d, true); }},
        Case{"SlotWithAPlaceholderOnly", "has nothing in it",
             [](Drawn& d) { d.Picture("Gift/Cell0", "reward_slot", {474, 1124, 133, 133}).Text("Gift/Cell0/Count", " ", {478, 1127, 123, 35}); },
             [](Drawn& d) {
               // The icon lies inside the slot, and the count is drawn after it, so the icon
               // doesn't cover the count.
               d.Picture("Gift/Cell0", "reward_slot", {474, 1124, 133, 133})
                   .Picture("Gift/Cell0/Icon", "hud_icon_SwapBooster", {490, 1140, 100, 100})
                   .Text("Gift/Cell0/Count", "x2", {500, 1127, 80, 35});
             }},
        Case{"EmptyButtonFace", "button",
             [](Drawn& d) { d.Button("Wheel/Claim", "popup_button_yes", {340, 465, 400, 130}); },
             [](Drawn& d) { d.Button("Wheel/Claim", "popup_button_yes", {340, 465, 400, 130}).Text("Wheel/Claim/Label", "+3 moves", {420, 500, 240, 52}); }},
        Case{"EmptyList", "shows nothing", [](Drawn& d) { Board(d, false); }, [](Drawn& d) { Board(d, true); }},
        Case{"GoalCountsDiffer", "goal Block_RegularTile_Red counts", [](Drawn& d) { Goals(d, "8", "12"); },
             [](Drawn& d) { Goals(d, "12", "12"); }},
        Case{"StarCountsDiffer", "stars: 3 drawn", [](Drawn& d) { Stars(d, "0"); }, [](Drawn& d) { Stars(d, "3"); }},
        Case{"ErrorCode", "is an identifier", Says("StatusCode", "SignatureInvalid"), Says("Message", "The purchase failed.")},
        Case{"DebugLabel", "is a debug label", Says("Total", "Wins = 0/4"), Says("Total", "Wins: 0 of 4")},
        Case{"LocalisationKey", "is a text key", Says("Title", "id_ui_217"), Says("Title", "Hammer")},
        Case{"MissingText", "is a missing text", Says("Title", "Missing Loc"), Says("Title", "Goals")},
        Case{"BuildNumber", "is a build number", Says("Header", "1.0.0(1)"), Says("Version", "1.0.0(1)")},
        Case{"BareCounter", "is a bare counter", Says("StartupStep", "22/22"), Says("PageIndicator", "2/2")},
        Case{"NameWithAnIdSuffix", "is an identifier", Says("Name", "Dodididu_3f400d"), Says("Name", "Dodididu")},
        Case{"MissingStickerNumber", "is a placeholder", Says("Number", "#8"), Says("Number", "8")},
        Case{"LeadingZero", "is a number with a leading zero", Says("Count", "02"), Says("Count", "2")},
        Case{"TwoDialogs", "2 dialogs at once", [](Drawn& d) { FirstStart(d, true); }, [](Drawn& d) { FirstStart(d, false); }},
        Case{"SaleOfAnotherSeason", "names summer on a screen of christmas", [](Drawn& d) { Sale(d, "Summer Sale"); },
             [](Drawn& d) { Sale(d, "Winter Festival"); }},
        Case{"CountdownPastAYear", "counts down more than a year", Says("Time", "907d 23h"), Says("Time", "6d 23h")},
        Case{"CountdownInWeeks", "counts down more than a year", Says("Time", "60 weeks"), Says("Time", "52 weeks")}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ReadingChecksScope, WhatAVeilHidesAndASlidAwayTextAreNotRead) {
  Engine::Screen::SetResolution(1080, 1920);
  Drawn d;
  // "Wins = 4" would be a debug label if it were read, but it lies before the veil.
  d.Picture("Menu/Header/Version", "", {630, 1752, 420, 60}).Text("Menu/Header/Label", "Wins = 4", {780, 1764, 120, 35});
  d.Veil("Popups/Goals/Dim").Text("Popups/Goals/Title", "Goals", {468, 1160, 145, 61});
  d.Text("Popups/Goals/Hidden", "SignatureInvalid", {468, 1060, 145, 61});
  SeenScreen screen = d.screen();
  // Text() takes no opacity, so it is set on a copy of the screen. The last graphic is the hidden
  // text, whose words give a finding when visible, as the ErrorCode case shows.
  screen.graphics.back().alpha = 0.0f;
  EXPECT_EQ(ReadingFaults(screen, English()), std::vector<std::string>{});
}

TEST(ReadingChecksWording, CountdownUnitsOfOtherLanguagesAreRead) {
  Engine::Screen::SetResolution(1080, 1920);
  Wording french = English();
  // Replaces the English day formats instead of adding to them, which the "400d" check below
  // relies on. The week formats stay English.
  french.dayFormats = {"{0} jours", "{0}j"};
  Wording korean = English();
  // The unit follows the number without a space and is several bytes long in UTF-8, so it can't be
  // matched as a single letter.
  korean.dayFormats = {"{0}일"};
  Drawn frenchSale, koreanSale;
  Says("Time", "400j 2h")(frenchSale);
  Says("Time", "400일 2시간")(koreanSale);
  EXPECT_EQ(ReadingFaults(frenchSale.screen(), french).size(), 1u);
  EXPECT_EQ(ReadingFaults(koreanSale.screen(), korean).size(), 1u);
  // The English unit letter is no French day.
  Drawn english;
  Says("Time", "400d")(english);
  EXPECT_EQ(ReadingFaults(english.screen(), french), std::vector<std::string>{});
}

TEST(ReadingChecksWording, TheGameTableGivesTheLanguagesUnitsAndSeasonsBesideTheEnglishOnes) {
  const Wording german = WordingOf("German");
  // Stops here when the table is empty, as the later checks would then fail for that one reason.
  ASSERT_FALSE(german.keys.empty()) << "no table read";
  EXPECT_TRUE(german.keys.contains("id_sale_summer"));
  const auto has = [](const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  EXPECT_TRUE(has(german.dayFormats, "{0}T"));
  // The English unit has to stay in the German list, so a countdown shown with "d" on a German
  // screen is still read.
  EXPECT_TRUE(has(german.dayFormats, "{0}d"));
  const auto themed = [&](const std::string& season, const std::string& text) {
    return std::find(german.themed.begin(), german.themed.end(), std::pair{season, text}) != german.themed.end();
  };
  EXPECT_TRUE(themed("summer", "Sommerangebot"));
  EXPECT_TRUE(themed("summer", "Summer Sale"));
}

// The real tree as a frame draws it: a dim over the menu, two rows of one name, a debug label.
TEST(SeeDrawn, ReadsTheFramesTreeInDrawingOrderWithTheLastVeilAndEachObjectApart) {
  Engine::HeadlessRuntime runtime;
  Engine::Screen::SetResolution(1080, 1920);
  Engine::RectTransform* canvas = Engine::CreateUiObject("Canvas");
  canvas->gameObject()->AddComponent<Engine::Canvas>();
  const auto add = [](Engine::RectTransform* parent, const char* name, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
  };
  add(canvas, "Menu", {0, 0}, {600, 200})->gameObject()->AddComponent<Engine::Text>()->text = "Wins = 4";
  Engine::RectTransform* dim = add(canvas, "Dim", {0, 0}, {1080, 1920});
  dim->SetAnchorMin({0, 0});
  dim->SetAnchorMax({1, 1});
  // The anchors now span the whole canvas, so the size given to add() is set back to zero for the
  // dim to match the canvas exactly.
  dim->SetSizeDelta({0, 0});
  dim->gameObject()->AddComponent<Engine::Image>()->color = Engine::Color(0, 0, 0, 0.6f);
  for (float y : {300.0f, 100.0f}) {
    Engine::RectTransform* row = add(canvas, "Row", {0, y}, {800, 150});
    row->gameObject()->AddComponent<Engine::Image>()->SetSprite("leaderboard_row");
    // The row at y 300 gets a debug label and the one at y 100 a plain rank, so one of the two is
    // at fault.
    add(row, "Rank", {0, 0}, {200, 100})->gameObject()->AddComponent<Engine::Text>()->text = y > 200 ? "Wins = 0" : "2";
  }
  // The frames have to run after the tree is complete, since DrawnGraphics is read for what they
  // drew.
  runtime.RunFrames(2);

  const SeenScreen screen = SeeDrawn(Engine::RenderPass::DrawnGraphics());
  // The menu text, the dim, then each row followed by its rank: graphics 0 to 5. The canvas adds
  // none of its own. The indexing below needs this count, so a mismatch ends the test.
  ASSERT_EQ(screen.graphics.size(), 6u);
  EXPECT_EQ(screen.firstSeen, 2u) << "the dim is the last veil";
  const SeenGraphic &first = screen.graphics[2], &second = screen.graphics[4];
  EXPECT_EQ(first.path, "Canvas/Row");
  EXPECT_EQ(first.path, second.path);
  EXPECT_NE(first.line, second.line) << "two rows of one name are two objects";
  EXPECT_TRUE(screen.graphics[3].isText);
  EXPECT_GT(first.box.width, 0.0f);
  // What the dim covers is not read: only the row's label is found.
  const std::vector<std::string> found = ReadingFaults(screen, English());
  // The menu's "Wins = 4" would make a second finding if the dim were not taken for a veil.
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("\"Wins = 0\" is a debug label"), std::string::npos) << found[0];
}

}  // namespace
}  // namespace Dwimbles::Gallery
