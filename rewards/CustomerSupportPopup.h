#pragma once
// The popup that lists the unseen title news (paged) and the unclaimed support grants with their
// contents, and claims all of them with one request; and the popup that shows the sticker such a
// claim granted. The news come from the title-news side through TitleNewsSource, empty until it
// is filled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "rewards/CustomerSupportManager.h"
#include "rewards/StickerInfoPopups.h"
#include "session/account/FunctionModels.h"
#include "session/account/PlayFabServiceResponse.h"
#include "session/player/Bundle.h"
#include "tuning/tables/TitleNews.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV {

class CustomerSupportPopup : public UISystem::UIBasePopup {
 public:
  using SupportRewardCollectible = ::TQV::PlayFabService::Api::Models::SupportRewardCollectible;
  using ClaimResponse = ::TQV::PlayFabService::PlayFabServiceResponse<::TQV::PlayFabService::Api::Models::ClaimSupportItemsResult>;

  struct ItemModel {
    std::optional<TitleNews::Data> NewsItem;
    std::optional<::Bundle> ItemBundle;
    std::string InstanceId;
    std::string AvatarId;
    std::optional<SupportRewardCollectible> Collectible;
  };
  // What a claim takes of the models, in model order.
  struct Selection {
    std::vector<const ItemModel*> taken;
    std::vector<std::string> containerInstances;
    std::vector<std::string> newsIds;
    std::vector<std::string> avatars;
    std::optional<SupportRewardCollectible> collectible;
    int32_t bundles = 0;
  };
  struct NewsSource {
    std::function<std::vector<TitleNews::Data>()> unseenNews;
    // The catalogue bundle of the item's gift while it is unclaimed, else none.
    std::function<const ::Bundle*(const TitleNews::Data&)> unclaimedBundle;
  };
  static NewsSource& TitleNewsSource();

  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::GameObject> scrollContext;
  Engine::Ref<Engine::Button> ClaimButton;
  Engine::Ref<UI::BundleItemSlot> itemBundlePrefab;
  Engine::Ref<Engine::GameObject> Spinner;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> body;
  Engine::Ref<Engine::Button> nextPageButton;
  Engine::Ref<Engine::Button> backPageButton;
  Engine::Ref<Engine::GameObject> itemsRect;
  Engine::Ref<Engine::GameObject> NewsHolder;
  Engine::Ref<Engine::Text> ClaimButtomText;

  std::vector<TitleNews::Data> UnSeenNews;
  int32_t currNews = 0;
  std::vector<std::string> unclaimedContainerInstances;
  std::vector<std::string> unclaimedNewsIds;
  std::vector<std::string> unclaimedAvatars;
  std::optional<SupportRewardCollectible> _rewardCollectible;

  void OnShow() override;
  void InitializePopup();
  void GoNextNews();
  void GoBackNews();
  void ShowNews(int32_t page);
  void ClaimSupportItems();
  void OnClaimResponse(const ClaimResponse& response);
  void CloseAnimation();

  // The news models first, then one per grant.
  static std::vector<ItemModel> BuildModels(const CustomerSupportManager* manager);
  // The first sticker model alone (a further one is skipped whole), bundle models while fewer than
  // `limit` are counted, every message.
  static Selection Select(const std::vector<ItemModel>& models, int32_t limit);

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  UI::BundleItemSlot* NewItemSlot();
  void UnpackBundles(const ::Bundle& bundle);
  void UnpackImage(const std::string& label, int32_t count);
  void ToggleSpinner(bool on);
  bool claimBound_ = false;
};

class CustomerSupportStickerPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> ClaimButton;
  Engine::Ref<Engine::Image> rewardCollectable;
  // The premium or regular mark on the sticker.
  Engine::Ref<StickerIcon> stickerMark;
  Engine::Color premiumMaterial{1.0f, 0.92f, 0.55f, 1.0f};
  std::optional<::TQV::PlayFabService::Api::Models::CollectibleItemResult> collectible;

  void OnShow() override;
  void InitializePopup();
  void CloseAnimation();
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool bound_ = false;
};

}  // namespace Harrowind::TQV
