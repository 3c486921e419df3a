/*
 * Keeps the one application-wide manager alive across scenes and settles its language, its event
 * counter and the story hooks while it wakes. Awake registers the instance first, then reads the
 * stored settings, and last installs hooks that look up the manager and the game data afresh at
 * each call. Update throttles the back key and passes accepted presses to HandleBackKey, which
 * asks the popup, tutorial and screen ports in a fixed order and acts on the scene only when no
 * popup is open. Language and event number live both in fields and in PlayerPrefs, so they carry
 * over to the next run.
 */
#include "session/hub/GameManager.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/input/Input.h"
#include "platform/system/EnumNames.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/ports/TutorialPort.h"
#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "tuning/helpers/StoryHelper.h"
#include "tuning/localization/Localizationdata.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/PopupsPort.h"

namespace {

constexpr const char* kLanguageKey = "language";
constexpr const char* kGameEventIdKey = "gameEventId";

// The languages the game has texts for, in the order of its language list.
constexpr std::array<const char*, 8> kLanguages = {"English", "French", "German", "Spanish",
                                                   "Italian", "Portuguese", "Korean", "Japanese"};

// The spelling must match kLanguages exactly, because CheckAvailableLanguage compares the two as
// text.
std::string SystemLanguageName(Engine::SystemLanguage language) {
  switch (language) {
    case Engine::SystemLanguage::English: return "English";
    case Engine::SystemLanguage::French: return "French";
    case Engine::SystemLanguage::German: return "German";
    case Engine::SystemLanguage::Italian: return "Italian";
    case Engine::SystemLanguage::Japanese: return "Japanese";
    case Engine::SystemLanguage::Korean: return "Korean";
    case Engine::SystemLanguage::Portuguese: return "Portuguese";
    case Engine::SystemLanguage::Russian: return "Russian";
    case Engine::SystemLanguage::Spanish: return "Spanish";
    case Engine::SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case Engine::SystemLanguage::Unknown: return "Unknown";
  }
  return "Unknown";
}

// The callback is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle once the caller has returned.
Engine::Routine WaitThenCall(float delay, std::function<void()> callback) {
  co_await Engine::Wait::Seconds(delay);
  if (callback) callback();
}

}  // namespace

GameManager::GameManager() = default;

std::string GameManager::CheckAvailableLanguage() {
  const std::string device = SystemLanguageName(Engine::Application::systemLanguage());
  // This stays the answer when the loop finds no match: "Russian" is compared with all eight
  // names, equals none and yields "English".
  std::string result = "English";
  for (const char* language : kLanguages) {
    Engine::Debug::Log("having lang" + device + "---" + language);
    if (device == language) {
      result = language;
      break;
    }
  }
  return result;
}

// Changes the running language only; the stored setting is not written here.
void GameManager::SetLanguage(const std::string& language) {
  _language = language;
  // The duration words follow the language.
  TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(
      TimeLocalizationTimeTextInfo::GetTimeTextInfo(Harrowind::TQV::Localizationdata::GetLocale(language)));
}

void GameManager::Awake() {
  // A second manager, for instance from loading its scene again, destroys itself and returns
  // before it touches the settings or the hooks, so the first one keeps its state.
  if (_instance && _instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  Engine::Object::DontDestroyOnLoad(gameObject());
  _instance = this;

  // The device's language is only the initial choice; once a name is stored, later starts leave it
  // alone.
  if (!Engine::PlayerPrefs::HasKey(kLanguageKey)) {
    Engine::PlayerPrefs::SetString(kLanguageKey, CheckAvailableLanguage());
  }
  _language = Engine::PlayerPrefs::GetString(kLanguageKey, _language);
  // A stored name no text table knows (an older build's, a hand-edited file) reads as English.
  const auto known = Harrowind::TQV::Localizationdata::ConvertToLanguage(_language);
  // The round trip through the enum accepts a name only if it comes back unchanged. The
  // replacement affects the field alone, so the stored name stays and is checked again at the next
  // start.
  if (System::Enum::ToString(known) != _language) {
    Engine::Debug::LogWarning("Unknown stored language " + _language + ": English is used");
    _language = "English";
  }
  // The field already holds the name, but this call also selects the duration words. The argument
  // refers to _language itself, which is harmless as a self-assignment.
  SetLanguage(_language);
  Engine::Debug::Log("Current languge" + _language);

  if (!Engine::PlayerPrefs::HasKey(kGameEventIdKey)) Engine::PlayerPrefs::SetInt(kGameEventIdKey, 0);
  gameEventId = Engine::PlayerPrefs::GetInt(kGameEventIdKey, 0);
  InstallStoryHooks();
}

void GameManager::InstallStoryHooks() {
  Harrowind::TQV::StoryHelper::Hooks hooks;
  // Without game data or level info the answer is -1, which keeps "not known yet" apart from level
  // index 0.
  hooks.highestLevelComplete = [] {
    GameData* hub = GameData::Instance();
    return hub != nullptr && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() : -1;
  };
  hooks.currentHabitat = []() -> std::optional<std::string> {
    GameData* hub = GameData::Instance();
    return hub != nullptr && hub->playerData ? hub->playerData->HabitatProgress.GetCurrentHabitatName() : std::nullopt;
  };
  hooks.checkStory = [](const std::string& key, std::function<void(const std::string&, bool)> listener,
                        const ArgBundle* addArgs, bool force) {
    // With no manager alive the listener still hears (key, false), so a flow waiting for the
    // story's end can go on.
    const GameManager* app = Instance();
    if (app != nullptr) return app->CheckStory(key, std::move(listener), addArgs, force);
    if (listener) listener(key, false);
    return false;
  };
  Harrowind::TQV::StoryHelper::SetHooks(std::move(hooks));
}

void GameManager::Start() {
  using Harrowind::TQV::BoosterType;
  for (BoosterType type : {BoosterType::Tinkerby, BoosterType::Brawnick, BoosterType::Loggart, BoosterType::NibblordCake}) {
    inLevelBoosters.push_back(type);
  }
  for (BoosterType type : {BoosterType::Eldermoss, BoosterType::Delvick, BoosterType::Fizzlit, BoosterType::Tillrow}) {
    preLevelBoosters.push_back(type);
  }
}

void GameManager::Update() {
  // A press at 10.0 s sets timeStamp to 10.3; one at 10.2 is dropped without extending the pause,
  // and one at 10.4 is handled.
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && Engine::Time::time() > timeStamp) {
    timeStamp = Engine::Time::time() + BackKeyInterval;
    HandleBackKey();
  }
}

// The order of the checks is the priority: a press is used up by the first taker, so a popup's own
// callback comes before the tutorial overlay, and both come before closing popups or leaving the
// scene.
void GameManager::HandleBackKey() {
  Ports::IPopups& popups = Ports::Popups();
  if (popups.TriggerBackButtonCallback()) return;
  if (Ports::Tutorial().IsTutorialOverlayActive()) return;
  // Everything below goes through the popup manager; without one there is nothing to close or open.
  if (!popups.HasPopupManager()) return;

  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  const std::optional<Ports::TopPopup> popup = popups.TopMostPopup();
  if (popup) {
    // These popups close through their animation in this scene; if none is set, control falls
    // through to the general handling below.
    if (scene == "MatchThree") {
      Engine::Debug::Log("type" + popup->className);
      if ((popup->className == "LevelTryagainPopup" || popup->className == "LevelCompletePopup") &&
          popup->CloseAnimation) {
        popup->CloseAnimation();
        return;
      }
    } else if (scene == "WorldMap") {
      if (popup->className == "HabitatViewPopup" && popup->CloseAnimation) {
        popup->CloseAnimation();
        return;
      }
    }
    // The type picks which handler is tried. If that one is empty nothing closes, yet the press
    // still ends here and does not reach the scene actions.
    if (popup->BackButtonType != 0) {
      if (popup->CloseOnBackButton) popup->CloseOnBackButton();
    } else if (popup->ClosePopupClicked) {
      popup->ClosePopupClicked();
    }
    return;
  }

  if (scene == "MatchThree") {
    // An open booster tip takes the press, so asking to quit the level needs another one.
    if (Ports::Screens().CloseBoosterTip()) return;
    GameData* hub = GameData::Instance();
    if (IScaleformUI* facade = hub ? hub->sfUI() : nullptr) facade->SetIsQuitRequested(true);
  } else if (scene == "WorldMap") {
    popups.ShowPopup("ExitPopup", ArgBundle());
  } else if (scene == "MiniGame") {
    ArgBundle args;
    args.PutInt("MiniGame", 1);
    popups.ShowPopup("LevelSettingsPopup", args);
  }
}

void GameManager::OnApplicationFocus(bool focused) {
  Engine::AudioListener::SetPause(!focused);
  Engine::Debug::Log(std::string("Audio Status") + (focused ? "True" : "False"));
}

int32_t GameManager::getNewGameEventId() {
  // Counting up before storing makes 1 the first number of a new installation, and storing at once
  // keeps a restart from handing out the same number again.
  ++gameEventId;
  Engine::PlayerPrefs::SetInt(kGameEventIdKey, gameEventId);
  return gameEventId;
}

void GameManager::ReloadGame() { Engine::SceneManager::LoadScene("Restart", Engine::LoadSceneMode::Single); }

void GameManager::Wait(float delay, std::function<void()> callback) {
  StartRoutine(WaitThenCall(delay, std::move(callback)));
}
