/*
 * Gathers unseen news and support grants into one list of models, chooses what a single claim may
 * take, shows that choice and sends it to the account. BuildModels and Select are static and leave
 * the popup alone; InitializePopup copies their outcome into the unclaimed fields, and
 * ClaimSupportItems builds its request from those fields, so what is shown and what is claimed
 * come from the same selection. The reply updates the player's stored records, may open the
 * sticker popup with the granted sticker in its arguments, and then closes this one. The sticker
 * popup reads that argument when it is shown.
 */
#include "rewards/CustomerSupportPopup.h"

#include <memory>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/system/RecordJson.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV {

namespace Models = ::TQV::PlayFabService::Api::Models;

namespace {

// Without a key the text is shown as it stands; with one, the text is handed along to the
// localisation call.
std::string NewsText(const std::string& key, const std::string& text) {
  return key.empty() ? text : LevelStartTemplates::Localized(key, text);
}

// A missing key reads as an empty string, so callers need to test for empty only.
std::string DataValue(const std::map<std::string, std::string>& data, const std::string& key) {
  const auto it = data.find(key);
  return it == data.end() ? std::string() : it->second;
}

}  // namespace

CustomerSupportPopup::NewsSource& CustomerSupportPopup::TitleNewsSource() {
  // One source shared by all popups, made at first use. It is returned by reference so that
  // another part can fill it; until then its functions are empty, which is why they are tested
  // before a call.
  static NewsSource source;
  return source;
}

std::vector<CustomerSupportPopup::ItemModel> CustomerSupportPopup::BuildModels(const CustomerSupportManager* manager) {
  std::vector<ItemModel> models;
  const NewsSource& news = TitleNewsSource();
  if (news.unseenNews) {
    for (TitleNews::Data& item : news.unseenNews()) {
      ItemModel model;
      // The gift is looked up before the item is moved into the model, since the lookup still
      // needs the item's contents.
      const ::Bundle* gift = news.unclaimedBundle ? news.unclaimedBundle(item) : nullptr;
      if (gift != nullptr) model.ItemBundle = *gift;
      model.NewsItem = std::move(item);
      models.push_back(std::move(model));
    }
  }
  if (manager == nullptr) return models;
  for (const auto& grant : manager->GetUnclaimedCustomerSupportContainerBundles()) {
    ItemModel model;
    // The flattened copy is for display. The avatar id below is read from the grant's own bundle.
    model.ItemBundle = CustomerSupportManager::GetBundlessContent(grant.Bundle);
    if (grant.IsAvatar) model.AvatarId = CustomerSupportManager::AvatarIdOf(grant.Bundle.CatalogItemId);
    const std::string message = DataValue(grant.Data, InventoryItem::DATAKEY_MessageKey);
    const std::string localized = DataValue(grant.Data, InventoryItem::DATAKEY_LocalizedMessageKey);
    // A grant's message becomes a news page without a NewsId: it is paged like news, but Select
    // adds no id for it to the request.
    if (!message.empty() || !localized.empty()) {
      TitleNews::Data page;
      page.Description = message;
      page.DescLocKey = localized;
      model.NewsItem = std::move(page);
    }
    model.InstanceId = grant.InstanceId;
    model.Collectible = grant.Collectible;
    models.push_back(std::move(model));
  }
  return models;
}

// The result points into `models`, which must outlive it. With limit 3 and the models gift news,
// plain news, sticker, sticker, bundle, bundle, bundle, it takes the gift news, the plain news,
// the first sticker and two bundles, since the gift already counted as one.
CustomerSupportPopup::Selection CustomerSupportPopup::Select(const std::vector<ItemModel>& models, int32_t limit) {
  Selection selection;
  for (const ItemModel& model : models) {
    bool taken = false;
    // Tested before the bundle, so a sticker grant does not use up the limit although it carries a
    // bundle too.
    if (model.Collectible) {
      if (selection.collectible) continue;  // a further sticker grant waits whole for a later claim
      selection.collectible = model.Collectible;
      taken = true;
    } else if (model.ItemBundle) {
      // A bundle past the limit is passed over whole: its message, container and avatar are not
      // taken either, so the claim does not name something the player was not shown.
      if (selection.bundles >= limit) continue;
      ++selection.bundles;
      taken = true;
    }
    if (model.NewsItem && !model.NewsItem->NewsId.empty()) selection.newsIds.push_back(model.NewsItem->NewsId);
    // Drops a model that has no sticker, bundle, message or avatar.
    if (!taken && !model.NewsItem && model.AvatarId.empty()) continue;
    if (!model.InstanceId.empty()) selection.containerInstances.push_back(model.InstanceId);
    if (!model.AvatarId.empty()) selection.avatars.push_back(model.AvatarId);
    selection.taken.push_back(&model);
  }
  return selection;
}

void CustomerSupportPopup::OnShow() {
  if (NewsHolder) NewsHolder->SetActive(false);
  InitializePopup();
}

void CustomerSupportPopup::InitializePopup() {
  ToggleSpinner(false);
  if (scrollContext) {
    Engine::Transform* slots = scrollContext->transform();
    // Runs from the last child to the first because detaching one shifts the indexes after it.
    // Detaching comes before Destroy so that the old slots are out of the list at once, whenever
    // the destroy takes effect.
    for (int32_t i = slots->childCount() - 1; i >= 0; --i) {
      Engine::GameObject* child = slots->GetChild(i)->gameObject();
      child->transform()->SetParent(nullptr);
      Engine::Object::Destroy(child);
    }
  }
  const auto table = TuningData::Instance().Get<TitleNews>();
  // Three bundles when the tuning has no news table.
  const int32_t limit = table ? table->MaxItems : 3;
  if (baseAnimator) {
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  // InitializePopup runs at every showing; a second listener would send the claim twice for one
  // press.
  if (ClaimButton && !claimBound_) {
    claimBound_ = true;
    ClaimButton->onClick.AddListener([this] { ClaimSupportItems(); });
  }

  GameData* hub = GameData::Instance();
  // `selection` points into `models`, so both stay local, and whatever the claim needs later is
  // copied into fields below.
  const std::vector<ItemModel> models = BuildModels(hub != nullptr ? hub->customerSupport.get() : nullptr);
  const Selection selection = Select(models, limit);
  UnSeenNews.clear();
  for (const ItemModel* model : selection.taken) {
    // A sticker grant is drawn as one picture; its bundle is not unpacked into slots.
    if (model->Collectible) UnpackImage(model->Collectible->premium ? "PremiumSticker" : "RegularSticker", 1);
    else if (model->ItemBundle) UnpackBundles(*model->ItemBundle);
    if (model->NewsItem) UnSeenNews.push_back(*model->NewsItem);
  }
  unclaimedContainerInstances = selection.containerInstances;
  unclaimedNewsIds = selection.newsIds;
  unclaimedAvatars = selection.avatars;
  _rewardCollectible = selection.collectible;
  currNews = 0;
  if (!UnSeenNews.empty()) {
    if (NewsHolder) NewsHolder->SetActive(true);
    if (nextPageButton) {
      nextPageButton->onClick.RemoveAllListeners();
      nextPageButton->onClick.AddListener([this] { GoNextNews(); });
    }
    if (backPageButton) {
      backPageButton->onClick.RemoveAllListeners();
      backPageButton->onClick.AddListener([this] { GoBackNews(); });
    }
    // Localised once in the popup's own copies, so turning pages only has to display them.
    for (TitleNews::Data& page : UnSeenNews) {
      page.Title = NewsText(page.TitleLocKey, page.Title);
      page.Description = NewsText(page.DescLocKey, page.Description);
    }
    ShowNews(0);
  }
  // Counts bundles, so news alone leave the button at "OK". The press still runs the claim, which
  // sends the news ids.
  const bool items = selection.bundles > 0;
  if (itemsRect) itemsRect->SetActive(items);
  if (ClaimButtomText)
    ClaimButtomText->text = items ? LevelStartTemplates::Localized("id_ui_184", "Claim") : LevelStartTemplates::Localized("id_ui_17", "OK");
}

void CustomerSupportPopup::GoNextNews() {
  // The size is made signed before the subtraction: with no pages the bound is -1 and the call
  // returns, where an unsigned 0 - 1 would wrap to a huge number.
  if (currNews >= static_cast<int32_t>(UnSeenNews.size()) - 1) return;
  ShowNews(++currNews);
}

// Stops at the first page: a press there must not leave the page count behind.
void CustomerSupportPopup::GoBackNews() {
  if (currNews <= 0) return;
  ShowNews(--currNews);
}

void CustomerSupportPopup::ShowNews(int32_t page) {
  const int32_t pages = static_cast<int32_t>(UnSeenNews.size());
  if (page < 0 || page >= pages) return;
  // A single page is both first and last, which hides both arrows.
  const bool first = page == 0;
  const bool last = page == pages - 1;
  if (backPageButton) backPageButton->gameObject()->SetActive(!first);
  if (nextPageButton) nextPageButton->gameObject()->SetActive(!last);
  if (title) title->text = UnSeenNews[page].Title;
  if (body) body->text = UnSeenNews[page].Description;
}

void CustomerSupportPopup::ClaimSupportItems() {
  // With nothing to send, the button is a plain close and no request goes out.
  if (unclaimedNewsIds.empty() && unclaimedContainerInstances.empty() && unclaimedAvatars.empty() && !_rewardCollectible) {
    CloseAnimation();
    return;
  }
  // Also hides the claim button, so the claim cannot be pressed again while the request is under
  // way.
  ToggleSpinner(true);
  Models::ClaimSupportItemsRequest request;
  request.ContainerIds = unclaimedContainerInstances;
  request.NewsIds = unclaimedNewsIds;
  request.Avatars = unclaimedAvatars;
  request.Collectible = _rewardCollectible;
  // The popup may be gone before the reply arrives; the callback then finds nothing behind the
  // reference and does nothing.
  const Engine::Ref<CustomerSupportPopup> self(this);
  AccountService::Instance().ClaimSupportItems(request, [self](const ClaimResponse& response) {
    if (CustomerSupportPopup* popup = self.get()) popup->OnClaimResponse(response);
  });
}

void CustomerSupportPopup::OnClaimResponse(const ClaimResponse& response) {
  // The opener's listener runs for a failed reply as well, before the result is looked at.
  if (argBundle) {
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnClaimed")) listener(*argBundle);
  }
  ToggleSpinner(false);
  // Must follow ToggleSpinner(false), which turns the button back on; the popup is about to close
  // and should not offer another claim.
  if (ClaimButton) ClaimButton->gameObject()->SetActive(false);
  GameData* hub = GameData::Instance();
  PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
  if (response.IsSuccess() && response.Result && player != nullptr) {
    const Models::ClaimSupportItemsResult& result = *response.Result;
    // A value that does not parse ends the reading here with a warning. Values read before it stay
    // set, and the sticker and inventory steps below still run.
    try {
      if (result.ReadOnlyUserData) {
        const auto& values = result.ReadOnlyUserData->Value;
        if (const auto it = values.find(PlayerData::DataKey_NewsGift); it != values.end())
          player->TitleNewsGifts = System::FromJsonText<TitleNewsGifts>(it->second);
      }
      if (result.UserData) {
        const auto& values = result.UserData->Value;
        if (const auto it = values.find(PlayerData::DataKey_AvatarsUnlocked); it != values.end())
          player->AvatarsUnlocked = System::FromJsonText<std::vector<std::string>>(it->second);
        if (const auto it = values.find(PlayerData::DataKey_NewsViewed); it != values.end())
          player->NewsViewed = System::FromJsonText<std::map<std::string, std::string>>(it->second);
      }
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning(std::string("Support claim reply: ") + e.what());
    }
    if (result.Collectibles && !result.Collectibles->Items.empty()) {
      if (player->CollectibleProgress) player->CollectibleProgress->ProcessCollectiblesResult(std::string("support"), *result.Collectibles);
      auto args = std::make_shared<ArgBundle>();
      // The key and the stored type must match what CustomerSupportStickerPopup::InitializePopup
      // reads. One sticker is passed on, in line with the one sticker a claim asks for.
      args->PutObject("Sticker", result.Collectibles->Items.front());
      if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
        popups->ShowPopup("Harrowind.TQV.CustomerSupportStickerPopup", nullptr, args, false);
    }
    // The claim changed what the account holds, so the inventory is fetched again.
    AccountService::Instance().GetUserInventory(nullptr);
  }
  CloseAnimation();
}

void CustomerSupportPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

UI::BundleItemSlot* CustomerSupportPopup::NewItemSlot() {
  if (!itemBundlePrefab || !scrollContext) return nullptr;
  Engine::GameObject* copy = Engine::Object::Instantiate(itemBundlePrefab->gameObject(), scrollContext->transform());
  copy->SetActive(true);
  // A new slot goes to the front, so the slots end up in reverse order of unpacking: items A and B
  // followed by coins read coins, B, A.
  copy->transform()->SetAsFirstSibling();
  return copy->GetComponent<UI::BundleItemSlot>();
}

void CustomerSupportPopup::UnpackBundles(const ::Bundle& bundle) {
  if (bundle.Items) {
    for (const BundleItem& item : *bundle.Items)
      if (UI::BundleItemSlot* slot = NewItemSlot()) slot->Refresh(item);
  }
  if (bundle.VirtualCurrencies) {
    for (const auto& [code, amount] : *bundle.VirtualCurrencies)
      if (UI::BundleItemSlot* slot = NewItemSlot()) slot->Refresh(code, amount);
  }
}

void CustomerSupportPopup::UnpackImage(const std::string& label, int32_t count) {
  if (UI::BundleItemSlot* slot = NewItemSlot()) slot->RefreshImage(label, count);
}

// The spinner and the claim button take turns: one is on exactly when the other is off.
void CustomerSupportPopup::ToggleSpinner(bool on) {
  if (Spinner) Spinner->SetActive(on);
  if (ClaimButton) ClaimButton->gameObject()->SetActive(!on);
}

std::function<void()> CustomerSupportPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

// --- the granted sticker

void CustomerSupportStickerPopup::OnShow() {
  if (baseAnimator) {
    // Puts the animator back to its starting state, so the opening plays again when the popup
    // object is reused.
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  InitializePopup();
}

void CustomerSupportStickerPopup::InitializePopup() {
  if (ClaimButton && !bound_) {
    bound_ = true;
    ClaimButton->onClick.AddListener([this] { CloseAnimation(); });
  }
  // Cleared first, so a showing without a sticker does not keep the previous one.
  collectible.reset();
  if (argBundle && argBundle->ContainsKey("Sticker")) {
    Models::CollectibleItemResult sticker;
    // An argument of another type leaves the field empty, and the picture is then hidden below.
    if (argBundle->GetObject("Sticker").TryGet(sticker)) collectible = sticker;
  }
  if (!rewardCollectable) return;
  rewardCollectable->gameObject()->SetActive(collectible.has_value());
  if (!collectible) return;
  // Tier 0 is the regular sticker and anything above it premium; the picture, the tint and the
  // mark all follow this one value.
  const bool premium = collectible->tier > 0;
  rewardCollectable->SetSprite(premium ? "reward_sticker_premium" : "reward_sticker_regular");
  rewardCollectable->color = premium ? premiumMaterial : Engine::Color::white();
  if (stickerMark) stickerMark->SetStickerTier(collectible->tier);
}

void CustomerSupportStickerPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

std::function<void()> CustomerSupportStickerPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
