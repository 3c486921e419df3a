#pragma once
// The spawner of the legacy screens' panels and of the shared presentation layers. It finds or
// spawns the panel each screen component asks for, keeps the objects spawned for a screen so the
// facade can destroy them when it unloads that screen, and lives across scene loads. Asked for
// before one is placed, it makes itself from its template and warns.
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/hub/IScaleformUI.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"
#include "ui/legacy/ScaleformOperations.h"

class LevelWindowSF;
class LoadingSF;
class PopUpsSF;
namespace Harrowind::TQV {
class UILockHandler;
}

// The registered instance of a panel class this layer does not spawn (the in-level HUD, the map
// HUD): the panel registers itself when it starts and reads as none once its object is gone.
class PanelSlot {
 public:
  void Register(Engine::Component* owner, IScaleformPanel* panel) {
    owner_ = owner;
    panel_ = panel;
  }
  IScaleformPanel* get() const { return owner_ ? panel_ : nullptr; }

 private:
  Engine::Ref<Engine::Component> owner_;
  IScaleformPanel* panel_ = nullptr;
};

class UIManager : public Engine::MonoBehaviour {
 public:
  inline static PanelSlot GameHUDSF;
  inline static PanelSlot MapHUDSF;
  // The tutorial overlay registers here when it wakes.
  inline static PanelSlot TutorialSF;

  UIManager();
  ~UIManager() override;

  static UIManager* getInstance();
  // A scene that uses the legacy screens places the manager as it is built (its prefab when there
  // is one); the manager then outlives the scene, and a later scene's copy gives way to it.
  static UIManager* PlaceInScene();
  static UIManager* SafeInstance() { return getInstance(); }

  IScaleformPanel* GetGameHUDSF() const { return GameHUDSF.get(); }
  IScaleformPanel* GetMapHUDSF();
  // The level window, made from its template ("LevelWindow") whenever no live one exists.
  LevelWindowSF* GetLevelWindowSF();
  LoadingSF* GetLoadingSF();
  // The popup screen, built once from the blue and pink layouts (found, else spawned from their
  // templates), which live across scene loads; none without either layout.
  PopUpsSF* GetPopUpsSF();
  // The tutorial overlay, spawned from its template ("TutorialCanvas") when none is live.
  IScaleformPanel* GetTutorialSF();
  void DestroySFUI(IScaleformUI::UIScreen uiScreen);

  // The reward fly-in layer: the cached one while it lives, else (or with `force`) a new one
  // from the "_CoinsHolder" template; none without the template.
  static IRewardFlyIn* SpawnCoinHolder(bool force);
  // The same layer as an object, for the rewards screens that drive the layer itself.
  static Engine::GameObject* SpawnCoinHolderObject(bool force);
  // The effects canvas: the cached one while it lives, else (or with `force`) a new one from the
  // "_FxCanvasHolder" template that the live-event screens register; none without the template.
  static Engine::GameObject* SpawnFxCanvasHolder(bool force);
  // A new reward panel from its template at each call (none while the template is not
  // registered); the caller owns it.
  static Harrowind::TQV::UI::UIRewardPanelHandler* SpawnEventRewardPanel(bool force);
  static Harrowind::TQV::UI::UIStickerRewardPanelHandler* SpawnStickerReward(bool force);
  static Harrowind::TQV::UI::UIGridRewardPanelHandler* SpawnGridRewardPanel(bool force);
  static void HideAllChildren(Engine::GameObject* parentGOTransform);
  // The full-screen input-lock panel (template "_UILockPanel"), kept across scene loads; a new one
  // when none is live or when forced (the earlier one then stays where it is).
  static Harrowind::TQV::UILockHandler* SpawnUILockPanel(bool force);
  // The lock panel's template: a canvas over everything with one invisible, touch-eating picture.
  static Engine::GameObject* BuildUILockPanel();

 protected:
  void Awake() override;

 private:
  bool _Exist(IScaleformUI::UIScreen ui);
  bool _AddUIObject(IScaleformUI::UIScreen ui, std::vector<Engine::GameObject*> go, bool force);
  bool _DestroyUIObject(IScaleformUI::UIScreen ui);

  inline static Engine::Ref<UIManager> instance;
  Engine::Ref<LoadingSF> loadingSF;
  Engine::Ref<LevelWindowSF> levelWindowSF;
  std::unique_ptr<PopUpsSF> popUpsSF;
  Engine::Ref<Engine::GameObject> coinHolder;
  Engine::Ref<Engine::GameObject> fxCanvasHolder;
  Engine::Ref<Harrowind::TQV::UILockHandler> lockHolder;
  std::map<IScaleformUI::UIScreen, std::vector<Engine::Ref<Engine::GameObject>>> UIObjects;
};
