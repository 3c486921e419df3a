#pragma once
// Test support for the sticker-book screens: the level-start runtime (hub, application singleton,
// recording account) with a collectibles table of three books (A: 20 stickers over three pages
// of the book template's places, with an entry whose place the book lacks; B and C small), their
// view models and row templates, and helpers that hand the player stickers and badges.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "collectibles/CollectiblesTemplates.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/Templates.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {

inline std::string StickerTable() {
  std::string items;
  for (int i = 1; i <= 20; ++i) items += std::string(i > 1 ? "," : "") + "{\"id\":\"a" + std::to_string(i) + "\"}";
  return std::string(R"({"Collections": [)") + R"({"id": "A", "items": [)" + items +
         R"(], "tiers": [{"weight": 80, "reward": {"CatalogItemId": "RewardA"}}, {"weight": 20}]},)" +
         R"({"id": "B", "items": [{"id": "b1"}, {"id": "b2"}], "tiers": [{"weight": 80, "reward": {"CatalogItemId": "RewardB"}}, {"weight": 20}]},)" +
         R"({"id": "C", "items": [{"id": "c1"}], "tiers": [{"weight": 100}]}]})";
}

// A: page 1 a1..a6, page 2 a7..a12 and "ghost" (no such place) then a13, page 3 a14..a20 with
// a20 at no place; a2 stands again on page 3.
inline std::string StickerBooks() {
  auto entry = [](const std::string& id, const std::string& node) {
    return "{\"itemId\":\"" + id + "\",\"asset\":\"Stickers/collection_1_acorn_cap\",\"nodeId\":\"" + node + "\"}";
  };
  std::string pages;
  std::string page;
  for (int i = 1; i <= 6; ++i) page += std::string(i > 1 ? "," : "") + entry("a" + std::to_string(i), "slot_" + std::to_string(i));
  pages += "{\"items\":[" + page + "]}";
  page.clear();
  for (int i = 7; i <= 12; ++i) page += entry("a" + std::to_string(i), "slot_" + std::to_string(i - 6)) + ",";
  page += entry("ghost", "nowhere");
  pages += ",{\"items\":[" + page + "]}";
  page = entry("a13", "");
  for (int i = 14; i <= 18; ++i) page += "," + entry("a" + std::to_string(i), "slot_" + std::to_string(i - 13));
  page += "," + entry("a2", "slot_6") + "," + entry("a19", "missing") + "," + entry("a20", "");
  pages += ",{\"items\":[" + page + "]}";
  return R"({"collections": [{"collectionId": "A", "titleLocKey": "id_sticker_book_1", "listItemView": "Row_A", "pages": [)" +
         pages + R"(]}, {"collectionId": "B", "titleLocKey": "id_sticker_book_2", "listItemView": "Row_B", "pages": [{"items": [)" +
         entry("b1", "slot_1") + "," + entry("b2", "slot_2") +
         R"(]}]}, {"collectionId": "C", "listItemView": "Row_C", "pages": [{"items": [)" + entry("c1", "slot_1") + "]}]}]}";
}

class CollectiblesTest : public LevelStartTest {
 protected:
  CollectiblesTest() {
    TuningData::Instance().Load(TitleDataMap{{"Collectibles", StickerTable()}}, false);
    hub->playerData = std::make_shared<PlayerData>();
    hub->playerData->CollectibleProgress =
        CollectibleProgress::Create(TuningData::Instance().Get<Collectibles>().get(), {}, {});
    books = CollectibleListViewModel::FromJson(StickerBooks());
    CollectibleListViewModel::Instance() = books;
    for (const char* id : {"A", "B", "C"})
      Engine::Templates::Register(std::string("Row_") + id, [id = std::string(id)] { return CollectiblesTemplates::BuildRow(id); });
    CollectiblesTemplates::Register();
  }
  ~CollectiblesTest() override { CollectibleListViewModel::Instance() = nullptr; }

  CollectibleProgress& Progress() { return *hub->playerData->CollectibleProgress; }
  void Give(const std::string& collection, const std::string& item, int32_t tier = 0) {
    Progress().Progress[collection].items[item].tier = tier;
  }
  void Badge(const std::string& collection, const std::string& item = "") {
    NotificationBadgeData badges = hub->playerData->Badges();
    std::map<std::string, std::string> data{{"collectionId", collection}};
    if (!item.empty()) data["itemId"] = item;
    badges.AddBadge(NotificationBadgeData::TypeCollectibles, data);
    hub->playerData->SetBadges(badges);
  }

  std::shared_ptr<CollectibleListViewModel> books;
};

}  // namespace Harrowind::TQV::Testing
