#pragma once
// A reward bundle as it travels through the reward panels: a copy of the store bundle (its item
// list can change without touching the store's) that knows its row's position in its reward
// table, its sticker weights and the avatars that come with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/account/FunctionModels.h"
#include "session/hub/ArgBundle.h"
#include "session/player/Bundle.h"

namespace Harrowind::TQV {

class BundleWrapped : public Bundle, public std::enable_shared_from_this<BundleWrapped> {
 public:
  using Received = std::function<void(const std::optional<::TQV::PlayFabService::Api::Models::ClaimEventRewardResult>&)>;

  bool _isOpened = false;
  int32_t step = -1;  // the row's position in its table; -1 when the caller does not know it
  std::optional<std::vector<int32_t>> weights;
  std::optional<std::vector<BundleItem>> _avatarItems;
  // Claimed already (in a grid's batch): opening its box presents it without a second claim.
  bool claimed = false;

  // The avatar id is taken and ignored, as the callers pass it.
  BundleWrapped(const Bundle& bundle, std::optional<std::vector<int32_t>> weights, int32_t step, const std::string& avatarId);
  static std::shared_ptr<BundleWrapped> Create(const Bundle* bundle, std::optional<std::vector<int32_t>> weights, int32_t step,
                                               const std::string& avatarId = {});

  bool isOpened() const override { return _isOpened; }
  int32_t idx() const override { return step; }
  bool hasSticker() const override { return IsStickerReward(); }
  bool hasAvatar() const override { return _avatarItems && !_avatarItems->empty(); }
  const std::vector<BundleItem>* avatarItems() const override { return _avatarItems ? &*_avatarItems : nullptr; }
  // The store bundle's count, and one more for the sticker.
  int32_t TotalItems() const override { return Bundle::TotalItems() + (IsStickerReward() ? 1 : 0); }

  bool IsStickerReward() const { return weights && !weights->empty(); }
  // An empty id adds nothing; else the item "co." + id of class id.
  void AddAvatar(const std::string& avatarId);
  // Marks the bundle opened and presents it on a new event panel (a bundle made by Create).
  void Open(std::shared_ptr<ArgBundle> arg, std::function<void()> onClose, Received onReceived);
};

}  // namespace Harrowind::TQV
