#pragma once
// One row of the sticker-book list, which is also the collection's book cover on other screens:
// the cover in the collection's colour with its title, the progress bar and its found / total
// text, the completed mark, the premium look once every tier is collected, and the new-sticker
// badge. The screens that show it as a cover switch its indicators off.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/ProgressBarView.h"
#include "ui/framework/widgets/TutorialCoordiator.h"

namespace Harrowind::TQV {

class CollectiblesListItemView : public Engine::Cloneable<CollectiblesListItemView, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Button> itemButton;
  Engine::Color coverColor = Engine::Color::white();
  Engine::Ref<ProgressBarView> progressBar;
  Engine::Ref<Engine::GameObject> progressContainer;
  Engine::Ref<Engine::GameObject> completedContainer;
  Engine::Ref<Engine::GameObject> badgeContainer;
  Engine::Ref<Engine::Text> progressText;
  Engine::Ref<Engine::Text> titleText;
  // The premium look: the tint the cover takes.
  std::optional<Engine::Color> premiumMaterial;
  Engine::Ref<Engine::Image> coverImage;
  Engine::Ref<TutorialOverlayTransformInfo> tutorialOverlay;

  bool ShowBadge() const { return _showBadge; }
  void SetShowBadge(bool value);
  // Puts the premium look on the cover; it stays for the row's life.
  void PremiumComplete();
  bool IsPremium() const { return premium_; }
  void SetProgress(float progress);
  void ShowIndicators(bool value);

  // The share of the collection's stickers over all its tiers the player holds, 0 to 1; stored
  // stickers the table does not know are not counted.
  static float CollectedShare(const std::string& collectionId);
  // The collection's row copied into the container as its book cover: its button off, its
  // indicators hidden, its title in the player's language. None without a row for the collection.
  static CollectiblesListItemView* PlaceCover(const std::string& collectionId, Engine::Transform* container);

  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  bool _showBadge = false;
  bool premium_ = false;
};

}  // namespace Harrowind::TQV
