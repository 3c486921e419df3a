#include "ui/mainmenu/MenuTexts.h"

#include <gtest/gtest.h>

#include <memory>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/gates/GateTemplates.h"
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"
#include "ui/mainmenu/settings/SettingsTabTemplates.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV::Testing {
namespace {

class MenuTextsTest : public LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
};

// Every label of the menu's screens and popups names a text that each of the eight languages has
// in the built-in table, so that a player who picks any of them reads no stand-in.
TEST_F(MenuTextsTest, EveryLabelOfTheMenuScreensHasItsTextInEveryLanguage) {
  Engine::RectTransform* canvas = Engine::CreateUiObject("Canvas");
  canvas->gameObject()->AddComponent<Engine::Canvas>();
  MainMenuTemplates::Build(canvas);
  GateTemplates::BuildConsentPopup(canvas);
  GateTemplates::BuildAgePopup(canvas);
  PrefabGroup group;
  ConfirmPopupTemplates::Register(group);
  SettingsTabTemplates::Register(group);
  for (const auto& chunk : group.List()) chunk.prefab.build();
  runtime.RunFrames(1);

  // The ids the screens' code writes besides their fixed labels.
  std::set<std::string> ids{"id_ui_39", "id_ui_192", "id_ui_132", "id_string_95", "id_string_21"};
  for (const MenuTexts* texts : Engine::Object::FindObjectsOfType<MenuTexts>(true))
    for (const MenuTexts::Label& label : texts->labels) ids.insert(label.id);
  EXPECT_GT(ids.size(), 40u);

  std::ifstream file(Engine::Application::dataPath() + "/TextFiles/Localizationdata.json");
  std::map<std::string, nlohmann::json> rows;
  for (const auto& row : nlohmann::json::parse(file)) rows[row["id"].get<std::string>()] = row;
  for (const std::string& id : ids) {
    const auto row = rows.find(id);
    ASSERT_NE(row, rows.end()) << id;
    for (const char* language : {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Korean", "Japanese"})
      EXPECT_FALSE(row->second.value(language, std::string()).empty()) << id << " " << language;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
