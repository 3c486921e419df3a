#pragma once
// Test support: the story table as the tuning store reads it, one line of the elder's for each
// location key.
#include <string>
#include <vector>

#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"

namespace Harrowind::TQV::Testing {

inline void LoadStories(const std::vector<std::string>& keys) {
  std::string json = "[";
  for (const auto& key : keys)
    json += (json.size() > 1 ? "," : "") + std::string(R"({"Location":")") + key +
            R"(","Speaker":"Elder","Id":"l1","Dialogue":"id_story_1"})";
  json += "]";
  TuningData::Hooks hooks;
  hooks.loadTextAsset = [json](const std::string&, auto done) { done(json, ""); };
  TuningData::SetHooks(hooks);
  RegisterContentLists(TuningData::Instance());
  TuningData::Instance().LoadStoryTextAsset([](bool) {});
}

}  // namespace Harrowind::TQV::Testing
