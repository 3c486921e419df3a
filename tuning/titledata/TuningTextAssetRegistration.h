#pragma once
// How a table built from a downloadable text asset (localisation, story, filter words, avatars)
// joins the tuning store: its address, the slot it fills, its builder, and what stands in when the
// download fails and the player closes the error box (nothing: the download can only be retried).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Harrowind::TQV {

struct TuningTextAssetRegistration {
  using Table = std::shared_ptr<const void>;

  std::string address;  // "TextFiles/Story"
  std::string slot;
  std::type_index type = typeid(void);
  std::function<Table(std::string_view text)> build;
  std::function<Table()> fallback;            // empty: retry only
  std::function<void(const Table&)> onStored;  // runs once the table is in use
  std::string startLog;
  std::string successLog;
  std::string fallbackLog;
};

template <typename T, typename Create>
TuningTextAssetRegistration TuningTextAsset(std::string address, std::string slot, Create create) {
  TuningTextAssetRegistration r;
  r.address = std::move(address);
  r.slot = std::move(slot);
  r.type = typeid(T);
  r.build = [create = std::move(create)](std::string_view text) {
    return TuningTextAssetRegistration::Table(std::shared_ptr<const T>(create(text)));
  };
  return r;
}

}  // namespace Harrowind::TQV
