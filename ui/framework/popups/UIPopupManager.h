#pragma once
// Opens every popup of the game by its class, keeps the stack of open popups (its top is the
// popup in front), dismisses, hides and unhides them, and creates message boxes. Templates come
// from one template group, each under its popup's address: the last dot-separated part of the
// class name ("Harrowind.TQV.LevelStartPopup" -> "LevelStartPopup"). Lives across scene changes.
//
//   manager->ShowPopup<LockedItemPopup>([](LockedItemPopup* p) { if (p) p->UpdateHUD(...); }, args);
//
// Entries of popups destroyed without a dismiss are dropped as soon as the manager looks at the
// stack, so they never block reopening their class.
//
// The schedule queues popups that must wait for an idle world map (no popup open, no scene
// loading, the scene "WorldMap", the main menu entered on its home tab) and shows them one at a
// time, lowest priority first, each after a short pause:
//   manager->ShowPopUpAuto<DailyBonusPopup>(args, 50);
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/PrefabGroup.h"
#include "foundation/core/SingletonMono.h"
#include "foundation/core/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/ScheduledPopUp.h"
#include "ui/framework/popups/UIBasePopup.h"

class MessageBox;

namespace UISystem {

class UIPopupManager : public Harrowind::Utilities::SingletonMono<UIPopupManager> {
 public:
  enum class PopupCanvas : int32_t { Normal = 0, Error = 1 };

  struct OpenDialog {
    Engine::Ref<UIBasePopup> popup;
    std::string className;  // kept when the popup is gone
  };

  // Set in the template.
  std::vector<Engine::Ref<Engine::Canvas>> commonPopupsCanvas;
  std::vector<Engine::Ref<Engine::Component>> sceneInitializerBases;
  Engine::Ref<Engine::Transform> popupParentTransform;
  std::shared_ptr<PrefabGroup> popupPrefabGroup;
  Engine::Ref<Engine::Transform> errorPopupTransform;
  std::vector<std::string> errorPopups;  // addresses of the error popups

  std::map<std::string, Engine::Ref<UIBasePopup>> popupMap;
  std::vector<OpenDialog> OPEN_DIALOGS;  // back() is the top
  std::vector<Engine::Ref<UIBasePopup>> HIDDEN_DIALOGS;
  // The popup shown last; reads empty once it is destroyed.
  Engine::Ref<UIBasePopup> activePanel;

  using ClientCallback = std::function<void(UIBasePopup*)>;

  // Opens a popup of the class (full name). The client callback runs in this frame, after the
  // popup is on the stack and before its OnShow; it is not called for a refused duplicate or a
  // missing template.
  void ShowPopup(const std::string& panelType, ClientCallback clientCallback, std::shared_ptr<ArgBundle> argBundle,
                 bool allowDuplicates);
  template <typename T>
  void ShowPopup(std::function<void(T*)> clientCallback, std::shared_ptr<ArgBundle> argBundle,
                 bool allowDuplicates = false) {
    ShowPopup(Harrowind::Utilities::FullTypeName<T>(),
              [clientCallback = std::move(clientCallback)](UIBasePopup* popup) {
                if (clientCallback) clientCallback(dynamic_cast<T*>(popup));
              },
              std::move(argBundle), allowDuplicates);
  }
  template <typename T>
  void ShowPopup(std::shared_ptr<ArgBundle> argBundle = nullptr) {
    ShowPopup<T>(std::function<void(T*)>(), std::move(argBundle), false);
  }
  // Shows a popup that already exists.
  UIBasePopup* ShowPopup(UIBasePopup* panel, std::shared_ptr<ArgBundle> argBundle);

  // Exactly this class (full name) is on the stack.
  bool PopupTypeOpen(const std::string& panelType);
  template <typename T>
  bool PopupTypeOpen() {
    return PopupTypeOpen(Harrowind::Utilities::FullTypeName<T>());
  }
  // A popup of this address is on the stack, whatever its namespace.
  bool PopupAddressOpen(const std::string& address);
  bool isShowingPopupOfType(const std::string& panelType);
  template <typename T>
  bool isShowingPopupOfType() {
    return isShowingPopupOfType(Harrowind::Utilities::FullTypeName<T>());
  }
  UIBasePopup* getTopMostPopup(bool remove);
  int32_t getOpenPopupCount();

  void onDismiss(UIBasePopup* popup);
  void dismissTopMostPopup();
  void dismissAllOpenPopups();
  void dismissPopupsOnTopOf(UIBasePopup* popup);
  void hideAllOpenPopups();
  void unhideAllOpenPopups();
  void HideActivePanel();

  void RegisterPopup(const std::string& panelType, UIBasePopup* popup);
  void DeRegisterPopup(UIBasePopup* popup);
  // Drops the stack and hidden-list entries of a popup whose object is going.
  void ForgetDestroyed(UIBasePopup* popup);

  void RegisterSceneInitializer(Engine::Component* initializer);
  void UnRegisterSceneInitializer(Engine::Component* initializer);

  MessageBox* GetMessageBox(const std::string& address, PopupCanvas canvas);
  void GetMessageBox(const std::string& address, const std::function<void(MessageBox*)>& callback);

  const Engine::Template* GetPopupPrefab(const std::string& label) const;
  static std::string GetPopupAddress(const std::string& panelType);
  template <typename T>
  static std::string GetPopupAddress() {
    return GetPopupAddress(Harrowind::Utilities::FullTypeName<T>());
  }

  // Sets the rendering camera of the common popup canvases.
  void CommonUIPopups_SetCamera(Engine::Component* camera);

  // --- the schedule
  std::vector<std::shared_ptr<ScheduledPopUp>> scheduledPopUps;
  bool isScheduleRunning = false;
  std::shared_ptr<ScheduledPopUp> runningPopup;
  // Drops the handler a schedule that never started was given.
  void ForgetScheduleComplete() { onScheduleComplete = nullptr; }

  int32_t SchedulePopUp(const std::string& panel, int32_t priority, std::function<bool()> canShow,
                        ClientCallback clientCallback, std::shared_ptr<ArgBundle> argBundle);
  bool ShowScheduledPopups(std::function<void(bool)> onComplete);
  void SortScheduledPopups();
  void CancelSchedulePopup(bool ignored = false);
  void RemoveScheduledPopUp(const std::string& panel);
  bool ExistInSchedule(const std::string& panel) const;
  bool ExistInSchedule(const std::string& key, const std::string& value);
  int32_t ScheduledPopupCount() const { return static_cast<int32_t>(scheduledPopUps.size()); }
  bool IsScheduleRunning() const { return isScheduleRunning || !scheduledPopUps.empty(); }
  bool CanShowPopup();
  std::shared_ptr<ScheduledPopUp> GetNextPopup();
  int32_t ShowPopUpAuto(const std::string& panel, std::shared_ptr<ArgBundle> argBundle, int32_t priority,
                        bool isAllowDuplicated, std::function<bool()> canShow, ClientCallback clientCallback);
  template <typename T>
  int32_t ShowPopUpAuto(std::shared_ptr<ArgBundle> argBundle = nullptr, int32_t priority = -1,
                        bool isAllowDuplicated = false, std::function<bool()> canShow = nullptr,
                        ClientCallback clientCallback = nullptr) {
    return ShowPopUpAuto(Harrowind::Utilities::FullTypeName<T>(), std::move(argBundle), priority, isAllowDuplicated,
                         std::move(canShow), std::move(clientCallback));
  }

  // The application's manager, else the one placed last.
  static UIPopupManager* Current();

  // Retired: only logs.
  void GetUIPrefab_Async(const std::string& address, const std::string& logName, Engine::Component* sceneHolder,
                         const std::function<void(UIBasePopup*)>& callback);

 private:
  std::function<void(bool)> onScheduleComplete;
  void PruneDeadEntries();
  Engine::Routine ScheduleLoop();
  bool SceneLoading() const;
  void RemoveScheduled(const std::shared_ptr<ScheduledPopUp>& entry);
  int32_t scheduleGeneration_ = 0;
  std::shared_ptr<bool> shownDone_;  // set by the shown entry's dismiss listener
  UIBasePopup* LoadPopup(const std::string& address);
  bool IsErrorPopup(const std::string& address) const;
};

}  // namespace UISystem
