#pragma once
// The loading screen panel shown over every scene change: the progress bar, the status text, one
// game tip, the account line with the build's version, the current start-up step text and, 20 s
// after it first shows, the "need help" button. It lives for the whole run once made, and is the
// session's loading view.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "session/hub/ILoadingView.h"
#include "ui/legacy/ScaleformOperations.h"

class LoadingSF : public Engine::MonoBehaviour, public ScaleformPanel, public ILoadingView {
 public:
  // Published once the screen has hidden itself.
  struct LoadingComplete {};

  struct Language {
    std::string language;  // the language's enumeration name, such as "English"
    Engine::Ref<Engine::GameObject> go;
  };

  // Set on the template.
  Engine::Text* loadingTmproTxt = nullptr;
  Engine::Text* accountInfo = nullptr;
  Engine::Text* loadingInfo = nullptr;
  Engine::GameObject* progressBarContainer = nullptr;
  float _loadingProgressTime = 0.25f;
  Engine::RectTransform* loadingBar = nullptr;
  bool isLocalization = false;
  std::vector<Engine::GameObject*> loadingTips;
  std::vector<Language> LanguageBundle;
  Engine::Button* needHelpbutton = nullptr;

  std::vector<int32_t> tipsList;
  std::function<void()> OnCallbackHidden;
  float m_contentDownloadProgress = 0.0f;
  float m_sceneLoadingProgress = 0.0f;

  Engine::RectTransform* loadingBarChild() const { return loadingBarChild_; }
  Engine::RectTransform* loadingBarBody() const { return loadingBar; }

  // ILoadingView
  void ShowLoadingScreen(bool gameReload, std::function<void()> callbackHidden) override;
  void HideLoadingScreen() override;
  bool tipActive() const override { return tipActive_; }

  void SetLoadingPercentage(float percent);
  void SetLoadingText(const std::string& loadText);
  void ToggleScreen(bool visible);
  void UpdateProgressBar();
  void DisableAllTips();
  // A start-up step's text and the remote content's download progress, as the broker brings them.
  void OnLoadingEvent(const std::string& eventInfo);
  void OnRemoteContentProgress(float progress);
  void NeedHelp();
  void ShowNeedHelpButton();

  std::string PanelClassName() const override { return "LoadingSF"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FirstStart();
  int32_t DrawTip();

  Engine::RectTransform* loadingBarChild_ = nullptr;
  bool tipActive_ = false;
  bool started_ = false;
  Rx::Disposable userIdSubscription_;
};
