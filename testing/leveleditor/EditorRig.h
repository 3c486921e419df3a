#pragma once
// Test support: the level editor built headless as its scene builds it, over a session hub in
// level-design mode, with its persistent folder and its content folder for writes in a fresh
// temporary folder (levels are still read from the shipped content until WriteToScratch).
#include <filesystem>
#include <memory>
#include <string>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "session/hub/GameData.h"
#include "session/ports/ApplicationPort.h"
#include "session/ports/testing/ScopedPort.h"
#include "testing/board/BoardLogCapture.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/EditorScene.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tools/leveleditor/ToolWindow.h"

namespace Harrowind::TQV::LevelEditor {

class EditorRig {
  // The session asks the editor itself whether it runs.
  struct EditorApplication final : Ports::NullApplication {
    bool IsLevelEditorEnabled() override { return LevelDesigner::IsEnabled(); }
  };

 public:
  Ports::Testing::ScopedPort<Ports::IApplication> application{std::make_shared<EditorApplication>()};
  std::filesystem::path folder;
  std::string shippedData;
  Engine::HeadlessRuntime runtime;
  // After the runtime, which starts the engine's events afresh.
  MatchThree::BoardLogCapture log;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue = Levels::PuzzleBlockSettings::Default();
  LevelDesigner* editor = nullptr;

  explicit EditorRig(bool start = true) {
    Engine::Random::InitState(3);
    folder = std::filesystem::temp_directory_path() /
             ("dw_editor_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" + std::to_string(counter()++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "persistent");
    Engine::Application::SetPersistentDataPath((folder / "persistent").string());
    shippedData = Engine::Application::dataPath();
    LevelDesignerToolData::ResetForTests();
    editor = BuildLevelEditor(BoardPieceSetting::WellPictures(), catalogue);
    if (start) Start();
  }
  ~EditorRig() {
    Engine::Application::SetDataPath(shippedData);
    std::filesystem::remove_all(folder);
  }
  EditorRig(const EditorRig&) = delete;
  EditorRig& operator=(const EditorRig&) = delete;

  // Makes the hub and runs the editor's start to its end.
  void Start() {
    if (GameData::Instance() == nullptr) Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    runtime.RunFrames(3);
  }
  // Level files are written to (and read from) a scratch content folder from here on.
  std::filesystem::path WriteToScratch() {
    std::filesystem::create_directories(folder / "content");
    Engine::Application::SetDataPath((folder / "content").string());
    return folder / "content";
  }
  void ReadShipped() { Engine::Application::SetDataPath(shippedData); }

  EditablePuzzleBlock& Cell(int32_t x, int32_t y) const { return *editor->GetEditableBlock({x, y}); }
  BlockLibraryWindow& Library() const { return *BlockLibraryWindow::Instance(); }

 private:
  static int& counter() {
    static int value = 0;
    return value;
  }
};

}  // namespace Harrowind::TQV::LevelEditor
