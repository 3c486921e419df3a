/*
 * Runs the loading screen: shows it, fills its bar, picks a tip and takes it down again. Awake
 * registers the named calls and switches the object off, and the first ShowLoadingScreen does the
 * one-time set-up. Scene progress and content progress arrive separately, are stored as fractions
 * and meet in UpdateProgressBar. HideLoadingScreen runs the caller's callback at once, then lets
 * the bar run to full before the object goes off, and switching it off clears the tip through
 * OnDisable.
 */
#include "ui/legacy/LoadingSF.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "tuning/titledata/TuningResources.h"

namespace {

bool LeavesAPlayScene(const std::string& scene) { return scene == "WorldMap" || scene == "MatchThree" || scene == "MiniGame"; }

// The version text players see: the app version, then "-environment-commit" outside production,
// then the build number in brackets.
std::string DisplayVersion() {
  std::string text = Harrowind::TQV::TuningResources::ApplicationVersion();
  const auto info = Harrowind::TQV::TuningResources::LoadText("Build/BuildInfo");
  if (!info) return text;
  // Parsing with exceptions off turns broken text into a discarded value, which is not an object,
  // so the plain app version is returned instead of an error being thrown.
  const auto json = nlohmann::json::parse(*info, nullptr, false);
  if (!json.is_object()) return text;
  const std::string environment = json.value("buildEnvironment", "");
  // With version "1.2", environment "dev", commit "ab12" and build number "77" the text becomes
  // "1.2-dev-ab12(77)"; with environment "production" it is "1.2(77)".
  if (environment.find("prod") == std::string::npos) text += "-" + environment + "-" + json.value("commitHash", "");
  return text + "(" + json.value("buildNumber", "") + ")";
}

std::string AccountLine(const std::optional<std::string>& id) { return id.value_or("") + " " + DisplayVersion(); }

}  // namespace

void LoadingSF::Awake() {
  operations_.Add("SetLoadingPercentage", [this](float percent) { SetLoadingPercentage(percent); });
  operations_.Add("SetLoadingText", [this](std::string text) { SetLoadingText(text); });
  // The bar's first child is taken as its fill. Without a bar, a child or a RectTransform on that
  // child the pointer stays null, and the methods that size the fill skip that work.
  loadingBarChild_ = loadingBar && loadingBar->childCount() > 0
                         ? dynamic_cast<Engine::RectTransform*>(loadingBar->GetChild(0))
                         : nullptr;
  // Comes after the fill is found, because ToggleScreen also resets the fill's width.
  ToggleScreen(false);
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void LoadingSF::OnEnable() {
  Engine::Debug::Log("[TRACE] <color=blue>LoadingSF enabled</color>");
  const GameManager* manager = GameManager::Instance();
  if (!isLocalization || !manager) return;
  // Checked before anything is switched: a language with no entry would otherwise turn every
  // entry's object off and leave none showing.
  const bool known = std::any_of(LanguageBundle.begin(), LanguageBundle.end(),
                                 [&](const Language& entry) { return entry.language == manager->Language(); });
  if (!known) return;
  for (const Language& entry : LanguageBundle) {
    if (entry.go) entry.go->SetActive(entry.language == manager->Language());
  }
}

void LoadingSF::OnDisable() { DisableAllTips(); }

void LoadingSF::OnDestroy() { userIdSubscription_.Dispose(); }

void LoadingSF::FirstStart() {
  started_ = true;
  m_sceneLoadingProgress = 0.0f;
  m_contentDownloadProgress = 0.0f;
  if (accountInfo) {
    accountInfo->text = AccountLine(AccountService::Instance().SavedUserId());
    if (GameData* hub = GameData::Instance()) {
      // The subscription is kept in a member because its callback uses this panel; OnDestroy
      // disposes it so that no later id change reaches a destroyed object.
      userIdSubscription_ = hub->UserId.Subscribe([this](const std::optional<std::string>& id) {
        if (id && accountInfo) accountInfo->text = AccountLine(AccountService::Instance().AccountSettingsDisplay());
      });
    }
  }
  if (loadingInfo) loadingInfo->gameObject()->SetActive(false);
  if (needHelpbutton) needHelpbutton->onClick.AddListener([this] { NeedHelp(); });
  // Counted from the first show only; started_ keeps later shows from starting another timer.
  Invoke([this] { ShowNeedHelpButton(); }, 20.0f);
}

void LoadingSF::ToggleScreen(bool visible) {
  Engine::Debug::Log(std::string("[TRACE] ToggleScreen ") + (visible ? "True" : "False"));
  gameObject()->SetActive(visible);
  if (!loadingBarChild_ || !loadingBar) return;
  // Running moves are stopped before the width is reset, or an unfinished one would write over the
  // 100 units on its next step.
  Tweening::DOKill(loadingBarChild_);
  Tweening::DOKill(loadingBar);
  loadingBarChild_->SetSizeDelta({100.0f, loadingBar->rect().height});
}

void LoadingSF::ShowLoadingScreen(bool gameReload, std::function<void()> callbackHidden) {
  Engine::Debug::Log(std::string("[TRACE] ShowLoadingScreen ") + (gameReload ? "True" : "False"));
  // A callback still waiting from an earlier show is replaced here and never runs.
  OnCallbackHidden = std::move(callbackHidden);
  ToggleScreen(true);
  if (!started_) FirstStart();
  if (progressBarContainer) progressBarContainer->SetActive(true);
  if (gameReload) return;
  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  if (!LeavesAPlayScene(scene)) return;
  // Showing a screen that is already up does not pass through OnDisable, so the earlier tip is
  // cleared here; otherwise two tips could be lit together.
  DisableAllTips();
  if (loadingTips.empty()) return;  // nothing to draw from: no tip
  const int32_t index = DrawTip();
  Engine::GameObject* tip = loadingTips[static_cast<size_t>(index)];
  if (tip) {
    // Each tip is named after its text's id.
    const GameManager* manager = GameManager::Instance();
    if (auto* text = manager ? tip->GetComponent<Engine::Text>() : nullptr) manager->LocalizeText(tip->name, text, text->text);
    tip->SetActive(true);
  }
  tipActive_ = true;
}

// Expects at least one tip, which ShowLoadingScreen checks before calling.
int32_t LoadingSF::DrawTip() {
  const int32_t count = static_cast<int32_t>(loadingTips.size());
  // The last tip is left out of the plain draw.
  int32_t index = Engine::Random::Range(0, count - 1);
  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  const GameData* hub = GameData::Instance();
  // Levels count from 1 while the index counts from 0, so index 370 is level 371, the first to
  // pass the test below. Without level info the level is 0 and the plain draw stands.
  const int32_t level = hub && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0;
  if ((scene == "WorldMap" || scene == "MatchThree") && level > 370) {
    // Redraws until an index not yet in tipsList turns up. The loop can end because the list is
    // emptied as soon as it holds all tips: with 3 tips, draws of 2, 0 and 1 fill it and the
    // fourth draw is free again.
    do {
      index = Engine::Random::Range(0, count);
    } while (std::find(tipsList.begin(), tipsList.end(), index) != tipsList.end());
    tipsList.push_back(index);
    if (static_cast<int32_t>(tipsList.size()) >= count) tipsList.clear();
  }
  return index;
}

void LoadingSF::DisableAllTips() {
  for (Engine::GameObject* tip : loadingTips) {
    if (tip) tip->SetActive(false);
  }
  tipActive_ = false;
}

void LoadingSF::SetLoadingPercentage(float percent) {
  m_sceneLoadingProgress = percent / 100.0f;
  UpdateProgressBar();
}

void LoadingSF::SetLoadingText(const std::string& loadText) {
  if (loadingTmproTxt) loadingTmproTxt->text = loadText;
}

void LoadingSF::UpdateProgressBar() {
  if (!loadingBarChild_ || !loadingBar) return;
  // The bar starts a quarter full; the scene adds up to 0.25 and the content up to 0.4. Both
  // complete give 0.9, and the last tenth is left for HideLoadingScreen.
  const float fill = 0.25f + 0.25f * m_sceneLoadingProgress + 0.4f * m_contentDownloadProgress;
  const Engine::Rect body = loadingBar->rect();
  if (fill <= 0.0f) {
    loadingBarChild_->SetSizeDelta({100.0f, body.height});
    return;
  }
  // Stops the previous move so that two of them do not pull the width towards different targets.
  Tweening::DOKill(loadingBarChild_);
  Tweening::DOSizeDelta(loadingBarChild_, {fill * body.width, body.height}, _loadingProgressTime);
}

void LoadingSF::HideLoadingScreen() {
  Engine::Debug::Log("[TRACE] HideLoadingScreen");
  // The member is emptied before the call, so a second hide does not run the callback again, and a
  // callback that shows the screen anew can store its own without losing it.
  if (auto callback = std::exchange(OnCallbackHidden, nullptr)) callback();
  if (!loadingBarChild_ || !loadingBar) {
    ToggleScreen(false);
    return;
  }
  const Engine::Rect body = loadingBar->rect();
  Tweening::DOSizeDelta(loadingBarChild_, {body.width, body.height}, 0.5f).OnComplete([this] {
    // Telling the level and the memory game that the screen has gone comes with their seams.
    Rx::MessageBroker::Default().Publish(LoadingComplete{});
    ToggleScreen(false);
  });
}

void LoadingSF::OnLoadingEvent(const std::string& eventInfo) {
  if (!loadingInfo || eventInfo.empty()) return;
  // FirstStart switches this label off, so it stays out of sight until the first step with text
  // arrives.
  if (!loadingInfo->gameObject()->activeSelf()) loadingInfo->gameObject()->SetActive(true);
  loadingInfo->text = eventInfo;
}

void LoadingSF::OnRemoteContentProgress(float progress) {
  // Clamped so that a report of 2 counts as 1 and content cannot add more than its 0.4 share.
  m_contentDownloadProgress = std::clamp(progress, 0.0f, 1.0f);
  UpdateProgressBar();
}

void LoadingSF::NeedHelp() {
  Vendors::CrashReporter::LogException("Boot Screen Support Request");
  if (GameManager* app = GameManager::Instance()) app->OpenSupport();
}

void LoadingSF::ShowNeedHelpButton() {
  if (!needHelpbutton) return;
  // OutBack carries the scale slightly past 1 before it settles there.
  Tweening::DOScale(needHelpbutton->transform(), Engine::Vector3{1.0f, 1.0f, 1.0f}, 0.5f).SetEase(Tweening::Ease::OutBack);
}
