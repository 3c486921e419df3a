/*
 * Turns the sticker-book JSON into view models and answers lookups on them. LoadBuiltIn reads the
 * text resource and hands it to FromJson, which builds each book's pages and then merges them into
 * that book's sprite container. Lookups are linear scans in list order where the first match wins,
 * and they hand out the shared entries themselves, so a picture loaded through one result is
 * visible through the others. Nothing here starts a picture load; ReleaseAssetAll only gives back
 * loads begun elsewhere.
 */
#include "models/collectibles/CollectibleListViewModel.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"

// An entry with an empty id is passed over, so asking for an empty id finds nothing.
std::shared_ptr<CollectibleViewModel::ItemView> CollectibleViewModel::GetItemView(const std::string& itemId) const {
  for (const ItemPageView& page : pages) {
    for (const auto& item : page.items) {
      if (item && !item->itemId.empty() && item->itemId == itemId) return item;
    }
  }
  return nullptr;
}

// Flattens the pages into one chunk per entry, in page order. Repeated stickers are not filtered
// here: a sticker on two pages yields two chunks with the same label but their own node ids. The
// chunks share the asset reference with the page entries rather than copying it.
void CollectibleViewModel::Merge() {
  if (!assetSprites) assetSprites = std::make_shared<Harrowind::TQV::AssetSpriteContainer>();
  std::vector<std::shared_ptr<Harrowind::TQV::AssetSpriteContainer::Chunk>> entries;
  for (const ItemPageView& page : pages) {
    for (const auto& item : page.items) {
      if (!item) continue;
      auto chunk = std::make_shared<Harrowind::TQV::AssetSpriteContainer::Chunk>();
      chunk->label = item->itemId;
      chunk->asset = item->asset;
      chunk->values = {item->nodeId};
      entries.push_back(std::move(chunk));
    }
  }
  assetSprites->Merge(entries);
}

// Returned by reference so that the start-up step can assign it. It holds null until then, so
// callers have to check it.
std::shared_ptr<CollectibleListViewModel>& CollectibleListViewModel::Instance() {
  static std::shared_ptr<CollectibleListViewModel> instance;
  return instance;
}

std::shared_ptr<CollectibleViewModel> CollectibleListViewModel::GetCollectionViewModel(const std::string& collectionId) const {
  for (const auto& model : collections) {
    if (model && model->collectionId == collectionId) return model;
  }
  return nullptr;
}

// Searches just the first book with that id; a later book with the same id is never reached.
std::shared_ptr<CollectibleViewModel::ItemView> CollectibleListViewModel::GetItemView(const std::string& collectionId,
                                                                                    const std::string& itemId) const {
  const auto model = GetCollectionViewModel(collectionId);
  if (!model) return nullptr;
  for (const auto& page : model->pages) {
    for (const auto& item : page.items) {
      if (item && item->itemId == itemId) return item;
    }
  }
  return nullptr;
}

void CollectibleListViewModel::ReleaseAssetAll() {
  for (const auto& model : collections) {
    if (!model) continue;
    for (const auto& page : model->pages) {
      for (const auto& item : page.items) {
        // Stickers without a picture have a null asset, and a reference whose load was never
        // started is not valid; both are skipped because releasing them is an error or a warning.
        if (item && item->asset && item->asset->IsValid()) item->asset->ReleaseAsset();
      }
    }
  }
}

namespace {

// A missing key and an explicit null both read as empty text, which makes every text field
// optional; a number or a list under the key is refused.
std::string Text(const System::Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return {};
  if (!it->is_string()) throw System::FormatException(std::string("sticker books: \"") + key + "\" is not a text");
  return it->get<std::string>();
}

// The result is a reference into json, so json must outlive its use. The empty list is static so
// that the reference for a missing or null key stays valid after the return.
const System::Json& List(const System::Json& json, const char* key) {
  static const System::Json empty = System::Json::array();
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return empty;
  if (!it->is_array()) throw System::FormatException(std::string("sticker books: \"") + key + "\" is not a list");
  return *it;
}

}  // namespace

std::shared_ptr<CollectibleListViewModel> CollectibleListViewModel::FromJson(std::string_view text) {
  System::Json json;
  // Parser errors are rethrown as FormatException, so callers see one exception type for broken
  // text and for a wrong shape.
  try {
    json = System::Json::parse(text);
  } catch (const std::exception& e) {
    throw System::FormatException(std::string("sticker books: ") + e.what());
  }
  if (!json.is_object()) throw System::FormatException("sticker books: not an object");
  auto list = std::make_shared<CollectibleListViewModel>();
  list->name = "CollectibleListViewModel";
  for (const auto& entry : List(json, "collections")) {
    if (!entry.is_object()) throw System::FormatException("sticker books: a collection is not an object");
    auto model = std::make_shared<CollectibleViewModel>();
    model->collectionId = Text(entry, "collectionId");
    model->name = model->collectionId;
    model->titleLocKey = Text(entry, "titleLocKey");
    model->listItemView = Text(entry, "listItemView");
    for (const auto& page : List(entry, "pages")) {
      CollectibleViewModel::ItemPageView view;
      for (const auto& item : List(page, "items")) {
        if (!item.is_object()) throw System::FormatException("sticker books: a sticker is not an object");
        auto sticker = std::make_shared<CollectibleViewModel::ItemView>();
        sticker->itemId = Text(item, "itemId");
        sticker->nodeId = Text(item, "nodeId");
        const std::string address = Text(item, "asset");
        // Without an address the asset stays null instead of pointing at an empty one; GetAsset
        // and ReleaseAssetAll test for that null.
        if (!address.empty()) sticker->asset = std::make_shared<Engine::AssetReferenceSprite>(address);
        view.items.push_back(std::move(sticker));
      }
      model->pages.push_back(std::move(view));
    }
    // Has to follow the page loop, since Merge reads the finished pages; run earlier, it would
    // leave the later stickers out of the container.
    model->Merge();
    list->collections.push_back(std::move(model));
  }
  return list;
}

std::shared_ptr<CollectibleListViewModel> CollectibleListViewModel::LoadBuiltIn() {
  const auto asset = Engine::Resources::LoadText(ResourcePath);
  if (!asset) {
    Engine::Debug::LogError(std::string("[Collectibles] no sticker books at ") + ResourcePath);
    return nullptr;
  }
  // One bad entry discards all the books: the error is logged and the caller gets null, never a
  // partly filled list.
  try {
    return FromJson(asset->text());
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("[Collectibles] sticker books unreadable: ") + e.what());
    return nullptr;
  }
}
