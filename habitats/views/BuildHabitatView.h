#pragma once
// The build screen over the habitat: one task icon per action of the current set that may be
// built now. Buying spends stars locally, records the action, shows its props, saves the whole
// habitat record with one cloud call and reveals what became available; a finished habitat runs
// the completion sequence (episode-complete popup, then the habitat's reward).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "habitats/views/DecorationView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "session/account/PlayFabServiceResponse.h"
#include "session/player/HabitatProgress.h"

namespace Harrowind::TQV {

class BuildHabitatView : public Utilities::SingletonMono<BuildHabitatView> {
 public:
  Engine::Ref<Engine::GameObject> ContentContainer;
  // The task icon's template name.
  std::string DecorationConfirmationPrefab;
  Engine::Ref<Engine::Transform> TasksContainer;
  std::map<std::string, Engine::Ref<DecorationView>> decorationViews;
  float presentationDelay = 0.3f;
  Engine::Ref<Engine::RectTransform> buttonPositionTarget;
  Engine::Ref<Engine::Button> CloseTaskButton;
  Engine::Ref<Engine::GameObject> CurrencyHeader;
  Engine::Ref<Engine::Text> starText;
  Engine::Ref<Engine::CanvasGroup> contentGroup;
  std::string activeHabitatId;
  Engine::Ref<DecorationView> ActiveDecorationView;

  static BuildHabitatView* instance() { return Instance(); }

  void PopulateUI();
  void InitializeCurrentProgress();
  void HabitatCompleted(const std::string&) { InitializeCurrentProgress(); }
  void OnBuildTask(DecorationView* view, const std::string& habitatId, const std::string& actionId, int32_t price,
                   int32_t setIndex, const Habitat::HabitatAction& action);
  void UpgradeLocalHabitat(const std::string& habitatId, const std::string& actionId, int32_t setIndex, int32_t price);
  void UpdateHabitatView(const std::string& habitatId, const std::optional<Habitat::HabitatAction>& action);
  // Re-reads the habitat progress; a successful re-read gives back the price of the failed save.
  void FetchHabitatData(const std::string& habitatId, int32_t refund = 0);
  void HandleSaveHabitatError(const std::string& habitatId, const PlayFabService::PlayFabServiceResponse<bool>& response,
                              int32_t price = 0);
  std::vector<DecorationView*> CreateViewsForSet(const Habitat& habitat, int32_t setIndex);
  void ClearSetViews();
  void Open();
  void Close();
  void OnExpand(DecorationView* view);
  void Collapse(DecorationView* view);
  void ShowBuildIcons(DecorationView* kept);
  void HideBuildIcons(DecorationView* kept);
  DecorationView* FindDecorationView(const std::string& actionId) const;
  const std::map<std::string, Engine::Ref<DecorationView>>& GetDecorationViews() const { return decorationViews; }
  Engine::GameObject* GetTaskContainer() const { return TasksContainer ? TasksContainer->gameObject() : nullptr; }
  void ToggleClickEnable(bool enable);


 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine SetPresentation(std::string habitatId, float delay);
  Engine::Routine IconPresentation(std::vector<Engine::Ref<DecorationView>> icons, float delay);
  Engine::Routine UpgradeStory(HabitatProgress::HabitatUpgradedEvent upgraded, float delay);
  Engine::Routine RewardRoutine(std::string habitatId, float delay);
  void StartCompletionSequence(const std::string& habitatId);
  void WriteStars();

  bool uiWired_ = false;
  std::shared_ptr<Rx::CompositeDisposable> subscriptions_ = std::make_shared<Rx::CompositeDisposable>();
};

}  // namespace Harrowind::TQV
