#pragma once
// Test support for the tutorials: a session with a player record and a recording account, the
// tutorial list of the tuning store, the manager with its executor on a kept object, and the
// tables, switches and the local save forgotten after each case. Tables are written with the
// authoring tool into the data folder, where the built-in load finds them first.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/Application.h"
#include "platform/system/AtomicFile.h"
#include "session/player/PlayerData.h"
#include "session/player/LevelInfo.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialSave.h"
#include "session/ports/testing/ScopedPort.h"
#include "tutorial/data/TutorialService.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tutorial/presentation/TutorialDialog.h"

namespace Harrowind::TQV::Testing {

class TutorialTest : public PlayerDataTest {
 protected:
  Ports::Testing::ScopedPort<ITutorial> tutorialPort{std::make_shared<TutorialService>()};

  TutorialTest() {
    // The board's setting allows tutorials (without one they are off).
    MatchThree::MatchThreeGameSetting::Publish(std::make_shared<const MatchThree::MatchThreeGameSetting>());
    hub = StartHub();
    hub->playerData = std::make_shared<PlayerData>();
    if (!hub->levelInfo) hub->levelInfo = std::make_shared<LevelInfo>();
    List({"TutorialData_Level1_EN", "TutorialBlocks_Level1", "TutorialData_Steps_EN"});
  }
  ~TutorialTest() override {
    MatchThree::MatchThreeGameSetting::Publish(nullptr);
    TutorialData::unload();
    TutorialBlocks::unload();
    TutorialManager::isEnabled = true;
    ITutorialManager::IsAutoSkip = false;
    TutorialSave::Forget();
    DataTable::SetSheetReader({});
    Utilities::SingletonBase<DataTable>::Destroy();
  }

  // The tuning's tutorial list names these files (version 1, not forced).
  static void List(std::initializer_list<std::string> files, bool force = false) {
    std::string rows;
    for (const std::string& file : files)
      rows += std::string(rows.empty() ? "" : ",") + R"({"ver": 1, "fileName": ")" + file + R"(", "force": )" +
              (force ? "true" : "false") + "}";
    RegisterContentLists(TuningData::Instance());
    const TuningLoadResult loaded = TuningData::Instance().Load(TitleDataMap{{"TutorialList", "[" + rows + "]"}}, false);
    ASSERT_TRUE(loaded) << loaded.key << ": " << loaded.error;
  }

  // The manager with its executor, started.
  TutorialManager* PlaceManager(bool withDialog = true) {
    Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
    TutorialDialog* dialog = withDialog ? object->AddComponent<TutorialDialog>() : nullptr;
    TutorialManager* placed = object->AddComponent<TutorialManager>();
    placed->dialog = dialog;
    runtime.RunFrames(1);
    return placed;
  }

  // A step that starts on the trigger (empty key) and ends on the dismissal.
  static TutorialData::Data Step(TutorialTriggerType trigger, TutorialDismissType dismiss) {
    TutorialData::Data step;
    step.trigger = static_cast<int32_t>(trigger);
    step.dismiss = static_cast<int32_t>(dismiss);
    step.args = {""};
    return step;
  }
  // Writes "TutorialData_<name>_EN.bytes" into the data folder.
  static void WriteSteps(const std::string& name, const std::vector<TutorialData::Data>& steps) {
    System::AtomicFile::Write(Engine::Application::persistentDataPath() + "/" + TutorialData::BuildFileName(name, "EN") + ".bytes",
                              TutorialTableFiles::StepsToBytes(steps));
  }
  // Loads the steps as the loaded table.
  static void LoadSteps(const std::vector<TutorialData::Data>& steps) {
    ByteTableReader reader(TutorialTableFiles::StepsToBytes(steps));
    ASSERT_TRUE(TutorialData::load(reader, "test"));
  }

  // Sheet rows of "TQV-DataSheets - Tutorials.csv" (lines after the header).
  static void TutorialSheet(const std::string& rows) {
    Utilities::SingletonBase<DataTable>::Destroy();
    DataTable::SetSheetReader([rows](const std::string& name) -> std::optional<std::string> {
      if (name != "TQV-DataSheets - Tutorials.csv") return std::nullopt;
      return "uid,_event,event_target,completion,spawn[],actions[],next,delay,exculded_platforms[]\n" + rows;
    });
  }

  PlayerData& Player() { return *hub->playerData; }

  GameData* hub = nullptr;
};

}  // namespace Harrowind::TQV::Testing
