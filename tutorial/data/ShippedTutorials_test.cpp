// The tutorial tables and sheet rows the game ships: built from their sources, and naming only
// commands, triggers, screen keys and texts the game knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/String.h"
#include "tutorial/data/TutorialCommandArgs.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/data/testing/TutorialTestSupport.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Tutorials.h"
#include "ui/level/hud/HudTutorialKeys.h"

namespace Harrowind::TQV::Testing {
namespace {

namespace fs = std::filesystem;
namespace Files = TutorialTableFiles;

fs::path DataRoot() { return Engine::Application::dataPath(); }

// EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void. A
// failed read marks the test as failed and still returns, so the caller goes on with whatever
// bytes holds.
std::string Read(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(System::AtomicFile::Read(path.string(), bytes)) << path;
  return bytes;
}

// Looks only at the folder itself, not at subfolders. A missing folder makes directory_iterator
// throw, which fails the calling test.
std::vector<fs::path> Sources() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DataRoot() / "Tutorials" / "Source"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // directory_iterator gives no fixed order; sorting keeps the order of failures the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

// The step tables the tuning's tutorial list names.
std::vector<std::string> ListedTables() {
  std::vector<std::string> names;
  for (const auto& row : nlohmann::json::parse(Read(DataRoot() / "Tuning" / "json" / "TutorialList.json"))) {
    const std::string file = row.value("fileName", "");
    // rfind with position 0 is a "starts with" test. Entries for other kinds, such as
    // "TutorialBlocks_" files, are passed over, since the tests read the listed names as step
    // tables.
    if (file.rfind("TutorialData_", 0) == 0) names.push_back(file);
  }
  return names;
}

// Every key a screen publishes for the overlay to frame.
std::set<std::string> ScreenKeys() {
  // Two fixed keys, then a booster and a goal key for the indices 0 to 3. A key that a screen
  // newly publishes has to be added here before a shipped step may name it.
  std::set<std::string> keys{HudTutorialKeys::Moves, "LevelStartStreakBar"};
  for (int32_t i = 0; i < 4; ++i) {
    keys.insert(HudTutorialKeys::Booster(i));
    keys.insert(HudTutorialKeys::Goal(i));
  }
  return keys;
}

// Spelled exactly as the columns of the text rows, where they are used as lookup keys.
const std::vector<std::string> Languages{"English", "French", "Spanish", "Italian", "German", "Portuguese", "Korean", "Japanese"};

// Sets up what the checks look names up in: the registered triggers, a dialog with its own action
// map, and the localization rows by id.
class ShippedTutorials : public TutorialTest {
 protected:
  ShippedTutorials() {
    TutorialEventDispatcher::RegisterEventTriggers();
    dialog = Engine::GameObject::Create("Dialog")->AddComponent<TutorialDialog>();
    runtime.RunFrames(1);
    for (const auto& row : nlohmann::json::parse(Read(DataRoot() / "TextFiles" / "Localizationdata.json")))
      texts[row.value("id", "")] = row;
  }
  // A command is known if either the dispatcher or the dialog's action map has it. The dialog must
  // exist by then, as the constructor sees to.
  bool KnownCommand(const std::string& command) const {
    // Arguments follow the name after a bar and are not checked: "cmd_LoadTutorialData|Level14" is
    // looked up as "cmd_LoadTutorialData".
    const std::string name = System::String::Split(command, "|").front();
    return TutorialEventDispatcher::HasCommand(name) || dialog->mapActionDispatcher.count(name) > 0;
  }
  TutorialDialog* dialog = nullptr;
  std::map<std::string, nlohmann::json> texts;
};

// The shipped bytes are exactly what the tool makes of their sources, so the two cannot drift.
TEST_F(ShippedTutorials, EqualTheToolOutputOfTheirSources) {
  const auto sources = Sources();
  // Without this floor an empty source folder would pass, as the loop would compare nothing.
  ASSERT_GE(sources.size(), 6u);
  for (const fs::path& source : sources) {
    const std::string name = source.stem().string();
    const std::string text = Read(source);
    // The file name picks the format: a stem starting with "TutorialBlocks_" is built as blocks,
    // anything else as steps.
    const std::string bytes = name.rfind("TutorialBlocks_", 0) == 0 ? Files::BlocksToBytes(Files::BlocksFromJson(text))
                                                                      : Files::StepsToBytes(Files::StepsFromJson(text));
    // EXPECT lets the loop go on, so one run reports all the tables that need rebuilding.
    EXPECT_EQ(Read(DataRoot() / "Data" / (name + ".bytes")), bytes) << name << ": run scripts/tutorials";
  }
}

// A kind may be given by name or by plain number, as the second step's trigger 2 shows.
TEST_F(ShippedTutorials, SourcesNameTheirKindsAndABadNameIsRefused) {
  const auto steps = Files::StepsFromJson(R"([{"trigger": "boardSettle", "dismiss": "clickAreaBox", "dialogType": "keep",
                                               "fingerType": "Tap"}, {"trigger": 2}])");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].trigger, static_cast<int32_t>(TutorialTriggerType::boardSettle));
  EXPECT_EQ(steps[0].dismiss, static_cast<int32_t>(TutorialDismissType::clickAreaBox));
  EXPECT_EQ(steps[0].dialogType, static_cast<int32_t>(TutorialData::DialogType::keep));
  EXPECT_EQ(steps[0].fingerType, static_cast<int32_t>(TutorialData::FingerType::Tap));
  EXPECT_EQ(steps[1].trigger, 2);
  // In turn: a misspelt name, the _Count marker, which is an enum member but no real kind, an
  // object where an array belongs, and JSON that is cut off.
  for (const char* bad : {R"([{"trigger": "boardSettled"}])", R"([{"dismiss": "_Count"}])", R"({"trigger": 1})", "[{"})
    EXPECT_THROW(Files::StepsFromJson(bad), System::FormatException) << bad;
}

// Every listed table parses, and each of its steps names known kinds, commands, cells, screen keys
// and a text in the eight languages with as many pages as the English one.
TEST_F(ShippedTutorials, EveryListedTableNamesOnlyWhatTheGameKnows) {
  const auto tables = ListedTables();
  // These names are required outright, because the loop below checks only what is listed and would
  // not notice a table dropped from the list.
  for (const char* expected : {"TutorialData_Level1_EN", "TutorialData_Level3_EN", "TutorialData_Level6_EN",
                               "TutorialData_Level14_EN", "TutorialData_Level23_EN", "TutorialData_StreakGift_EN"})
    EXPECT_NE(std::find(tables.begin(), tables.end(), expected), tables.end()) << expected << " is not listed";
  const std::set<std::string> keys = ScreenKeys();
  for (const std::string& table : tables) {
    std::vector<TutorialData::Data> steps;
    ASSERT_NO_THROW(steps = Files::StepsFromBytes(Read(DataRoot() / "Data" / (table + ".bytes")))) << table;
    ASSERT_FALSE(steps.empty()) << table;
    for (const TutorialData::Data& step : steps) {
      const std::string where = table + " " + step.uid;
      EXPECT_LT(step.trigger, static_cast<int32_t>(TutorialTriggerType::None)) << where;
      EXPECT_LT(step.dismiss, static_cast<int32_t>(TutorialDismissType::_Count)) << where;
      EXPECT_LT(step.dialogType, static_cast<int32_t>(TutorialData::DialogType::_Count)) << where;
      // Keyless triggers need the empty key listed; a story's end comes with the story's key.
      const bool keyed = step.trigger == static_cast<int32_t>(TutorialTriggerType::endStoryDialog);
      // With args {""} a keyless trigger passes and with {} it fails. For endStoryDialog it is the
      // reverse of empty that counts: {""} fails, and at least one non-empty key is needed.
      EXPECT_TRUE(keyed ? std::any_of(step.args.begin(), step.args.end(), [](const std::string& k) { return !k.empty(); })
                        : std::find(step.args.begin(), step.args.end(), "") != step.args.end())
          << where << " never fires on its trigger";
      for (const std::string& entry : step.preCommands) {
        // ASSERT, because the next line cuts off the 8 characters of "execute:" and substr would
        // throw on a shorter entry. Click actions carry no such prefix and are looked up as they
        // stand.
        ASSERT_EQ(entry.rfind("execute:", 0), 0u) << where << ": " << entry;
        EXPECT_TRUE(KnownCommand(entry.substr(8))) << where << ": " << entry;
      }
      for (const std::string& action : step.clickActions) EXPECT_TRUE(KnownCommand(action)) << where << ": " << action;
      for (const auto* cells : {&step.highlightTiles, &step.movableTiles, &step.highlightBackTiles, &step.highlightCoverTiles}) {
        for (const std::string& cell : *cells) {
          TutorialCommandArgs::Cell read;
          EXPECT_TRUE(TutorialCommandArgs::ReadCell(cell, read)) << where << ": " << cell;
        }
      }
      for (const std::string& key : step.highlightUI) EXPECT_TRUE(keys.count(key)) << where << ": no screen publishes " << key;
      // Skips the rest of the loop body for a step without a text, so checks that apply to all
      // steps belong above this line.
      if (step.description.empty()) continue;
      // Must stop the test here: operator[] on the next line would add an empty row for an unknown
      // id.
      ASSERT_TRUE(texts.count(step.description)) << where << ": no text " << step.description;
      const nlohmann::json& row = texts[step.description];
      // The step carries its own copy of the English text, which has to match the localization row
      // word for word.
      EXPECT_EQ(row.value("English", ""), step.text) << where;
      // Bars separate pages, so "a|b|c" counts 2 for three pages. Comparing the bar counts is
      // enough to compare the page counts.
      const auto pages = std::count(step.text.begin(), step.text.end(), '|');
      for (const std::string& language : Languages) {
        const std::string text = row.value(language, "");
        EXPECT_FALSE(text.empty()) << where << " " << language;
        EXPECT_EQ(std::count(text.begin(), text.end(), '|'), pages) << where << " " << language;
      }
    }
  }
}

// The sheet's rows start on keys the trigger dispatcher builds and run known commands; a load names
// a listed table.
TEST_F(ShippedTutorials, TheSheetsRowsUseKnownEventsAndLoadListedTables) {
  // Done before the fetch, so that it does not work on a DataTable instance or sheet reader set up
  // earlier in the same process.
  Utilities::SingletonBase<DataTable>::Destroy();
  DataTable::SetSheetReader(nullptr);
  const auto rows = DataTable::FetchAll<Tutorials::Data>();
  ASSERT_TRUE(rows.has_value());
  ASSERT_FALSE(rows->empty());
  const auto tables = ListedTables();
  bool areaBomb = false;
  for (const auto& row : *rows) {
    const std::string& event = row->_event;
    // Accepts two prefixes, one exact name, and names ending in "_Unlock". The size check keeps
    // size() - 7 from wrapping below zero and refuses a bare "_Unlock" with nothing before it.
    const bool known = event.rfind("EnterLevelStart Level", 0) == 0 || event.rfind("StoryDialog_", 0) == 0 ||
                       event == "first-sticker" ||
                       (event.size() > 7 && event.compare(event.size() - 7, 7, "_Unlock") == 0);
    EXPECT_TRUE(known) << row->uid << ": nothing raises " << event;
    // Guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(row->actions.empty()) << row->uid;
    // Stricter than KnownCommand: a sheet row's command must be in the dispatcher, and the
    // dialog's own actions do not count.
    EXPECT_TRUE(TutorialEventDispatcher::HasCommand(row->actions.front())) << row->uid << ": " << row->actions.front();
    if (row->actions.front() == "cmd_LoadTutorialData") {
      ASSERT_GE(row->actions.size(), 2u) << row->uid;
      // The second action is the tutorial's name: "Level14" becomes "TutorialData_Level14_EN", the
      // form the list uses.
      const std::string file = TutorialData::BuildFileName(row->actions[1], "EN");
      EXPECT_NE(std::find(tables.begin(), tables.end(), file), tables.end()) << row->uid << ": " << file << " is not listed";
    }
    // Stays true once one row matches, whatever rows come after it.
    areaBomb = areaBomb || (event == "EnterLevelStart Level14" && row->actions.size() > 1 && row->actions[1] == "Level14");
  }
  EXPECT_TRUE(areaBomb) << "the area bomb's tutorial is not loaded before level 14";
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
