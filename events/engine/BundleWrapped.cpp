/*
 * Copies a store bundle into an object of its own, collects avatar items beside the copied ones
 * and hands itself to RewardHelper for presentation.
 */
#include "events/engine/BundleWrapped.h"

#include "events/engine/RewardHelper.h"

namespace Harrowind::TQV {

// Fields are copied one by one, so a field added to Bundle must be added here too or it keeps its
// default.
BundleWrapped::BundleWrapped(const Bundle& bundle, std::optional<std::vector<int32_t>> weights, int32_t step, const std::string&)
    : step(step), weights(std::move(weights)) {
  CatalogItemId = bundle.CatalogItemId;
  DisplayName = bundle.DisplayName;
  VirtualCurrencies = bundle.VirtualCurrencies;
  IsContainer = bundle.IsContainer;
  Items = bundle.Items ? bundle.Items : std::optional<std::vector<BundleItem>>{};
}

std::shared_ptr<BundleWrapped> BundleWrapped::Create(const Bundle* bundle, std::optional<std::vector<int32_t>> weights, int32_t step,
                                                     const std::string& avatarId) {
  if (bundle == nullptr) return nullptr;
  return std::make_shared<BundleWrapped>(*bundle, std::move(weights), step, avatarId);
}

void BundleWrapped::AddAvatar(const std::string& avatarId) {
  if (avatarId.empty()) return;
  if (!_avatarItems) _avatarItems.emplace();
  _avatarItems->push_back(BundleItem{"co." + avatarId, avatarId, 0, 0});
}

void BundleWrapped::Open(std::shared_ptr<ArgBundle> arg, std::function<void()> onClose, Received onReceived) {
  _isOpened = true;
  // shared_from_this needs an owning shared_ptr; on a bundle built on the stack it throws
  // std::bad_weak_ptr.
  RewardHelper::StartEventBundleReward(std::move(arg), shared_from_this(), std::move(onClose), std::move(onReceived));
}

}  // namespace Harrowind::TQV
