// The customer-support claim: the "cs." containers the account holds open into the inventory, the
// news pages are marked seen and pay their gift once per page, the avatars come only with the
// containers that carry them, and one sticker of the kind a claimed container names.
#include <map>
#include <set>

#include "backend/grants/CollectibleGrants.h"
#include "backend/grants/GrantRuleSupport.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"
#include "tuning/tables/TitleNews.h"
#include "tuning/tables/TitleNewsGifts.h"

namespace Harrowind::Grants::Rules {

namespace {

// An item id counts as support goods only when it begins with this text; the same text in the
// middle of an id does not qualify.
constexpr const char* kSupportKeyHead = "cs.";
constexpr const char* kAvatarsUnlocked = "AvatarsUnlocked";
constexpr const char* kNewsViewed = "NewsViewed";
constexpr const char* kNewsGifts = "NewsGifts";

// An absent key and a null both read as an empty list, while any other non-list, or an element
// that is not a string, throws. The claim reads its lists before it touches the ledger, so a
// malformed request changes nothing.
std::vector<std::string> Texts(const Json& p, const char* key) {
  std::vector<std::string> out;
  const auto it = p.find(key);
  if (it == p.end() || it->is_null()) return out;
  if (!it->is_array()) throw System::ArgumentException(std::string(key) + " must be a list");
  for (const auto& v : *it) {
    if (!v.is_string()) throw System::ArgumentException(std::string(key) + " must hold texts");
    out.push_back(v.get<std::string>());
  }
  return out;
}

// Matches anywhere in the text and minds the case: "Avatar" is not found in "cs.avatar".
bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Returns the first entry with the id, or null when the table or the entry is absent. The pointer
// leads into the table itself, so it must not outlive it.
const TQV::TitleNews::Data* FindNews(const TQV::TitleNews* table, const std::string& newsId) {
  if (table == nullptr) return nullptr;
  for (const auto& item : table->News)
    if (item.NewsId == newsId) return &item;
  return nullptr;
}

// A missing, empty or unreadable record comes back as a default T, so an account without the
// record starts from an empty one.
template <typename T>
T StoredRecord(const std::optional<std::string>& text) {
  if (!text || text->empty()) return T{};
  try {
    return System::FromJsonText<T>(*text);
  } catch (const std::exception&) {
    return T{};
  }
}

}  // namespace

GrantAnswer ClaimSupportItems(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::vector<std::string> containers = Texts(p, "ContainerIds");
  const std::vector<std::string> newsIds = Texts(p, "NewsIds");
  const std::vector<std::string> avatars = Texts(p, "Avatars");
  const bool stickerAsked = p.contains("Collectible") && !p["Collectible"].is_null();

  // Only containers the account holds open; the sticker's kind is the claimed container's, never
  // the client's flag.
  std::set<std::string> namedAvatars;
  // Empty until a sticker container has been opened, then true for premium and false for regular.
  // The first such container decides, so one claim gives at most one sticker however many
  // containers it names.
  std::optional<bool> premiumSticker;
  for (const std::string& instanceId : containers) {
    const auto itemId = ledger.HeldItem(instanceId);
    if (!itemId || itemId->rfind(kSupportKeyHead, 0) != 0) {
      Engine::Debug::LogWarning("Support claim: no support item " + instanceId);
      continue;
    }
    // Opening comes before the name is read for rewards, so a container the ledger will not open
    // brings neither an avatar nor a sticker.
    if (!ledger.OpenContainer(instanceId)) {
      Engine::Debug::LogWarning("Support claim: " + *itemId + " is no container");
      continue;
    }
    // The avatar's name is what follows the first dot: "cs.AvatarFox" allows "AvatarFox", and the
    // request must spell it the same way.
    if (Contains(*itemId, "Avatar")) namedAvatars.insert(itemId->substr(itemId->find('.') + 1));
    // Both kind words contain "sticker", so they are tested before the bare word, which then only
    // catches names of neither kind. An id with both words counts as regular.
    if (Contains(*itemId, "premiumsticker") || Contains(*itemId, "regularsticker")) {
      if (!premiumSticker) premiumSticker = !Contains(*itemId, "regularsticker");
    } else if (Contains(*itemId, "sticker")) {
      Engine::Debug::LogWarning("Support claim: " + *itemId + " names no known sticker kind");
    }
  }

  std::map<std::string, std::string> userData, readOnlyData;
  // A requested avatar is added only if an opened container named it and it is not yet unlocked.
  // With only "cs.AvatarFox" opened, a request for AvatarFox and AvatarOwl adds AvatarFox alone.
  if (!namedAvatars.empty()) {
    auto unlocked = StoredRecord<std::vector<std::string>>(ledger.UserData(kAvatarsUnlocked));
    for (const std::string& avatar : avatars)
      if (namedAvatars.count(avatar) && std::find(unlocked.begin(), unlocked.end(), avatar) == unlocked.end())
        unlocked.push_back(avatar);
    userData[kAvatarsUnlocked] = System::ToJsonText(unlocked);
  }

  if (!newsIds.empty()) {
    // The gift record alone decides whether a page still pays; the viewed marks are kept for
    // display of what was seen and are not consulted here.
    auto gifts = StoredRecord<TQV::TitleNewsGifts>(ledger.ReadOnlyData(kNewsGifts));
    auto viewed = StoredRecord<std::map<std::string, std::string>>(ledger.UserData(kNewsViewed));
    const std::string now = DateUtils::IsoDateString(System::DateTime::FromUnixSeconds(ledger.NowSeconds()));
    for (const std::string& newsId : newsIds) {
      const auto* news = FindNews(tuning.news.get(), newsId);
      if (news == nullptr) {
        Engine::Debug::LogWarning("Support claim: no news " + newsId);
        continue;
      }
      // Any known page is marked, with or without a gift, and a page seen before gets the new
      // time.
      viewed[newsId] = now;
      if (news->Item.empty() || gifts.Gifts.count(newsId)) continue;
      ledger.GrantItems({news->Item});
      // Noted within the loop, so a page listed twice in one request pays once: the second pass
      // finds its id in gifts and skips the grant.
      gifts.Gifts[newsId] = TQV::TitleNewsGifts::Gift{news->Item};
    }
    userData[kNewsViewed] = System::ToJsonText(viewed);
    readOnlyData[kNewsGifts] = System::ToJsonText(gifts);
  }

  Json answer = Json::object();
  if (stickerAsked && premiumSticker && tuning.collectibles) {
    // Index 0 stands for regular and index 1 for premium, so a premium container gives {0, 1} and
    // puts the whole weight on the second kind.
    const std::vector<float> weights = *premiumSticker ? std::vector<float>{0.0f, 1.0f} : std::vector<float>{1.0f, 0.0f};
    if (const auto result = CollectibleGrants(tuning.collectibles).CollectItem({weights}, ledger))
      answer["Collectibles"] = System::ToJson(*result);
  }
  // The records are stored after the grants, and the answer repeats the same texts. A part with
  // nothing to store is left out of the answer.
  for (const auto& [key, value] : userData) ledger.SetUserData(key, value);
  for (const auto& [key, value] : readOnlyData) ledger.SetReadOnlyData(key, value);
  if (!userData.empty()) answer["UserData"] = Json{{"Value", userData}};
  if (!readOnlyData.empty()) answer["ReadOnlyUserData"] = Json{{"Value", readOnlyData}};
  return Data(std::move(answer));
}

}  // namespace Harrowind::Grants::Rules
