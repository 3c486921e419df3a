/*
 * Runs an event's reward from the first display to the flight of its contents.
 * StartEventBundleReward puts a copy of the caller's object, or a plain reward cell, in the
 * "target" spot, plays the intro and then prepares the item animation. OnTapButton clears that
 * display, and OnShowBundleAnimation fills the layout that matches the number of entries and
 * passes the reward objects on to be animated. The object on display is kept in clone_, which the
 * start, the tap and the intro's follow-up share. The overrides for start, init, tap and remapping
 * run the base handler first and add to its work.
 */
#include "events/screens/TQVEventRewardPanel.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/system/Format.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/rewardpanels/SpriteHelper.h"

namespace Harrowind::TQV::EventSystem {

namespace {

Engine::GameObject* NodeObject(const ActionNodeContainer& panel, const std::string& label) {
  ActionBehaviour::BaseNode* node = panel.GetNode(label);
  return node ? node->gameObject() : nullptr;
}

// Looks at direct children only and returns the first match, so an object nested deeper is not
// found.
Engine::GameObject* FindChild(Engine::GameObject* root, const std::string& name) {
  if (root == nullptr) return nullptr;
  for (Engine::Transform* child : root->transform()->children())
    if (child->gameObject()->name == name) return child->gameObject();
  return nullptr;
}

}  // namespace

std::string TQVEventRewardPanel::CurrencyText(uint32_t amount) {
  // Zero is kept out because 0 % 1000 is 0 and it would read "0k". In the next test the lower
  // limit keeps 500 from being shortened to a fraction of a thousand; it stays "500".
  if (amount != 0 && amount % 1000 == 0) return System::Format("{0}k", amount / 1000);
  if (amount >= 1000 && amount % 100 == 0) return System::Format("{0:#.#}k", static_cast<double>(amount) / 1000.0);
  // Grouped, never padded: two lives read "2", not "02".
  return System::Format("{0:#,0}", amount);
}

Engine::GameObject* TQVEventRewardPanel::LayoutFor(int32_t entries) const {
  if (purchaseContainer.empty()) return nullptr;
  // With five layouts, 3 entries give index 2 and 7 entries give min(7, 5) - 1 = 4. No entries
  // give -1, which the max below lifts to 0.
  const int32_t index = std::min(entries, static_cast<int32_t>(purchaseContainer.size())) - 1;
  return purchaseContainer[static_cast<size_t>(std::max(index, 0))].get();
}

void TQVEventRewardPanel::InitRewardPanel(std::shared_ptr<ArgBundle> args) {
  UIRewardPanelHandler::InitRewardPanel(std::move(args));
  if (dimmScreenHolder) dimmScreenHolder->SetActive(true);
  const Engine::Ref<Engine::GameObject> dim = dimmScreenHolder;
  // The callback holds its own reference to the dimmed background and not the panel, so it does
  // not depend on the panel when it runs. The test inside covers a panel that has no such object.
  _onClose.push_back([dim] {
    if (dim) dim->SetActive(false);
  });
}

void TQVEventRewardPanel::StartLevelCompleteReward(std::shared_ptr<Bundle> bundle) {
  // The qualified call goes straight to the base and bypasses this class's override, so this path
  // makes no display in the target spot and plays no intro.
  UIRewardPanelHandler::StartEventBundleReward(bundle, arg->GetInt("StickerTier", 0));
  ExecuteInvoke("initial");
  PrepareRewardItemAnimation(bundle, nullptr);
}

void TQVEventRewardPanel::StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier) {
  UIRewardPanelHandler::StartEventBundleReward(bundle, stickerTier);
  // The base call may leave the panel closed, so the state is checked again before anything is
  // built on it.
  if (isClosed() || !bundle) return;
  const Engine::Ref<TQVEventRewardPanel> self(this);
  const System::Object held = arg->GetObject("ObjTarget");
  // Points into held, which therefore has to stay alive while target is in use. It is null when
  // the argument is absent or holds another type, and the code then takes the path without a
  // source.
  const auto* target = held.As<Engine::Ref<Engine::GameObject>>();
  Engine::GameObject* source = target ? target->get() : nullptr;
  if (source == nullptr) {
    // Without the event's own display the burst still shows what it holds, until the tap lays
    // the reward out.
    // (A gift box, when the reward comes in one, stands there instead.)
    const size_t items = bundle->Items ? bundle->Items->size() : 0;
    // The flag that forces a gift box wins over everything. Otherwise the cell is shown for at
    // most one item, or for any number when the box is ruled out: three items get a cell only with
    // the second flag. Currencies do not count here.
    if (!arg->GetBool(ConstForceUseGiftBox, false) && (arg->GetBool(ConstForceNotUseGiftBox, false) || items <= 1)) {
      Engine::GameObject* holder = NodeObject(*this, "target");
      Engine::GameObject* display =
          RewardPanelTemplates::BuildRewardCell(holder ? holder->transform() : transform(), "RewardDisplay", {});
      if (auto* slot = display->GetComponent<UI::BundleItemSlot>()) slot->Refresh(bundle.get());
      clone_ = display;
    }
    // The intro may end after the panel is gone, so the step checks self first. It shares
    // ownership of the bundle, which keeps it alive until then.
    const auto next = [self, bundle](ActionBehaviour::ActionState) {
      if (!self) return;
      self->PrepareRewardItemAnimation(bundle, nullptr);
      if (bundle->TotalItems() != 1) self->ExecuteInvoke("hide single reward effects");
    };
    // When the intro cannot be run, the next step is called directly; otherwise the reward would
    // stop here.
    if (!ExecuteThen("intro", next)) next(ActionBehaviour::ActionState::Success);
    return;
  }
  Engine::GameObject* holder = NodeObject(*this, "target");
  Engine::GameObject* clone = Engine::Object::Instantiate(source, holder ? holder->transform() : transform());
  // The copy is reset to the centre of its holder at full size, whatever position and scale the
  // source had on its own screen.
  clone->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  clone->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  clone_ = clone;
  if (auto* slot = clone->GetComponent<UI::BundleItemSlot>()) slot->Refresh(bundle.get());
  if (Engine::GameObject* sticker = FindChild(clone, "Sticker")) sticker->SetActive(arg->GetBool("Sticker", false));
  const bool giftBox = (bundle->Items ? bundle->Items->size() : 0) >= 2 || arg->GetBool(ConstForceUseGiftBox, false);
  const auto next = [self, bundle, giftBox](ActionBehaviour::ActionState) {
    if (!self) return;
    // A copy of the reference lets the inner callback hide the display without going through the
    // panel. Without a gift box the display stays until that callback runs; with one it is hidden
    // right away.
    const Engine::Ref<Engine::GameObject> shown = self->clone_;
    self->PrepareRewardItemAnimation(bundle, [shown, giftBox](const ArgBundle&) {
      if (!giftBox && shown) shown->SetActive(false);
    });
    if (giftBox && shown) shown->SetActive(false);  // the gift box takes its place
  };
  if (!ExecuteThen("intro", next)) next(ActionBehaviour::ActionState::Success);
  // With no active button to wait for a tap, the panel does not wait: it shrinks the copy to
  // nothing and closes itself after a short delay.
  if (!buttonWaitUntilTap || !buttonWaitUntilTap->gameObject()->activeSelf()) {
    clone->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    WaitTime(0.25f, [self] {
      if (self) self->OnClose();
    });
  }
}

void TQVEventRewardPanel::OnTapButton() {
  UIRewardPanelHandler::OnTapButton();
  if (Engine::GameObject* target = NodeObject(*this, "target")) target->SetActive(false);
  // The cell hangs on the panel itself when there is no "target" node, so hiding the node is not
  // enough. The name has to match the one given in StartEventBundleReward.
  if (clone_ && clone_->name == "RewardDisplay") clone_->SetActive(false);
}

void TQVEventRewardPanel::OnShowBundleAnimation(std::shared_ptr<Bundle> bundle, IGiftBox* giftBox) {
  if (!bundle) return;
  // Currencies and items count together: two currencies and one item make 3 and pick the third
  // layout.
  const int32_t entries = static_cast<int32_t>((bundle->VirtualCurrencies ? bundle->VirtualCurrencies->size() : 0) +
                                               (bundle->Items ? bundle->Items->size() : 0));
  Engine::GameObject* layout = LayoutFor(entries);
  GiftCombo* combo = layout ? layout->GetComponent<GiftCombo>() : nullptr;
  ExecuteInvoke("closing");
  if (giftBox != nullptr) {
    if (auto* nodes = giftBox->boxObject()->GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("closing");
    if (uiBundleContainer && uiBundleContainer->isActiveAndEnabled())
      if (auto* nodes = uiBundleContainer->gameObject()->GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("closing");
  }
  if (giftBox == nullptr && combo != nullptr) {
    size_t index = 0;
    // One index runs through the items and then the currencies. Past the last cell this returns
    // null, and the remaining entries are neither drawn nor added as reward objects.
    const auto cell = [&]() -> GiftReward* { return index < combo->rewards.size() ? &combo->rewards[index] : nullptr; };
    const auto cellObject = [&]() -> Engine::GameObject* {
      GiftReward* c = cell();
      // The image's parent is used, so the animated object is the holder of the picture and not
      // the picture alone.
      return c && c->giftImage ? c->giftImage->transform()->parent()->gameObject() : nullptr;
    };
    if (bundle->Items && !bundle->Items->empty()) {
      layout->SetActive(true);
      for (const BundleItem& item : *bundle->Items) {
        if (GiftReward* c = cell()) {
          if (c->giftImage) BundleItemHelper::SetBundleItemImage(item, c->giftImage.get(), iconSprites);
          if (c->giftCount) BundleItemHelper::SetBundleItemLabel(item, c->giftCount.get());
          AddRewardObject({item.ItemClass, cellObject()});
        }
        ++index;
      }
    }
    if (bundle->VirtualCurrencies) {
      for (const auto& [code, amount] : *bundle->VirtualCurrencies) {
        // Switched on inside the loop so that an empty currency list does not show an empty row.
        layout->SetActive(true);
        if (GiftReward* c = cell()) {
          if (c->giftImage) c->giftImage->sprite = SpriteHelper::GetSprite(iconSprites, code, code);
          if (c->giftCount) {
            c->giftCount->text = CurrencyText(amount);
            c->giftCount->gameObject()->SetActive(true);
          }
          AddRewardObject({code, cellObject()});
        }
        ++index;
      }
    }
  }
  // Both paths end here, with or without a gift box, so the animation runs even when no layout was
  // filled above.
  AddClosingNodes(rewardObjects);
  _ShowItemsAnimation(bundle, rewardObjects);
}

void TQVEventRewardPanel::RemapReferences(const Engine::CloneMap& map) {
  UIRewardPanelHandler::RemapReferences(map);
  map.Remap(dimmScreenHolder);
  // After cloning, each reference has to point at the copy's own objects and not at the
  // template's. A new object reference in this class needs a line here too.
  for (auto& layout : purchaseContainer) map.Remap(layout);
  map.Remap(clone_);
}

}  // namespace Harrowind::TQV::EventSystem
