#pragma once
// The habitat list of the areas tab: one card per habitat of the player's order, the newest at the
// top under a coming-soon card. A card shows the habitat's name and picture (locked or unlocked),
// its progress, the current and completed marks, a view button for a finished habitat and a
// download control for content not on the device. After a habitat is completed the list presents
// the unlock of the next one. The completed-habitat view (HabitatViewPopup) is opened from a card.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/AssetSpriteContainer.h"
#include "habitats/views/AreaButton.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"
#include "ui/framework/widgets/ProgressBarView.h"
#include "ui/framework/widgets/RadialProgressView.h"
#include "ui/mainmenu/HabitatScreens.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Harrowind::TQV {

class HabitatListItemView : public Engine::MonoBehaviour, public ILockViewAnimResponder {
 public:
  Engine::Ref<Engine::GameObject> Context;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<ProgressBarView> progressBar;
  Engine::Ref<Engine::GameObject> CompletedContainer;
  Engine::Ref<Engine::GameObject> CurrentContainer;
  Engine::Ref<Engine::Button> viewButton;
  Engine::Ref<Engine::Image> HabitatIcon;
  Engine::Ref<LockView> lockView;
  Engine::Ref<Engine::Button> itemButton;
  std::shared_ptr<const Engine::Sprite> UnlockedSprite;
  std::string HabitatId;
  Engine::Ref<Engine::GameObject> downloadContainer;
  // The download's progress, drawn as a radial fill.
  Engine::Ref<RadialProgressView> downloadProgress;
  Engine::Ref<Engine::Button> downloadRetryButton;
  Engine::Ref<Engine::Text> downloadRetryButtonText;
  Engine::Ref<Engine::Button> downloadButton;
  Engine::Ref<Engine::Text> downloadButtonText;
  bool isLocked = true;

  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value);
  bool IsCurrent() const;
  void SetIsCurrent(bool value);
  void SetCurrentFlag(bool value);
  void SetIsComplete(bool value);
  void SetVisible(bool value);
  void Unlock();

  void OnUnlockComplete(LockView* lockView) override;
  void OnLockOpened(LockView* lockView) override;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HabitatListItemView>(*this); }

 protected:
  void Start() override;
};

class HabitatListView : public Engine::Cloneable<HabitatListView, Engine::MonoBehaviour> {
 public:
  // The card template's name.
  std::string habitatItemPrefab;
  Engine::Ref<Engine::GameObject> comingSoonThumbnail;
  Engine::Ref<Engine::RectTransform> habitatListContainer;
  std::vector<float> zRotationList;
  std::shared_ptr<AssetSpriteContainer> AsyncHabitatLockedSprites;
  std::shared_ptr<AssetSpriteContainer> AsyncHabitatUnlockedSprites;
  std::map<std::string, System::Guid> progressViews;
  int32_t currentZRotation = 0;
  std::map<std::string, Engine::Ref<HabitatListItemView>> habitatItems;
  std::optional<std::string> pendingHabitatUnlock;
  bool isLoaded = false;
  Engine::Ref<Engine::ScrollRect> scrollbar;
  int32_t totalHabitats = 0;
  int32_t lastHabitatPositiion = -1;
  bool isInitialized = false;
  std::vector<std::function<void()>> callbackInitialized;

  void Initialize();
  void Release();
  void UpdateVisibleCards();
  HabitatListItemView* GetItem(const std::string& key) const;
  const std::map<std::string, Engine::Ref<HabitatListItemView>>& getHabitatItems() const { return habitatItems; }
  std::shared_ptr<AssetSpriteContainer> GetAssetContainer(bool locked) const;
  void UpdateHabitatProgress(HabitatListItemView* view, const std::string& habitatId);
  void TrackDownloadProgress(const std::string& habitatId, const System::Guid& guid);
  void PresentUnlockHabitat(const std::string& habitatId, const std::string& lastActiveId);
  // A callback given before the list is initialised runs once, when it is.
  void ScrollToCurrentHabitatView(int32_t currentHabitatPosition, std::function<void()> callback);
  void ScrolItemToCenterView(Engine::RectTransform* activedItem);
  void DoScrollToCurrent() { ScrollToCurrentHabitatView(lastHabitatPositiion, nullptr); }
  void RecoveryButtons();
  void OnRemoteDownloadStarted(const System::Guid& guid, const std::vector<std::string>& labels);
  void OnRemoteDownloadProgress(const System::Guid& guid, float progress);
  void OnRemoteDownloadComplete(const System::Guid& guid, bool success);


 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine StartRoutineBody();
  Engine::Routine UnlockPresentation(std::string habitatId, std::string lastActiveId);
  void OnItemClicked(const std::string& habitatId);
  void ShowDownload(HabitatListItemView* card, bool required);
  std::vector<HabitatListItemView*> Tracking(const System::Guid& guid) const;

  std::shared_ptr<Rx::CompositeDisposable> subscriptions_ = std::make_shared<Rx::CompositeDisposable>();
  System::Event<System::Guid, const std::vector<std::string>&>::Token startedToken_ = 0;
  System::Event<System::Guid, float>::Token progressToken_ = 0;
  System::Event<System::Guid, bool>::Token completeToken_ = 0;
};

// What the areas tab asks of the list, handed to it by the world map's scene.
class HabitatListAdapter : public IHabitatListView {
 public:
  explicit HabitatListAdapter(HabitatListView* list) : list_(list) {}
  void Initialize() override { if (list_) list_->Initialize(); }
  void Release() override { if (list_) list_->Release(); }
  void UpdateVisibleCards() override { if (list_) list_->UpdateVisibleCards(); }
  Engine::RectTransform* GetItem(const std::string& habitatId) override;
  void ScrolItemToCenterView(Engine::RectTransform* card) override { if (list_) list_->ScrolItemToCenterView(card); }

 private:
  Engine::Ref<HabitatListView> list_;
};

// What the main menu asks of the habitat screens: the map controller and the build view by their
// single instances, the list given here.
class HabitatScreensAdapter : public IHabitatScreens {
 public:
  explicit HabitatScreensAdapter(HabitatListView* list) : list_(list) {}
  void SetShowEffect(bool on) override;
  void CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                      std::shared_ptr<ArgBundle> bundle, float delay) override;
  void CompleteHabitatPlayback(const std::string& habitatId) override;
  void InitializeHabitatView(const std::optional<std::string>& habitatId) override;
  void MapHabitatCompleted(const std::string& nextHabitatId) override;
  void BuildViewHabitatCompleted() override;
  bool HasHabitatList() const override { return static_cast<bool>(list_); }
  void ScrollToCurrentHabitatView(int32_t position, std::function<void()> callback) override;
  void PresentUnlockHabitat(const std::string& habitatId, const std::string& lastActiveId) override;

 private:
  Engine::Ref<HabitatListView> list_;
};

// The completed-habitat view: the finished habitat plays on the map behind it.
class HabitatViewPopup : public Engine::Cloneable<HabitatViewPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::Button> ContinueButton;

  void OnShow() override;
  void DestroyPanel() override;
};

}  // namespace Harrowind::TQV
