#pragma once
// The one entry point of the game into the tutorials: loads a tutorial's step table by name and
// hands it to the step executor, forwards triggers and dismissals to the trigger handlers and the
// executor, answers whether a tutorial runs or holds input, keeps the switches that turn
// tutorials off or to auto-skip, owns the input-lock panel and the registry of named watch events.
// It sits on a kept object beside its executor and registers itself as ITutorialManager.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "session/hub/AudioData.h"
#include "session/hub/ITutorialManager.h"
#include "ui/framework/popups/BoundCallback.h"

namespace Harrowind::TQV {

class TutorialDialog;
class TutorialSF;
class UILockHandler;
class WatchEventDispatcher;

// A watch listener: the same operation of the same object is one listener.
struct WatchEventDelegate {
  const void* target = nullptr;
  std::string method;
  std::function<bool(const std::string& key, const std::any& data)> call;
  bool operator==(const WatchEventDelegate& other) const { return target == other.target && method == other.method; }
};

class TutorialManager : public Utilities::SingletonMono<TutorialManager>, public ITutorialManager {
 public:
  Engine::Ref<TutorialDialog> dialog;
  Engine::Ref<TutorialSF> overlay;
  Engine::Ref<Engine::GameObject> tutorialCanvas;
  static inline bool isEnabled = true;
  bool IsEnableSkip = true;
  bool isTutorialShowing = false;
  bool isTutorialComplete = true;
  Engine::Ref<WatchEventDispatcher> watchEventDispatcher;
  Engine::Ref<UILockHandler> uiLockHandler;
  std::map<std::string, std::vector<WatchEventDelegate>> keyDispatchDict;

  // Tutorials on: the switch, the board setting and the level editor all allow them.
  static bool IsEnabled();

  // ---- ITutorialManager
  bool IsRunning() const override;
  bool IsFinished() const override;
  bool IsBlockInput() const override;
  bool IsLevelCompleteStep() const override;
  bool IsTutorialShowing() const override { return isTutorialShowing; }
  bool IsTutorialComplete() const override { return isTutorialComplete; }
  bool CanUseTile(int32_t x, int32_t y) const override;
  bool IsReservedPos(int32_t x, int32_t y) const override;
  bool Trigger(TutorialTriggerType type, const std::string& key) override;
  void Dismiss(TutorialDismissType type) override;
  void Skip() override;
  void DismissAll() override;
  bool LoadAsync(const std::string& name, std::function<void(bool)> callback, bool force) override;
  bool LoadBlocksAsync(const std::string& name,
                       std::function<void(const std::vector<MatchThree::PuzzlePiece>&)> loaded) override;

  // The current step's trigger; None without an executor, _Count without a step.
  TutorialTriggerType getTriggerType() const;
  bool Load(const std::string& name);
  // Fires a watch event: every listener of the key, in registration order; true when any took it.
  static bool Trigger(const std::string& key, const std::any& data);
  bool TriggerString(const std::string& eventName);
  void DismissTutorialOnLevelSelect() {}
  void SetEnable(bool enable);
  void TurnOff();
  void TurnOn();
  void Initial();
  UILockHandler* ToggleUILockPanel(bool show);
  void AddListenerFinish(const UISystem::BoundCallback& callback);
  void RemoveListenerFinish(const UISystem::BoundCallback& callback);
  void RefreshUpdateMaskArea();
  // The overlay's menu events: the view-change and button sounds, and hiding the legacy screen.
  void OnMenuEnterScene(int32_t number);
  void PlayButtonSound(int32_t number);
  void CloseMenu(int32_t number);

  void addKeyListener(const std::string& key, const WatchEventDelegate& listener, bool override);
  void removeKeyListener(const std::string& key, const WatchEventDelegate& listener);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialManager>(*this); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void PlayClip(EAudioClips clip);
  Engine::Routine UpdateMaskAreaFrames();
  bool Notify(const std::string& key, const std::any& data);
};

}  // namespace Harrowind::TQV
