/*
 * Exercises the step and block tables from their byte and JSON forms to the answers the game reads
 * from them, including loads that fail and a remote fetch that is retried. The tables keep their
 * records in static members, so a query sees whatever was loaded last, and the tests load their
 * own records before asking. Asynchronous loads move on only while the fixture's runtime runs
 * frames, which is why those tests step it before they look at the callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/testing/TutorialTestSupport.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Tutorials.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV::Testing {
namespace {

using Debugger::ErrorHandler;
namespace Files = TutorialTableFiles;

// Builds a step whose values expose losses in a round trip: lists of different lengths, text with
// a separator and non-ASCII letters, a negative float, and 0.3f, which has no exact binary form
// and must still come back equal from JSON.
TutorialData::Data EveryField() {
  TutorialData::Data d;
  d.filter = "alternative";
  d.trigger = 7;
  d.args = {"MusicalNote", "Bees"};
  d.dimm = 1;
  d.blockInput = 1.25f;
  d.dialogType = 4;
  d.dismiss = 9;
  d.uid = "step_uid";
  d.description = "id_tut_desc";
  d.text = "Page one|Page two — é";
  d.arrow = {"ArrowLeft", "Top"};
  d.highlightUI = {"PlayButton"};
  d.highlightGameObjects = {"Board", "Hud"};
  d.highlightCoverTiles = {"1.1"};
  d.highlightChildTiles = {"2.2"};
  d.delay = 0.75f;
  d.preCommands = {"task:t1|skip", "execute:cmd|a"};
  d.clickActions = {"click|x"};
  d.highlightTiles = {"3.3"};
  d.highlightBackTiles = {"4.4"};
  d.highlightForegroundTiles = {"5.5"};
  d.movableTiles = {"6.6", "6.7"};
  d.fingerPositions = {1.5f, -2.5f};
  d.fingerTravelTime = {0.3f};
  d.fingerRotation = {90.0f, 180.0f, 270.0f};
  d.fingerScale = 1.5f;
  d.fingerType = 3;
  return d;
}

class TutorialTablesTest : public TutorialTest {};

TEST_F(TutorialTablesTest, EveryFieldRoundTripsThroughTheTool) {
  // The default step after the full one covers fields left unset, and shows that the reader stops
  // at the right byte between two records.
  const std::vector<TutorialData::Data> steps{EveryField(), TutorialData::Data{}};
  EXPECT_EQ(Files::StepsFromBytes(Files::StepsToBytes(steps)), steps);
  EXPECT_EQ(Files::StepsFromJson(Files::StepsToJson(steps)), steps);
  // The second value is the block's number: -3 needs a sign and 300 does not fit in one byte, so a
  // narrower or unsigned field would fail the comparison.
  const std::vector<TutorialBlocks::Data> blocks{{0, -3, 4}, {0, 300, 1}};
  EXPECT_EQ(Files::BlocksFromBytes(Files::BlocksToBytes(blocks)), blocks);
  EXPECT_EQ(Files::BlocksFromJson(Files::BlocksToJson(blocks)), blocks);
}

// The streak's gift is explained on the level start where the streak first shows: the built-in
// sheet row of that level loads the gift's table, whose byte form is its authoring form and whose
// step points at the streak bar.
TEST_F(TutorialTablesTest, TheStreaksStartLevelLoadsTheGiftTutorial) {
  const auto events = TuningResources::LoadText("Tuning/json/EventList_Prod");
  ASSERT_TRUE(events.has_value());
  int32_t startLevel = 0;
  // Every row is visited, so the last "Streak" row decides. If there is none, or it has no start
  // level, the 0 remains and the assertion below stops the test.
  for (const auto& row : nlohmann::json::parse(*events))
    if (row.value("type", "") == "Streak") startLevel = row.value("startLevel", 0);
  ASSERT_GT(startLevel, 0);

  // The table singleton is dropped and the sheet reader unset, so that the row found below does
  // not come from a sheet set up elsewhere.
  Utilities::SingletonBase<DataTable>::Destroy();
  DataTable::SetSheetReader(nullptr);
  // A start level of 12 gives "EnterLevelStart Level12", which has to equal the row's event text
  // exactly.
  const std::string key = "EnterLevelStart Level" + std::to_string(startLevel);
  const auto row = DataTable::Find<Tutorials::Data>([&key](const Tutorials::Data& r) { return r._event == key; });
  ASSERT_TRUE(row) << "no sheet row " << key;
  EXPECT_EQ(row->actions, (std::vector<std::string>{"cmd_LoadTutorialData", "StreakGift"}));

  const auto json = TuningResources::LoadText("Tutorials/Source/TutorialData_StreakGift_EN.json");
  ASSERT_TRUE(json.has_value());
  ASSERT_TRUE(TutorialData::load("StreakGift", "EN"));
  ASSERT_EQ(TutorialData::getDataCount(), 1);
  // The loaded bytes are compared with the authoring JSON, so changing one form without the other
  // fails here.
  EXPECT_EQ(*TutorialData::getData(0), Files::StepsFromJson(*json).front());
  EXPECT_EQ(TutorialData::getData(0)->highlightUI, std::vector<std::string>{"LevelStartStreakBar"});
}

TEST_F(TutorialTablesTest, AnEmptyTableLoadsWithNoStep) {
  // An empty table is a successful load, unlike the unreadable ones in the next test. Index 0 is
  // already outside it, and the dialog has no step to open on.
  LoadSteps({});
  EXPECT_EQ(TutorialData::getDataCount(), 0);
  EXPECT_EQ(TutorialData::getData(0), nullptr);
  auto* dialog = Engine::GameObject::Create("Dialog")->AddComponent<TutorialDialog>();
  EXPECT_FALSE(dialog->OnLoaded());
}

TEST_F(TutorialTablesTest, ATableThatDoesNotReadLeavesNone) {
  const std::string whole = Files::StepsToBytes({EveryField()});
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The cases break at different points: a record count of -1, a record missing its last three
  // bytes, one announced record whose text length is -1, and no bytes at all. The explicit lengths
  // matter, since a string built from the plain literal would end at its first zero byte.
  const Case cases[] = {
      {"count -1", std::string("\xFF\xFF", 2)},
      {"cut short", whole.substr(0, whole.size() - 3)},
      {"negative text length", std::string("\x01\x00\xFF\xFF", 4)},
      {"no count", std::string()},
  };
  for (const Case& c : cases) {
    // A good table goes in first, so a count of 0 afterwards proves that the failed load removed
    // the earlier records.
    LoadSteps({EveryField()});
    // Cleared so that the single error expected below can only come from this load.
    log.lines.clear();
    ByteTableReader reader(c.bytes);
    EXPECT_FALSE(TutorialData::load(reader, "TutorialData_Bad_EN")) << c.what;
    EXPECT_EQ(TutorialData::getDataCount(), 0) << c.what;
    EXPECT_EQ(TutorialData::getData(0), nullptr) << c.what;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.what;
    EXPECT_NE(log.lines.back().message.find("TutorialData_Bad_EN"), std::string::npos) << c.what;
  }
  // Announces two blocks, but only two bytes follow the count, so the reader runs out before both
  // are read.
  ByteTableReader blocks(std::string("\x02\x00\x00\x01", 4));
  EXPECT_FALSE(TutorialBlocks::load(blocks, "TutorialBlocks_Bad"));
  EXPECT_EQ(TutorialBlocks::getDataCount(), 0);
}

TEST_F(TutorialTablesTest, BlockColoursReachTheBoardByName) {
  using ::EColorType;
  ByteTableReader reader(Files::BlocksToBytes({{0, 2, 4}, {0, 0, 1}, {0, 1, 0}, {0, 0, 2}, {0, 0, 3}}));
  ASSERT_TRUE(TutorialBlocks::load(reader, "test"));
  const std::vector<MatchThree::PuzzlePiece> pieces = TutorialBlocks::Pieces();
  ASSERT_EQ(pieces.size(), 5u);
  const EColorType expected[] = {EColorType::Green, EColorType::White, EColorType::Blue, EColorType::Red, EColorType::Purple};
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].colorType, expected[i]) << i;
    EXPECT_EQ(pieces[i].blockType, ::EBlockType::RegularTile) << i;
    EXPECT_EQ(pieces[i].tagType, ::ETagType::None) << i;
    EXPECT_FALSE(pieces[i].extra.has_value()) << i;
  }
  // The file's colour codes are not the board's enum values: code 4 is Green, which is 1 on the
  // board, and code 1 is White, which is 4. A plain cast would swap these two, hence the mapping
  // by name.
  EXPECT_EQ(static_cast<int>(pieces[0].colorType), 1);
  EXPECT_EQ(static_cast<int>(pieces[1].colorType), 4);
  EXPECT_EQ(pieces[0].number, 2);
}

TEST_F(TutorialTablesTest, ReservedCellsAreTheWellFormedHighlights) {
  TutorialData::Data first;
  // Only "3.4" is a cell. "1.2.3" and "5" do not have two parts and are passed over without a log
  // line, while "a.b" has two parts that are not numbers and causes the one error expected below.
  first.highlightTiles = {"3.4", "1.2.3", "5", "a.b"};
  LoadSteps({first, TutorialData::Data{}});
  log.lines.clear();
  // Three passes over 81 cells ask 243 times, yet one error is allowed, so the highlights must be
  // parsed once and kept between questions.
  for (int pass = 0; pass < 3; ++pass)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) EXPECT_EQ(TutorialData::IsReservedPos(x, y), x == 3 && y == 4) << x << "," << y;
  ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(log.lines.back().message, "Failed to highlight tile (a,b): Input string was not in a correct format.");
  // A step changed in place is read again.
  TutorialData::editData(1)->highlightTiles = {"7.8"};
  EXPECT_TRUE(TutorialData::IsReservedPos(7, 8));
}

TEST_F(TutorialTablesTest, DeletingAStepMovesTheLaterOnesDown) {
  std::vector<TutorialData::Data> steps(3);
  for (int i = 0; i < 3; ++i) steps[static_cast<size_t>(i)].uid = "s" + std::to_string(i);
  LoadSteps(steps);
  const TutorialData::Data* last = TutorialData::getData(2);
  // The index comes from the record's address, so it has to be asked before the deletion shifts
  // the records under this pointer.
  EXPECT_EQ(TutorialData::getIndex(last), 2);
  TutorialData::deleteData(0);
  EXPECT_EQ(TutorialData::getDataCount(), 2);
  EXPECT_EQ(TutorialData::getData(0)->uid, "s1");
  EXPECT_EQ(TutorialData::getData(1)->uid, "s2");
  EXPECT_EQ(TutorialData::getData(2), nullptr);
  // A record that does not lie in the table's own storage has no index, whatever its contents.
  TutorialData::Data elsewhere;
  EXPECT_EQ(TutorialData::getIndex(&elsewhere), -1);
}

TEST_F(TutorialTablesTest, OnlyListedTablesAreFetched) {
  // Only the English step table of Level1 is listed. The block table of the same level and the
  // steps of Level2 are therefore refused at once, and their callbacks never run.
  List({"TutorialData_Level1_EN"});
  bool called = false;
  EXPECT_FALSE(TutorialBlocks::loadAsync("Level1", nullptr, [&](bool) { called = true; }));
  EXPECT_FALSE(TutorialData::loadAsync("Level2", nullptr, "EN", [&](bool) { called = true; }));
  // Gives a fetch started by mistake the frames it would need to call back.
  runtime.RunFrames(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(TutorialData::loadAsync("Level1", nullptr, "EN", [&](bool ok) { called = ok; }));
  runtime.RunUntil([&] { return called; }, 10);
  EXPECT_TRUE(called);
  EXPECT_EQ(TutorialData::fileLoaded(), "Level1");
  EXPECT_GE(TutorialData::getDataCount(), 1);
}

// Keeps each dialog it is asked to show, so that a test can inspect its buttons and press retry
// itself.
class RecordingDialogs : public ErrorHandler::IErrorDialogs {
 public:
  std::vector<ErrorHandler::ErrorDialog> shown;
  std::string Localize(const std::string&, const std::string& fallback) override { return fallback; }
  Engine::Component* ShowErrorDialog(const ErrorHandler::ErrorDialog& dialog) override {
    shown.push_back(dialog);
    return Engine::GameObject::Create("Box")->transform();
  }
  void RestartGame() override {}
  void ReturnToMainMenu() override {}
  void CancelScheduledPopups() override {}
};

TEST_F(TutorialTablesTest, AFailedFetchOffersOnlyARetryAndCallsBackOnceItArrives) {
  auto dialogs = std::make_shared<RecordingDialogs>();
  ErrorHandler::SetDialogs(dialogs);
  // The address exists but leads to a file that does not, so the fetch is accepted and then fails.
  Engine::AddressablesCatalog::Add({"Data/TutorialData_Steps_EN", "TextAsset", "Data/Missing.bytes"});
  int calls = 0;
  // A success adds 1 and a failure 100, so a final count of 1 means exactly one successful
  // callback and no failed one.
  EXPECT_TRUE(TutorialData::loadAsync("Steps", nullptr, "EN", [&](bool ok) { calls += ok ? 1 : 100; }));
  runtime.RunFrames(5);
  ASSERT_EQ(dialogs->shown.size(), 1u);
  EXPECT_TRUE(dialogs->shown[0].hideClose);
  EXPECT_FALSE(dialogs->shown[0].closeAction);
  // The caller hears nothing of the failed attempt; the retry carries the same callback on.
  EXPECT_EQ(calls, 0);
  // The content is there by the time the player retries.
  Engine::AddressablesCatalog::Add({"Data/TutorialData_Steps_EN", "TextAsset", "Data/TutorialData_Level1_EN.bytes"});
  dialogs->shown[0].retryAction();
  runtime.RunFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TutorialData::fileLoaded(), "Steps");
  // The dialogs, the pending errors and the catalogue are reached through static calls and would
  // outlast this test, so they are put back.
  ErrorHandler::SetDialogs(nullptr);
  ErrorHandler::TakePendingErrors();
  Engine::AddressablesCatalog::Clear();
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
