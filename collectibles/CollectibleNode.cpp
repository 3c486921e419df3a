/*
 * Keeps a sticker's look in step with three facts: whether it is collected, whether it is new, and
 * its tier. The setters record the state and mask or unmask the picture through SetMasked, which
 * swaps the silhouette shade with the remembered normal colour. PlayNewStickerAnimation, run on
 * enabling and on the broadcast PlayNewAnimation, later lifts the mask of a new sticker.
 */
#include "collectibles/CollectibleNode.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV {

namespace {
// The picture drawn masked: its shape in the page's shade.
constexpr Engine::Color kSilhouette{0.55f, 0.46f, 0.36f, 0.85f};
}  // namespace

void CollectibleNode::Awake() {
  isNew = false;
  isCollect = false;
  // Must come before the setters below: SetIsCollected(false) paints the silhouette shade, which
  // would otherwise be remembered as the normal colour.
  if (image) defaultColor_ = image->color;
  SetIsNew(false);
  SetIsCollected(false);
  Rx::MessageBroker::Default()
      .Receive<PlayNewAnimation>()
      .Subscribe([this](const PlayNewAnimation&) { PlayNewStickerAnimation(); })
      .AddTo(this);
}

void CollectibleNode::OnEnable() { PlayNewStickerAnimation(); }

void CollectibleNode::SetMasked(bool masked) {
  if (mask) mask->SetEnabled(masked);
  if (!image) return;
  if (masked) {
    image->color = kSilhouette;
  } else {
    image->color = defaultColor_.value_or(Engine::Color::white());
  }
}

void CollectibleNode::SetIsNew(bool value) {
  if (newBanner) newBanner->gameObject()->SetActive(value);
  if (value) {
    if (maskObject) maskObject->SetActive(true);
    SetMasked(true);
    if (newBanner) newBanner->alpha = 0.0f;
  }
  isNew = value;
}

void CollectibleNode::SetIsCollected(bool value) {
  // A new sticker stays hidden even when collected, until its reveal.
  const bool hidden = !value || isNew;
  SetMasked(hidden);
  if (maskObject) maskObject->SetActive(hidden);
  isCollect = value;
}

void CollectibleNode::SetTier(int32_t tier) {
  if (!image || !premiumMaterial) return;
  // Remembered even while masked, so a premium sticker is revealed in its premium colour.
  defaultColor_ = tier >= 1 ? *premiumMaterial : Engine::Color::white();
  if (!IsMasked()) image->color = *defaultColor_;
}

void CollectibleNode::ChangeStickerNum(int32_t number) {
  if (stickerNum) stickerNum->text = "#" + std::to_string(number);
}

void CollectibleNode::PlayNewStickerAnimation() {
  if (isNew && !ShowAnimation) {
    if (newBanner) newBanner->alpha = 1.0f;
    if (animator) animator->SetEnabled(true);
    if (gameObject()->activeInHierarchy()) StartRoutine(ShowNewAnimation(0.5f));
    // Lets the reveal start only once; a later call takes the next branch and shows the picture at
    // once.
    ShowAnimation = true;
  } else if (ShowAnimation) {
    if (animator) animator->SetEnabled(false);
    if (maskObject) maskObject->SetActive(false);
    SetMasked(false);
  } else if (isCollect) {
    if (maskObject) maskObject->SetActive(false);
    SetMasked(false);
  }
}

Engine::Routine CollectibleNode::ShowNewAnimation(float delay) {
  co_await Engine::Wait::Seconds(delay);
  if (animator) animator->SetTrigger("New");
  // The reveal takes the silhouette off.
  if (maskObject) maskObject->SetActive(false);
  SetMasked(false);
}

void CollectibleNode::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(image, newBanner, mask, maskObject, effect, stickerNum, animator);
}

}  // namespace Harrowind::TQV
