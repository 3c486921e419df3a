// Feeds arbitrary title data to the tuning store: the input's first line names the key (a name
// outside the key order picks one by its length), the rest is that key's text. A bad text may
// only fail the load; a failed load keeps the tables it had.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningKeyOrder.h"
#include "tuning/tables/ContentListRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Harrowind::TQV;
  static TuningData& store = [] () -> TuningData& {
    Engine::Debug::SetConsoleOutput(false);
    static TuningData s;
    RegisterLocalization(s);
    RegisterContentLists(s);
    return s;
  }();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  std::string key(input.substr(0, split));
  const std::string_view text = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  const auto keys = TuningKeyOrder::Keys();
  if (!TuningKeyOrder::PositionOf(key) && !keys.empty()) key = std::string(keys[key.size() % keys.size()]);
  for (const bool defaultData : {false, true}) {
    try {
      (void)store.Load(TitleDataMap{{key, std::string(text)}}, defaultData);
    } catch (const std::exception&) {
      // A load reports a bad text in its result; an escaping exception is a fault.
      __builtin_trap();
    }
  }
  return 0;
}
