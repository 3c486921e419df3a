#include "app/AppScene.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "backend/online/PlayFabLoginObserver.h"
#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "events/kinds/TQVOverrideObjectiveEvent.h"
#include "events/kinds/TQVHabitatReceiver.h"
#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/TQVTravelEvent.h"
#include "platform/engine/anim/AnimatorController.h"
#include "events/kinds/TQVTreasureHuntEvent.h"
#include "events/kinds/TQVTrophyRoomEvents.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "events/engine/TQVStreakEvent.h"
#include "events/screens/StreakTemplates.h"
#include "events/popups/CollectObjectiveInfoPopup.h"
#include "events/popups/EventPopupTemplates.h"
#include "events/popups/EventLevelStartTemplates.h"
#include "events/screens/TQVEventRewardPanelTemplate.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/SingletonType.h"
#include "collectibles/CollectiblesTemplates.h"
#include "collectibles/MiniGameTemplates.h"
#include "models/habitats/HabitatManager.h"
#include "habitats/views/HabitatViewTemplates.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/play/ActStageTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "rewards/DailyBonusTemplates.h"
#include "rewards/LivesPopupTemplates.h"
#include "rewards/OutofDigsPopup.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/GrantPopupTemplates.h"
#include "store/PurchaseTemplates.h"
#include "services/AdServices.h"
#include "store/StoreOfferTemplates.h"
#include "store/StoreTemplates.h"
#include "store/GoldCartTemplates.h"
#include "ui/mainmenu/profile/ProfileTemplates.h"
#include "services/AnalyticsServices.h"
#include "services/notifications/NotificationServices.h"
#include "session/hub/AppMain.h"
#include "session/hub/AudioData.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/titledata/TuningData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "tutorial/data/WatchEventDispatchers.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/story/StoryTemplates.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/presentation/SoundController.h"
#include "platform/engine/audio/AudioSource.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/legacy/UIManager.h"
#include "ui/level/loss/LossTemplates.h"
#include "ui/level/settings/SettingsTemplates.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/win/WinTemplates.h"
#include "ui/mainmenu/gates/GateTemplates.h"
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"
#include "ui/mainmenu/settings/SettingsTabTemplates.h"
#include "social/leaderboards/LeaderboardTemplates.h"
#include "tools/test/TestManger.h"
#include "tools/test/TestRewardScreens.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/kinds/TQVHabitatReceiver.h"
#include "events/screens/EndGameLoopTemplates.h"
#include "events/kinds/TQVDailyQuestEvent.h"
#include "events/screens/DailyQuestTemplates.h"
#include "events/kinds/TQVWeekendSaleEvent.h"
#include "events/kinds/StartupEventChecks.h"
#include "events/screens/SpellBookTemplates.h"

namespace Dwimbles {

namespace {

using Harrowind::TQV::AppMain;
using Harrowind::TQV::TuningData;
using Harrowind::TQV::MatchThree::MatchThreeGameSetting;
using Harrowind::Utilities::SingletonType;

// The sound table's clips, each the sound "Sfx/<field name>".
Engine::GameObject* BuildAudioClips() {
  Engine::GameObject* clips = Engine::GameObject::Create("AudioClips");
  auto* audio = clips->AddComponent<AudioData>();
  const std::pair<AudioData::Clip AudioData::*, const char*> fields[] = {
      {&AudioData::ConfirmSound, "ConfirmSound"}, {&AudioData::CancelSound, "CancelSound"},
      {&AudioData::ErrorSound, "ErrorSound"}, {&AudioData::ButtonSound, "ButtonSound"},
      {&AudioData::ViewChangeSound, "ViewChangeSound"}, {&AudioData::PurchasedCoins, "PurchasedCoins"},
      {&AudioData::PurchasedStars, "PurchasedStars"}, {&AudioData::SpendCoins, "SpendCoins"},
      {&AudioData::SpendStars, "SpendStars"}, {&AudioData::ObstacleFixedSound, "ObstacleFixedSound"},
      {&AudioData::Flower1Sound, "Flower1Sound"}, {&AudioData::Flower2Sound, "Flower2Sound"},
      {&AudioData::Flower3Sound, "Flower3Sound"}, {&AudioData::LevelActivate, "LevelActivate"},
      {&AudioData::LevelAppear, "LevelAppear"}, {&AudioData::LevelSelected, "LevelSelected"},
      {&AudioData::EpisodeComplete, "EpisodeComplete"}, {&AudioData::BloomTime1, "BloomTime1"},
      {&AudioData::FlowerEarned, "FlowerEarned"}, {&AudioData::ShuffleBoard, "ShuffleBoard"},
      {&AudioData::UnlockBooster, "UnlockBooster"}, {&AudioData::coinAddClip, "coinAddClip"},
      {&AudioData::coinsAppearClip, "coinsAppearClip"}, {&AudioData::starAppearClip, "starAppearClip"},
      {&AudioData::starAddClip, "starAddClip"}, {&AudioData::episodeCompleteClip, "episodeCompleteClip"},
      {&AudioData::fireWorkclip, "fireWorkclip"}, {&AudioData::mordquillHitClip, "mordquillHitClip"},
      {&AudioData::rescueDwimbleClip, "rescueDwimbleClip"}, {&AudioData::habitatItemUnlock, "habitatItemUnlock"},
      {&AudioData::homingbombRotateClip, "homingbombRotateClip"}, {&AudioData::stroyDialogueClip, "stroyDialogueClip"},
      {&AudioData::wheelRotateClip, "wheelRotateClip"}, {&AudioData::whellRewardClip, "whellRewardClip"},
      {&AudioData::scooterClip, "scooterClip"}, {&AudioData::boosterRocket, "boosterRocket"},
      {&AudioData::messageClose, "messageClose"}, {&AudioData::giftOpenClip, "giftOpenClip"},
      {&AudioData::explosionClip, "explosionClip"}, {&AudioData::homingbombCreate, "homingbombCreate"},
      {&AudioData::rocketCreate, "rocketCreate"}, {&AudioData::smallBombCreate, "smallBombCreate"},
      {&AudioData::bigBombCreate, "bigBombCreate"}, {&AudioData::spellBookThrow, "spellBookThrow"},
      {&AudioData::CardTap, "CardTap"}, {&AudioData::cardCreate, "cardCreate"},
      {&AudioData::levelfailClip, "levelfailClip"}, {&AudioData::cardsFly, "cardsFly"},
      {&AudioData::cardsAdds, "cardsAdds"}, {&AudioData::openMiniGamePopup, "openMiniGamePopup"}};
  for (const auto& [field, name] : fields) audio->*field = Engine::AudioClip::Load(std::string("Sfx/") + name);
  return clips;
}

// The game plays on the local account, so its tables come from the built-in files. The session
// hub reads them (the level list) from its start on; a reloaded application scene keeps them.
void LoadBuiltInTuning() {
  TuningData& store = TuningData::Instance();
  if (store.Get<Harrowind::TQV::LevelList>()) return;
  const auto result = store.LoadLocalFile(true);
  // Straight to stderr: the engine's log is off from AppMain on.
  if (!result) std::cerr << "dwimbles: built-in tuning: " << result.key << ": " << result.error << "\n";
}

// The live events' object, kept for the whole run: its handler ticks the events in every scene.
// Each event kind's component joins its Loaders as the kind is built.
void BuildEventSystem() {
  using namespace Harrowind::TQV::EventSystem;
  Engine::GameObject* object = Engine::GameObject::Create("TQVEventSystem");
  auto* handler = object->AddComponent<TQVEventHandler>();
  auto* manager = object->AddComponent<TQVEventManager>();
  manager->m_SingletonType = SingletonType::DontDestroyOnLoad;
  manager->eventHandler = handler;
  auto* rail = object->AddComponent<TQVCollectObjectiveEvent>();
  handler->Loaders.push_back(rail);
  auto* egg = object->AddComponent<TQVEasterEggEvent>();
  // The egg stands in for the rail's blue leaves: the blue tile wobbles as an egg and its shell
  // breaks when cleared.
  auto eggSetting = std::make_shared<Harrowind::TQV::SpecialBlockEventSetting>();
  eggSetting->label = "EasterEgg";
  eggSetting->blockType = ::EBlockType::RegularTile;
  eggSetting->colorType = ::EColorType::Blue;
  eggSetting->objectiveIconTargeted = "icon_BlueTile";
  eggSetting->objectiveIconReplaced = "icon_EasterEgg";
  eggSetting->objectiveSprite = Engine::SpriteCatalog::Find("event_easter_egg");
  eggSetting->blockAnimator = Engine::AnimatorController::Load("EasterEggTile");
  eggSetting->destroyingAnimator = ::ParticleEffectType::ParticleEffect_TileDestroy_EasterEgg;
  // The rail's texts name eggs for pieces, and its info popup shows the egg as its splash.
  eggSetting->objectiveWordTargeted = "id_event_collect_word";
  eggSetting->objectiveWordReplaced = "id_event_easteregg_word";
  eggSetting->spriteContainer = std::make_shared<Harrowind::TQV::SpritesContainer>();
  eggSetting->spriteContainer->sprites = {{"Splash", eggSetting->objectiveSprite, ""}};
  egg->eventBlockAssets = eggSetting;
  handler->Loaders.push_back(egg);
  handler->Loaders.push_back(object->AddComponent<TQVStreakEvent>());
  // Each seasonal event on an object of its own, with the receiver that marks its habitat entered.
  const auto seasonal = [object, handler]<typename Event>(Event*, TQVEventType type, const char* group) {
    Engine::GameObject* holder = Engine::GameObject::Create(TQVBaseEvent::TypeName(type));
    holder->transform()->SetParent(object->transform());
    holder->AddComponent<TQVHabitatReceiver>();
    auto* event = holder->AddComponent<Event>();
    event->eventType = type;
    event->eventHabitat.GroupId = group;
    handler->Loaders.push_back(event);
  };
  seasonal(static_cast<TQVHalloweenEvent*>(nullptr), TQVEventType::Halloween, "Halloween");
  seasonal(static_cast<TQVChristmasEvent*>(nullptr), TQVEventType::Christmas, "Christmas");
  seasonal(static_cast<TQVDudavOrur*>(nullptr), TQVEventType::DudavOrur, "DudavOrur");
  seasonal(static_cast<TQVDwimbleLagoon*>(nullptr), TQVEventType::DwimbleLagoon, "DwimbleLagoon");
  auto* tower = object->AddComponent<TQVMordquillTowerEvent>();
  tower->eventType = TQVEventType::MordquillTower;
  handler->Loaders.push_back(tower);
  auto* travel = object->AddComponent<TQVTravelEvent>();
  travel->eventType = TQVEventType::TravelEvent;
  handler->Loaders.push_back(travel);
  const auto trophyRoom = [object, handler]<typename Event>(Event*, TQVEventType type) {
    auto* room = object->AddComponent<Event>();
    room->eventType = type;
    handler->Loaders.push_back(room);
  };
  trophyRoom(static_cast<TQVTrophyRoomClimbEvent*>(nullptr), TQVEventType::TrophyRoomClimb);
  trophyRoom(static_cast<TQVTrophyRoomClimbEvent*>(nullptr), TQVEventType::TrophyRoomClimb2nd);
  trophyRoom(static_cast<TQVTrophyRoomResetEvent*>(nullptr), TQVEventType::TrophyRoomReset);
  trophyRoom(static_cast<TQVTrophyRoomResetEvent*>(nullptr), TQVEventType::TrophyRoomReset2nd);
  auto* hunt = object->AddComponent<TQVTreasureHuntEvent>();
  hunt->eventType = TQVEventType::TreasureHunt;
  handler->Loaders.push_back(hunt);
  // The end-game loop marks in its record whether the player is in its habitat.
  object->AddComponent<TQVHabitatReceiver>();
  handler->Loaders.push_back(object->AddComponent<TQVEndGameLoop>());
  auto* quests = object->AddComponent<TQVDailyQuestEvent>();
  quests->questSprites = Harrowind::TQV::UI::DailyQuestTemplates::QuestSprites();
  handler->Loaders.push_back(quests);
  handler->Loaders.push_back(object->AddComponent<TQVWeekendSaleEvent>());
  // The start-up schedule's live-event steps.
  StartupEventChecks::Install();
  Engine::Object::DontDestroyOnLoad(object);
}

// The tutorial manager with its executor, kept for the whole run, and the listener that sends a
// new player from the end of start-up straight into the first level.
void BuildTutorials() {
  using namespace Harrowind::TQV;
  if (TutorialManager::Instance() != nullptr) return;
  TutorialTemplates::Register();
  Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
  auto* dialog = object->AddComponent<TutorialDialog>();
  dialog->punctuationObjects = {TutorialTemplates::BuildPunctuation(object->transform())};
  auto* manager = object->AddComponent<TutorialManager>();
  manager->m_SingletonType = SingletonType::DontDestroyOnLoad;
  manager->dialog = dialog;
  Engine::Object::DontDestroyOnLoad(object);
  Engine::GameObject* loader = Engine::GameObject::Create("TutorialEventSystemLoader");
  loader->transform()->SetParent(object->transform());
  loader->AddComponent<TutorialEventSystemLoader>();
}

// The application's named sound effects, on the application object with a source of their own.
SoundController* BuildSoundController(Engine::GameObject& owner) {
  auto* sounds = owner.AddComponent<SoundController>();
  sounds->audioSource = owner.AddComponent<Engine::AudioSource>();
  const auto load = [](const char* path) { return Engine::AudioClip::Load(path); };
  sounds->coinAddClip = load("Sfx/coinAddClip");
  sounds->coinsAppearClip = load("Sfx/coinsAppearClip");
  sounds->starAppearClip = load("Sfx/starAppearClip");
  sounds->starAddClip = load("Sfx/starAddClip");
  sounds->episodeCompleteClip = load("Sfx/episodeCompleteClip");
  sounds->fireWorkclip = load("Sfx/fireWorkclip");
  sounds->mordquillHitClip = load("Sfx/mordquillHitClip");
  sounds->rescueDwimbleClip = load("Sfx/rescueDwimbleClip");
  // The intro story's three lines share the dialogue sound.
  sounds->story1 = sounds->story2 = sounds->story3 = load("Sfx/stroyDialogueClip");
  sounds->dwimbletteCry = load("Level/dwimbletteCry");
  sounds->mordquillSmile = load("Level/mordquillSmile");
  return sounds;
}

}  // namespace

void RegisterAppTemplates() { Engine::Templates::Register("Prefabs/AudioClips", BuildAudioClips); }

void BuildAppMainScene(Engine::Scene&) {
  // The board's timings and charge tables as the game ships them.
  const auto setting = std::make_shared<const MatchThreeGameSetting>();
  auto* app = Engine::GameObject::Create("AppMain")->AddComponent<AppMain>();
  app->m_SingletonType = SingletonType::DontDestroyOnLoad;
  app->Setting = [setting] { MatchThreeGameSetting::Publish(setting); };
  // Keeps the backend login alive across the scenes.
  app->gameObject()->AddComponent<PlayFabLoginObserver>();

  UISystem::UIPopupManager* popups = UISystem::PopupTemplates::CreatePopupManager();
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->popupManager = popups;
  manager->soundController = BuildSoundController(*manager->gameObject());
  // The consent and age popups that the privacy and age start-up steps find here; a restarted
  // game keeps the first manager (it wakes once the scene is built) and its popups.
  if (GameManager::Instance() == nullptr || GameManager::Instance() == manager) Harrowind::TQV::GateTemplates::Place(*manager);

  // The build's content reach and its habitats: the session hub holds them, the tuning store
  // reads them from its first load on.
  const auto supported = Harrowind::TQV::SupportedContent::LoadBuiltIn();
  const auto habitats = Harrowind::TQV::HabitatTuning::LoadBuiltIn();
  Harrowind::TQV::SupportedContent::SetSessionAsset([supported] { return supported; });
  Harrowind::TQV::HabitatTuning::SetSessionAsset([habitats] { return habitats; });
  Harrowind::TQV::HabitatManager::AnswerLevelHelper();
  LoadBuiltInTuning();
  // The level-start screens and the sprite table they read.
  Harrowind::TQV::LevelStartTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::WinTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::LossTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::UI::StreakTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::UI::CollectObjectiveInfoPopup::Register(*popups->popupPrefabGroup);
  // The event level-start popups (the tower's drawing among them) and the event level-win popups.
  Harrowind::TQV::EventLevelStartTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::SettingsTemplates::Register(*popups->popupPrefabGroup);
  PurchaseTemplates::Register(*popups->popupPrefabGroup);
  StoreTemplates::Register(*popups->popupPrefabGroup);
  StoreOfferTemplates::Register(*popups->popupPrefabGroup);
  // The reward panels and the gift box they open, on the menu and in levels.
  Harrowind::TQV::RewardPanelTemplates::Register();
  Harrowind::TQV::EventSystem::EventRewardPanelTemplate::Register();
  Harrowind::TQV::GiftBoxTemplates::Register();
  Harrowind::TQV::CoinsHolderTemplates::Register();
  Harrowind::TQV::CurrencyHeaderTemplates::Register();
  // The support, welcome-back and promotion-code gifts and the sticker information popups.
  Harrowind::TQV::GrantPopupTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::DailyBonusTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::LivesPopupTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::OutofDigsPopupTemplates::Register(*popups->popupPrefabGroup);
  // The start-up's own error popup opens before any menu, over the loading screen.
  Harrowind::TQV::ConfirmPopupTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::SettingsTabTemplates::Register(*popups->popupPrefabGroup);
  // The task icon and the episode popups, which the menu's star button opens too.
  Harrowind::TQV::HabitatViewTemplates::Register(*popups->popupPrefabGroup);
  // The sticker books' rows and the collection-completed popup.
  Harrowind::TQV::CollectiblesTemplates::Register(*popups->popupPrefabGroup);
  // The mini-game's popups, the key window's popup and the in-level prize wheel.
  Harrowind::TQV::MiniGameTemplates::Register(*popups->popupPrefabGroup);
  // The story dialogues and the auto-skip question; the opening scene over the loading screen.
  Harrowind::TQV::StoryTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::StoryTemplates::RegisterIntro();
  Harrowind::TQV::LeaderboardTemplates::Register(*popups->popupPrefabGroup);
  // The profile with its rename, and the gold cart.
  Harrowind::TQV::ProfileTemplates::Register(*popups->popupPrefabGroup);
  GoldCartTemplates::Register(*popups->popupPrefabGroup);
  // The developer's sample popups and their sample text.
  TestScreenTemplates::Register(*popups->popupPrefabGroup);
  Harrowind::TQV::UI::DailyQuestTemplates::Register(*popups->popupPrefabGroup);
  TestRewardScreens::RegisterTemplates();
  // The event ending popups and the end-game loop's screens.
  Harrowind::TQV::EndGameLoopTemplates::Register(*popups->popupPrefabGroup);
  // The live events' info and steps popups, the travel map and the tower's completion.
  Harrowind::TQV::EventPopupTemplates::Register(*popups->popupPrefabGroup);
  // The weekly spell-book leaderboard's popup.
  Harrowind::TQV::UI::SpellBookTemplates::Register(*popups->popupPrefabGroup);
  manager->EnbaleStory = true;
  if (std::find(popups->errorPopups.begin(), popups->errorPopups.end(), "GenericConfirmPopup") == popups->errorPopups.end())
    popups->errorPopups.push_back("GenericConfirmPopup");
  if (!manager->boosterSprites) manager->boosterSprites = Harrowind::TQV::RewardPanelTemplates::RewardSprites();
  if (!manager->objectiveSprites) manager->objectiveSprites = Harrowind::TQV::LevelStartTemplates::BuildObjectiveSprites();
  // The legacy screens' manager, before the hub's loading screen asks for it.
  UIManager::PlaceInScene();
  // The analytics hub hears the login the start-up steps make.
  AnalyticsServices::PlaceInScene();
  AdServices::PlaceInScene();
  NotificationServices::PlaceInScene();
  auto* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  hub->m_SingletonType = SingletonType::DontDestroyOnLoad;
  // Level play spends its in-level boosters through the booster manager, so it lives for the run.
  auto* boosters = Engine::GameObject::Create("BoosterManager")->AddComponent<Harrowind::TQV::BoosterManager>();
  boosters->m_SingletonType = SingletonType::DontDestroyOnLoad;
  hub->SetSupportedContent(supported);
  hub->SetHabitatTuningData(habitats);
  // The stages beside the board, episode and event.
  hub->stageContainer = Harrowind::TQV::MatchThree::ActStageTemplates::EpisodeStages();
  hub->eventContainer = Harrowind::TQV::MatchThree::ActStageTemplates::EventStages();
  BuildEventSystem();
  BuildTutorials();
}

}  // namespace Dwimbles
