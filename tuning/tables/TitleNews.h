#pragma once
// The news items of the news screen (title-data key "TitleNews"): how many show at once, and each
// item with its texts, an optional catalogue gift, its time and the client versions that show it.
// A gift item without an expiry of its own lasts DefaultItemTimeSeconds (below 1: for ever).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/playfab/PlayFabJson.h"
#include "platform/system/DateTime.h"
#include "platform/system/Record.h"
#include "platform/system/RecordJson.h"
#include "platform/system/Version.h"

// Version numbers travel as their texts ("2.5.1").
template <>
struct System::JsonConverter<System::Version> {
  static System::Json ToJson(const System::Version& value) { return value.ToString(); }
  static void FromJson(const System::Json& j, System::Version& out) {
    if (!j.is_string()) throw System::FormatException("JSON value " + j.dump() + " is no version number");
    out = System::Version::Parse(j.get<std::string>());
  }
};

namespace Harrowind::TQV {

class TitleNews {
 public:
  struct Data {
    std::string NewsId;
    std::string Title;
    std::string TitleLocKey;
    std::string Description;
    std::string DescLocKey;
    std::string Item;  // the catalogue gift, or empty
    System::DateTime Timestamp;
    std::optional<System::DateTime> ExpireTimestamp;
    std::optional<System::Version> MinVersion;
    std::optional<System::Version> MaxVersion;
    std::string Notification;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("NewsId", &Data::NewsId), System::Field("Title", &Data::Title),
        System::Field("TitleLocKey", &Data::TitleLocKey), System::Field("Description", &Data::Description),
        System::Field("DescLocKey", &Data::DescLocKey), System::Field("Item", &Data::Item),
        System::Field("Timestamp", &Data::Timestamp), System::Field("ExpireTimestamp", &Data::ExpireTimestamp),
        System::Field("MinVersion", &Data::MinVersion), System::Field("MaxVersion", &Data::MaxVersion),
        System::Field("Notification", &Data::Notification));
  };

  int32_t MaxItems = 3;
  std::vector<Data> News;
  int32_t DefaultItemTimeSeconds = 0;
  static constexpr auto Schema = System::Record<TitleNews>(
      System::Field("MaxItems", &TitleNews::MaxItems), System::Field("News", &TitleNews::News),
      System::Field("DefaultItemTimeSeconds", &TitleNews::DefaultItemTimeSeconds));

  static std::shared_ptr<TitleNews> Create(std::string_view jsonPayload);
  // The item's own expiry; for a gift without one, its time plus DefaultItemTimeSeconds; else none.
  std::optional<System::DateTime> GetExpireTimestamp(const Data& item) const;
};

}  // namespace Harrowind::TQV
