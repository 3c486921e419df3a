#include "app/LevelScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "foundation/view/CameraManager.h"
#include "foundation/view/CameraMatchWidth.h"
#include "matchthree/board/board/BoardPieceSetting.h"
#include "matchthree/board/board/BoardTileTemplate.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/input/MatchThreeInput.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/TilemapController.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/ActStageTemplates.h"
#include "matchthree/play/BoosterAnimationController.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "matchthree/play/effects/FxTemplates.h"
#include "matchthree/play/effects/BoosterDwimble.h"
#include "matchthree/play/effects/Projectiles.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "session/hub/ArgBundle.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "tools/debug/MatchThreeGameDebugMenu.h"
#include "ui/framework/presentation/BackgroundAudioTrack.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/legacy/UIManager.h"
#include "ui/level/hud/HudTemplates.h"

namespace Dwimbles {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::BoardPieceSetting;
using Harrowind::TQV::Levels::PuzzleBlockSettings;

// The board's backdrop, behind the tiles.
constexpr Engine::Color kBackdrop{0.12f, 0.16f, 0.26f, 1.0f};
// The stage's middle stands this far above the board's top edge, between it and the header.
constexpr float kStageAboveBoard = 1.25f;
// How far left and right of the world's middle the booster character waits, off the board.
constexpr float BoosterCharacterSide = 9.0f;
// The booster character's beam: it waits for the run-in, falls for its life and fades over the
// last part of it, two cells wide.
constexpr float kBeamSleep = 1.0f;
constexpr float kBeamLife = 1.2f;
constexpr float kBeamFade = 0.4f;
constexpr float kBeamRange = 4.0f;

// The application's published board setting, copied because the board takes a writable one; the
// shipped defaults when none is published (a scene built on its own).
std::shared_ptr<M3::MatchThreeGameSetting> BoardSetting() {
  const auto published = M3::MatchThreeGameSetting::Instance();
  return published ? std::make_shared<M3::MatchThreeGameSetting>(*published)
                   : std::make_shared<M3::MatchThreeGameSetting>();
}

M3::MatchThreeBoard* BuildBoard(const std::shared_ptr<PuzzleBlockSettings>& catalogue) {
  M3::RegisterBoardTileTemplate(M3::BoardTileTemplateName, catalogue);
  M3::RegisterLayerBlockTemplates();
  auto* board = Engine::GameObject::Create("MatchThreeBoard")->AddComponent<M3::MatchThreeBoard>();
  board->gameObject()->AddComponent<M3::ScoreData>();
  board->Setting = BoardSetting();
  board->BlockSetting = catalogue;
  board->Res.block = M3::BoardTileTemplateName;
  board->Res.backBlock = M3::LayerBlockTemplates::Back;
  board->Res.coverBlock = M3::LayerBlockTemplates::Cover;
  board->Res.childBlock = M3::LayerBlockTemplates::Child;
  board->Res.boardSetting = BoardPieceSetting::WellPictures();
  board->tileMap = Engine::GameObject::Create("Tilemap", board->transform())->AddComponent<M3::TilemapController>();
  return board;
}

Engine::Camera* BuildCamera() {
  Engine::GameObject* object = Engine::GameObject::Create("BoardCamera");
  object->tag = "MainCamera";
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackdrop;
  object->AddComponent<Harrowind::module::camera::CameraMatchWidth>();
  object->AddComponent<M3::MatchThreeCamera>()->orthoCam = camera;
  Harrowind::module::camera::CameraManager::PlaceInScene(camera);
  return camera;
}

// Frames the board camera on the board once the level controller has built it, and again whenever
// the controller asks for the board to be fitted anew. A level opened without a loading screen has
// no screen whose hiding starts play, so play starts here once the level is loaded.
class BoardFramer : public Engine::MonoBehaviour {
 public:
  Engine::Ref<M3::MatchThreeBoard> board;
  Engine::Ref<M3::MatchThreeGame> game;
  Engine::Ref<M3::MatchThreeCamera> camera;
  Engine::Ref<Engine::GameObject> stageRoot;
  Engine::Ref<Engine::GameObject> stagePlane;
  Engine::Ref<Engine::GameObject> stageAnchors;
  bool startsPlay = false;

 protected:
  void LateUpdate() override {
    M3::MatchThreeGame* controller = game.get();
    if (controller == nullptr || !controller->IsLoadCompleted) return;
    if (startsPlay) {
      startsPlay = false;
      controller->OnHideLoadingScreen();
    }
    if (controller->boardFitted) return;
    Engine::GameObject* well = board.get() != nullptr ? board->puzzleWellParent.get() : nullptr;
    if (camera.get() != nullptr && well != nullptr) camera->FitBoardToScreen(well->transform(), false);
    // The camera centres the board: its top edge is half the rows above the camera.
    if (board.get() != nullptr)
      for (Engine::GameObject* stage : {stageRoot.get(), stagePlane.get(), stageAnchors.get()})
        if (stage != nullptr)
          stage->transform()->SetLocalPosition({0.0f, static_cast<float>(board->gridY) * 0.5f + kStageAboveBoard, 0.0f});
    controller->boardFitted = true;
  }
};

}  // namespace

void BuildLevelScene(Engine::Scene&) {
  UIManager::PlaceInScene();
  Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializerScenePlay>();
  Engine::Camera* camera = BuildCamera();
  const std::shared_ptr<PuzzleBlockSettings> catalogue = PuzzleBlockSettings::Default();
  if (!catalogue) {
    M3::MatchThreeGame::LeaveUnplayableLevel("Blocks/BlockCatalogue", "the block catalogue cannot be read");
    return;
  }
  // A board sheet that could not be read leaves the board without its tiles' rules.
  if (const auto& errors = Harrowind::TQV::DataTable::Instance().LoadErrors(); !errors.empty()) {
    M3::MatchThreeGame::LeaveUnplayableLevel("Sheets", errors.front());
    return;
  }
  M3::MatchThreeBoard* board = BuildBoard(catalogue);

  // The controller first: the input finds it on its own object when it wakes. The controller
  // loads the session's current level when it starts.
  Engine::GameObject* controller = Engine::GameObject::Create("MatchThreeGame");
  auto* game = controller->AddComponent<M3::MatchThreeGame>();
  auto* input = controller->AddComponent<M3::MatchThreeInput>();
  input->matchBoard = board;
  input->boardCamera = camera;
  game->board = board;
  game->input = input;
  game->Setting = board->Setting;
  auto* stages = controller->AddComponent<M3::ActStageManager>();
  // The stage stands above the board, under the level's header: it rides the board camera, and
  // the framer puts it over the board's top edge once the board is framed.
  M3::ActStageTemplates::Register();
  Engine::GameObject* stageRoot = Engine::GameObject::Create("StageRoot", camera->transform());
  stages->stageRoot = stageRoot;
  // Beside the root, not under it: clearing a stage clears the root's children.
  Engine::GameObject* stagePlane = Engine::GameObject::Create("StagePlane", camera->transform());
  stages->stagePlane = stagePlane;
  // The boss's hit and damage points: at the stage's middle until a stage with hit markers takes
  // them along.
  Engine::GameObject* stageAnchors = Engine::GameObject::Create("StageAnchors", camera->transform());
  auto* anchors = Engine::GameObject::Create("MatchThreeHUD")->AddComponent<M3::MatchThreeHUD>();
  anchors->TargetBossPos = Engine::GameObject::Create("TargetBossPos", stageAnchors->transform());
  anchors->DamageBossPos = Engine::GameObject::Create("DamageBossPos", stageAnchors->transform());
  // The booster character, waiting hidden at the left side of the board until a booster slides it in.
  auto* boosterCharacter = controller->AddComponent<M3::BoosterAnimationController>();
  Engine::GameObject* character = Engine::GameObject::Create("BoosterCharacter");
  auto* characterLook = character->AddComponent<Engine::SpriteRenderer>();
  characterLook->SetSprite("Dwimble_nibblord");
  characterLook->sortingOrder = M3::FxSortingOrder;
  character->AddComponent<Engine::Animator>()->SetController("BoosterCharacter");
  // Its clip's event gives its voice.
  character->AddComponent<M3::BoosterDwimble>()->sound = Engine::AudioClip::Load("Level/boosterEatCake");
  // Its booster comes down on the board as a beam of light, once it has run in.
  Engine::GameObject* beam = Engine::GameObject::Create("BoosterBeam", character->transform());
  beam->AddComponent<Engine::SpriteRenderer>()->sprite = Engine::SpriteCatalog::Find("Fx_Flash");
  auto* fall = beam->AddComponent<M3::BeamParticle>();
  fall->sleepTime = kBeamSleep;
  fall->startLifeTime = kBeamLife;
  fall->pauseTime = kBeamFade;
  fall->SetRange(kBeamRange);
  character->SetActive(false);
  boosterCharacter->dummy = character;
  boosterCharacter->defaultPositionLeft = {-BoosterCharacterSide, 0.0f, 0.0f};
  boosterCharacter->defaultPositionRight = {BoosterCharacterSide, 0.0f, 0.0f};
  game->boosterHelper = boosterCharacter;
  // Off unless the run is in debug mode; the console's "debugmenu on" switches it on.
  controller->AddComponent<M3::MatchThreeGameDebugMenu>();

  // The level's effects and sounds, with its music.
  auto* music = controller->AddComponent<Engine::AudioSource>();
  music->SetLoop(true);
  auto* track = controller->AddComponent<BackgroundAudioTrack>();
  track->audioSource = music;
  // Boss levels have no music of their own yet, so they play the level loop too.
  const auto loop = Engine::AudioClip::Load("Music/LevelLoop");
  track->clips = {GameAudioClips{ELevelType::Collect, {loop}}, GameAudioClips{ELevelType::BossAttack, {loop}}};
  auto* fx = controller->AddComponent<M3::MatchFXController>();
  fx->board = board;
  fx->levelMusic = music;
  game->fxController = fx;
  game->matchCamera = camera->GetComponent<M3::MatchThreeCamera>();

  auto* framer = controller->AddComponent<BoardFramer>();
  framer->board = board;
  framer->game = game;
  framer->camera = game->matchCamera;
  framer->stageRoot = stageRoot;
  framer->stagePlane = stagePlane;
  framer->stageAnchors = stageAnchors;
  const GameData* hub = GameData::Instance();
  const LoadingScreen* loading = hub != nullptr ? hub->load() : nullptr;
  framer->startsPlay = loading == nullptr || !loading->LoadingNewScene();

  // The HUD around the board, and its legacy screen, through which a booster tap reaches level play.
  Harrowind::TQV::HudTemplates::BuildLevelHud();
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->sfUI() != nullptr)
    hub->sfUI()->ShowUI(IScaleformUI::UIScreen::GameHUD);
}

void RegisterLevelScene() { Engine::SceneManager::Register(LevelSceneName, BuildLevelScene); }

}  // namespace Dwimbles
