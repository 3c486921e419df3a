/*
 * Picks the sticker mark for a tier and runs two popups that open and close through their base
 * animator. On show, either popup rebinds its animator, fires "Open" and wires its own button
 * once. The book popup then looks up an avatar for the collection named in its arguments and puts
 * that sprite in its icon. MethodByName hands out the close step for callers that know it only by
 * name.
 */
#include "rewards/StickerInfoPopups.h"

#include "session/account/AccountService.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AvatarsList.h"

namespace Harrowind::TQV {

// The two tests split the integers between them: 1 turns premium on and regular off, 0 or a
// negative tier does the reverse.
void StickerIcon::SetStickerTier(int32_t value) {
  stickerTier_ = value;
  if (premiumIcon) premiumIcon->SetActive(value > 0);
  if (regularIcon) regularIcon->SetActive(value < 1);
}

// --- the book's reward

void StickerBookRewardInfoPopup::OnShow() {
  if (baseAnimator) {
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  // bound_ outlives one showing, so a popup shown again does not gain a second listener that would
  // start the close twice per tap.
  if (CloseButton && !bound_) {
    bound_ = true;
    CloseButton->onClick.AddListener([this] { CloseAnimation(); });
  }
  InitializePopup();
}

void StickerBookRewardInfoPopup::InitializePopup() {
  const std::string collectionId = argBundle ? argBundle->GetString("CollectionId", "") : "";
  const std::optional<std::string> avatar = CheckAvatarReward(collectionId);
  // With no avatar to show, the icon keeps the sprite it already has.
  if (!avatar || !avatarIcon || !avatarImages) return;
  if (auto sprite = avatarImages->GetSpriteByLabel(*avatar)) avatarIcon->sprite = std::move(sprite);
}

std::optional<std::string> StickerBookRewardInfoPopup::CheckAvatarReward(const std::string& collectionId) {
  const TuningData* tuning = TuningData::InstanceOrNull();
  // The local pointer keeps the table alive while the overload below reads it through a raw
  // pointer.
  const auto avatars = tuning != nullptr ? tuning->Get<AvatarsList>() : nullptr;
  return CheckAvatarReward(collectionId, avatars.get());
}

std::optional<std::string> StickerBookRewardInfoPopup::CheckAvatarReward(const std::string& collectionId, const AvatarsList* avatars) {
  if (AccountService::KidSafeActive() || avatars == nullptr) return std::nullopt;
  for (const AvatarsList::Data& row : avatars->avatarsList)
    if (row.CollectionId == collectionId) return row.AvatarId;
  return std::nullopt;
}

void StickerBookRewardInfoPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

std::function<void()> StickerBookRewardInfoPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

// --- collecting stickers

void StickerCollectInfoPopup::OnShow() {
  if (baseAnimator) {
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  if (ContinueButton && !bound_) {
    bound_ = true;
    ContinueButton->onClick.AddListener([this] { CloseAnimation(); });
  }
}

void StickerCollectInfoPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void StickerCollectInfoPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

std::function<void()> StickerCollectInfoPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
