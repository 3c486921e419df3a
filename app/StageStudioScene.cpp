/*
 * Builds a scene that shows one act stage above an empty board, and registers it together with a
 * console command that opens it. The builder is given only the scene, so the stage index reaches
 * it through a static value: the command stores the index, then loads the scene, and the builder
 * reads it back. The stage's root and plane hang from the camera, while the well stands on its own
 * in the world. The setting object receives both the camera and the well.
 */
#include "app/StageStudioScene.h"

#include <string>
#include <vector>

#include "foundation/view/CameraManager.h"
#include "foundation/view/CameraMatchWidth.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/ActStageTemplates.h"
#include "matchthree/play/StageStudioSetting.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "session/hub/GameData.h"

namespace Dwimbles {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;

constexpr Engine::Color kBackdrop{0.12f, 0.16f, 0.26f, 1.0f};
// A full board's footprint, in cells.
constexpr float kBoardCells = 9.0f;
// The middle of a full board whose first cell is at the origin.
constexpr Engine::Vector3 kWellCentre{(kBoardCells - 1.0f) * 0.5f, (kBoardCells - 1.0f) * 0.5f, 0.0f};
// The stage's middle stands this far above the board's top edge, as in a level.
constexpr float kStageAboveBoard = 1.25f;

// Returns a reference, so the same function serves to read and to write. The index is 0 until it
// is set and is kept from one load of the scene to the next.
int32_t& PreviewStage() {
  static int32_t index = 0;
  return index;
}

}  // namespace

// Takes effect when the scene is next built; a stage already shown stays as it is.
void SetStageStudioStage(int32_t index) { PreviewStage() = index; }

void BuildStageStudioScene(Engine::Scene&) {
  Engine::GameObject* eye = Engine::GameObject::Create("BoardCamera");
  eye->tag = "MainCamera";
  auto* camera = eye->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackdrop;
  eye->AddComponent<Harrowind::module::camera::CameraMatchWidth>();
  auto* matchCamera = eye->AddComponent<M3::MatchThreeCamera>();
  matchCamera->orthoCam = camera;
  Harrowind::module::camera::CameraManager::PlaceInScene(camera);

  // The well: the board's footprint, which the setting frames.
  Engine::GameObject* well = Engine::GameObject::Create("PuzzleWell");
  // Nine cells from the origin have their centres at 0 to 8, so the middle is (9 - 1) * 0.5 = 4 on
  // both axes, and the 9 by 9 fill covers -0.5 to 8.5.
  well->transform()->SetPosition(kWellCentre);
  auto* fill = Engine::GameObject::Create("WellFill", well->transform())->AddComponent<Engine::SpriteRenderer>();
  fill->sprite = Engine::SpriteCatalog::Find("Well_Fill");
  fill->drawMode = Engine::SpriteDrawMode::Tiled;
  fill->size = {kBoardCells, kBoardCells};

  M3::ActStageTemplates::Register();
  auto* stages = Engine::GameObject::Create("ActStageManager")->AddComponent<M3::ActStageManager>();
  // The scene's objects wake once it is built; the stage loads now, from the session's stages.
  if (const GameData* hub = GameData::Instance()) stages->stageContainer = hub->stageContainer;
  // 9 * 0.5 + 1.25 = 5.75 above the camera, since both objects are its children: the height is
  // measured from the board's middle only while the camera is centred on the well.
  const Engine::Vector3 above{0.0f, kBoardCells * 0.5f + kStageAboveBoard, 0.0f};
  Engine::GameObject* stageRoot = Engine::GameObject::Create("StageRoot", eye->transform());
  stageRoot->transform()->SetLocalPosition(above);
  stages->stageRoot = stageRoot;
  Engine::GameObject* stagePlane = Engine::GameObject::Create("StagePlane", eye->transform());
  stagePlane->transform()->SetLocalPosition(above);
  stages->stagePlane = stagePlane;
  // Comes after the container, root and plane are assigned, because the load starts here. A failed
  // load only logs a warning, and the board stays on screen without a stage.
  stages->StartAct(PreviewStage(), M3::ActStageType::Episode, [](bool success, M3::ActStageHolder*) {
    if (!success) Engine::Debug::LogWarning("StageStudio: the stage did not load");
  });

  auto* setting = Engine::GameObject::Create("StageStudioSetting")->AddComponent<M3::StageStudioSetting>();
  setting->matchCamera = matchCamera;
  setting->PuzzleWellTransform = well->transform();
}

void RegisterStageStudioScene() {
  Engine::SceneManager::Register(StageStudioSceneName, BuildStageStudioScene);
  // With no argument the stage is 0, and "stagestudio 3" gives 3. Text such as "abc", or a number
  // too large for an int, makes std::stoi throw, and the command then returns with the index and
  // the scene unchanged.
  Engine::DebugConsole::Register("stagestudio", [](const std::vector<std::string>& args) {
    int32_t index = 0;
    try {
      if (!args.empty()) index = std::stoi(args.front());
    } catch (const std::exception&) {
      Engine::Debug::LogWarning("stagestudio: the stage is a number");
      return;
    }
    // Stored before the load, because the builder reads it.
    SetStageStudioStage(index);
    Engine::SceneManager::LoadScene(StageStudioSceneName);
  });
}

}  // namespace Dwimbles
