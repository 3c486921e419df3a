/*
 * Gathers the built-in texts into one map, putting the variant that matches the environment under
 * its plain key and dropping the other variants. The result has the same shape as a backend reply,
 * so the store can load either one the same way.
 */
#include "tuning/titledata/LocalTuningFiles.h"

#include <array>
#include <string_view>

#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV::LocalTuningFiles {

namespace {

struct Variant {
  std::string_view name;
  std::string_view key;
  std::string_view environment;
};

constexpr std::array<Variant, 6> kVariants = {{
    {"EGLVersions_Prod", "EGLVersions", "prod"},
    {"EGLVersions_QA", "EGLVersions", "qa"},
    {"EGLVersions_Dev", "EGLVersions", "dev"},
    {"EventList_Prod", "EventList", "prod"},
    {"EventList_QA", "EventList", "qa"},
    {"EventList_Dev", "EventList", "dev"},
}};

}  // namespace

TitleDataMap Read(const std::optional<std::string>& environment) {
  TitleDataMap map;
  for (auto& [name, text] : TuningResources::LoadAllTexts(Folder)) {
    const Variant* variant = nullptr;
    for (const auto& v : kVariants)
      if (v.name == name) variant = &v;
    if (variant) {
      // The exact environment only: "Prod-EU" takes none of them.
      if (environment && *environment == variant->environment) map[std::string(variant->key)] = std::move(text);
      continue;
    }
    // A matching variant overwrites and a plain file does not, so the variant wins over a plain
    // "EventList" whichever is read first; the plain one is logged only when read second.
    if (map.contains(name)) {
      TuningLog::Error("Duplicated Key : " + name);
      continue;
    }
    map.emplace(name, std::move(text));
  }
  return map;
}

}  // namespace Harrowind::TQV::LocalTuningFiles
