#include "app/LevelScene.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/board/BoardPieceSetting.h"
#include "matchthree/board/board/BoardTileTemplate.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/input/MatchThreeInput.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Dwimbles {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::BoardPieceSetting;
using Harrowind::TQV::Levels::PuzzleBlockSettings;

// Half a cell of room on every side of the board.
constexpr float kMargin = 0.5f;
// The board's backdrop, behind the tiles.
constexpr Engine::Color kBackdrop{0.12f, 0.16f, 0.26f, 1.0f};

// The application's published board setting, copied because the board takes a writable one; the
// shipped defaults when none is published (a scene built on its own).
std::shared_ptr<M3::MatchThreeGameSetting> BoardSetting() {
  const auto published = M3::MatchThreeGameSetting::Instance();
  return published ? std::make_shared<M3::MatchThreeGameSetting>(*published)
                   : std::make_shared<M3::MatchThreeGameSetting>();
}

// The frame behind the board's cells: a checkered fill with a rim, from the well pictures.
std::shared_ptr<BoardPieceSetting> WellSetting() {
  auto setting = std::make_shared<BoardPieceSetting>();
  auto find = [](const char* name) { return Engine::SpriteCatalog::Find(name); };
  setting->PuzzleWellFill = setting->PuzzleWellFill2 = find("Well_Fill");
  setting->PuzzleWellBottomLong = setting->PuzzleWellTopLong = find("Well_EdgeH");
  setting->PuzzleWellLeftLong = setting->PuzzleWellRightLong = find("Well_EdgeV");
  for (auto* corner : {&setting->PuzzleWellInnerNW, &setting->PuzzleWellInnerNE, &setting->PuzzleWellInnerSW,
                       &setting->PuzzleWellInnerSE, &setting->PuzzleWellOuterNW, &setting->PuzzleWellOuterNE,
                       &setting->PuzzleWellOuterSW, &setting->PuzzleWellOuterSE, &setting->PuzzleWellBottomShort,
                       &setting->PuzzleWellTopShort, &setting->PuzzleWellLeftShort, &setting->PuzzleWellRightShort})
    *corner = find("Well_Corner");
  return setting;
}

M3::MatchThreeBoard* BuildBoard(const std::shared_ptr<PuzzleBlockSettings>& catalogue) {
  M3::RegisterBoardTileTemplate(M3::BoardTileTemplateName, catalogue);
  M3::RegisterLayerBlockTemplates();
  auto* board = Engine::GameObject::Create("MatchThreeBoard")->AddComponent<M3::MatchThreeBoard>();
  board->Setting = BoardSetting();
  board->BlockSetting = catalogue;
  board->Res.block = M3::BoardTileTemplateName;
  board->Res.backBlock = M3::LayerBlockTemplates::Back;
  board->Res.coverBlock = M3::LayerBlockTemplates::Cover;
  board->Res.childBlock = M3::LayerBlockTemplates::Child;
  board->Res.boardSetting = WellSetting();
  return board;
}

Engine::Camera* BuildCamera() {
  Engine::GameObject* object = Engine::GameObject::Create("BoardCamera");
  object->tag = "MainCamera";
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackdrop;
  return camera;
}

// Loads the level once the scene's objects are awake: the board's game states take the level
// controller as it is registered on waking, which a scene builder's new components are not yet.
class FirstLevelLoader : public Engine::MonoBehaviour {
 public:
  Engine::Ref<M3::MatchThreeBoard> board;
  Engine::Ref<M3::MatchThreeGame> game;
  Engine::Ref<Engine::Camera> camera;

 protected:
  void Start() override {
    if (board.get() == nullptr || game.get() == nullptr) return;
    auto level = std::make_shared<M3::LevelData>();
    bool loaded = false;
    level->LoadLevelAsync(FirstLevelName, [&loaded](bool ok, M3::LevelData&) { loaded = ok; });
    if (!loaded) {
      std::cerr << "dwimbles: level " << FirstLevelName << " cannot be read\n";
      return;
    }
    game->LoadLevel(*board, std::move(level));
    if (camera.get() != nullptr) FrameBoard(*camera, *board);
  }
};

}  // namespace

void FrameBoard(Engine::Camera& camera, const M3::MatchThreeBoard& board) {
  const M3::Vector3 start = board.gridStartPoint();
  const float width = static_cast<float>(board.gridX);
  const float height = static_cast<float>(board.gridY);
  // Cells are one unit wide and centred on start + (x, y).
  const Engine::Vector3 centre{start.x + (width - 1.0f) * 0.5f, start.y + (height - 1.0f) * 0.5f, 0.0f};
  camera.transform()->SetPosition(centre);
  const float aspect = camera.aspect() > 0.0f ? camera.aspect() : 1.0f;
  const float halfHeight = (height + 2.0f * kMargin) * 0.5f;
  const float halfWidth = (width + 2.0f * kMargin) * 0.5f;
  camera.orthographicSize = std::max(halfHeight, halfWidth / aspect);
}

void BuildLevelScene(Engine::Scene&) {
  Engine::Camera* camera = BuildCamera();
  const std::shared_ptr<PuzzleBlockSettings> catalogue = PuzzleBlockSettings::Default();
  if (!catalogue) {
    std::cerr << "dwimbles: the block catalogue cannot be read; the level has no board\n";
    return;
  }
  M3::MatchThreeBoard* board = BuildBoard(catalogue);

  // The controller first: the input finds it on its own object when it wakes.
  Engine::GameObject* controller = Engine::GameObject::Create("MatchThreeGame");
  auto* game = controller->AddComponent<M3::MatchThreeGame>();
  auto* input = controller->AddComponent<M3::MatchThreeInput>();
  input->matchBoard = board;
  input->boardCamera = camera;

  auto* loader = controller->AddComponent<FirstLevelLoader>();
  loader->board = board;
  loader->game = game;
  loader->camera = camera;
}

void RegisterLevelScene() { Engine::SceneManager::Register(LevelSceneName, BuildLevelScene); }

}  // namespace Dwimbles
