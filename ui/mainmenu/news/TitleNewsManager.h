#pragma once
// Decides which title-news items the player has not seen yet, which gifts are still unclaimed and
// which items lie ahead and want a local notification. The session keeps one for the run; the
// start-up schedule rebuilds the unseen list on every arrival and on the return from the background.
//
//   manager.ProcessUnseenNews();
//   if (manager.IsUnseenNews()) ... open the support popup, which lists GetPlayerUnseenNews()
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/DateTime.h"
#include "tuning/tables/TitleNews.h"
#include "tuning/tables/TitleNewsGifts.h"

class Bundle;

// The session keeps it as GameData::titleNewsManager, declared there in the global namespace.
class TitleNewsManager {
 public:
  // What the tests read of the session: the news table, the player's records, the clocks.
  struct Context {
    std::shared_ptr<const Harrowind::TQV::TitleNews> news;
    std::map<std::string, std::string> newsViewed;
    std::optional<Harrowind::TQV::TitleNewsGifts> gifts;
    System::DateTime firstLogin;
    System::DateTime now;
    std::string appVersion;
    bool kidSafe = false;
  };
  // The live session's: tuning, player data, account clocks and kid-safe state.
  static Context LiveContext();
  std::function<Context()> context = LiveContext;

  std::vector<Harrowind::TQV::TitleNews::Data> UnseenNewsData;

  void ProcessUnseenNews();
  bool IsUnseenNews() const { return !UnseenNewsData.empty(); }
  std::vector<Harrowind::TQV::TitleNews::Data>& GetPlayerUnseenNews() { return UnseenNewsData; }
  // The store bundle of an unclaimed gift, or none.
  const Bundle* GetUnclaimedBundle(const Harrowind::TQV::TitleNews::Data& newsItem) const;
  std::vector<Harrowind::TQV::TitleNews::Data> GetUpcomingNotificationNewsItems() const;

  bool IsAvailable(const Harrowind::TQV::TitleNews::Data& item) const { return IsAvailable(item, context()); }
  bool IsUpcoming(const Harrowind::TQV::TitleNews::Data& item) const { return IsUpcoming(item, context()); }
  bool HasViewed(const Harrowind::TQV::TitleNews::Data& item) const { return HasViewed(item, context()); }
  bool CorrectVersion(const Harrowind::TQV::TitleNews::Data& item) const { return CorrectVersion(item, context()); }
  std::optional<System::DateTime> GetNewsExpiration(const Harrowind::TQV::TitleNews::Data& item) const {
    return GetNewsExpiration(item, context());
  }

 private:
  static bool IsAvailable(const Harrowind::TQV::TitleNews::Data& item, const Context& c);
  static bool IsUpcoming(const Harrowind::TQV::TitleNews::Data& item, const Context& c);
  static bool HasViewed(const Harrowind::TQV::TitleNews::Data& item, const Context& c);
  static bool CorrectVersion(const Harrowind::TQV::TitleNews::Data& item, const Context& c);
  static std::optional<System::DateTime> GetNewsExpiration(const Harrowind::TQV::TitleNews::Data& item, const Context& c);
};

