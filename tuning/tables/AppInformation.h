#pragma once
// Small tables about the application: the names of running A/B tests for analytics (key
// "ABTestNames"), the levels whose start tutorial is skipped ("AppDetails"), and the lowest client
// versions with the levels at which the rating prompt shows ("AppInformation").
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ABTestNames {
 public:
  struct Data {
    std::string id;  // may carry at-signs, which the look-up ignores
    std::string abTestName;
    static constexpr auto Schema =
        System::Record<Data>(System::Field("id", &Data::id), System::Field("abTestName", &Data::abTestName));
  };
  std::vector<Data> abTests;

  static std::shared_ptr<ABTestNames> Create(std::string_view jsonPayload);
  // The name of the first test whose id without its at-signs is the id; empty when none.
  std::string GetABTestName(const std::string& id) const;
};

class AppDetails {
 public:
  std::optional<std::vector<int32_t>> TutorialSkip;  // level numbers
  std::map<int32_t, int32_t> TutorialSkipLevels;
  static constexpr auto Schema = System::Record<AppDetails>(System::Field("TutorialSkip", &AppDetails::TutorialSkip));

  // A level repeated in TutorialSkip raises ArgumentException.
  static std::shared_ptr<AppDetails> Create(std::string_view jsonPayload);
  bool SkipsTutorial(int32_t levelNumber) const { return TutorialSkipLevels.contains(levelNumber); }
};

class AppInformation {
 public:
  std::string Android_Version;
  std::string IOS_Version;
  std::optional<std::vector<int32_t>> Rateus;  // selected level indexes
  std::map<int32_t, int32_t> RateusLevels;
  static constexpr auto Schema = System::Record<AppInformation>(
      System::Field("Android_Version", &AppInformation::Android_Version),
      System::Field("IOS_Version", &AppInformation::IOS_Version), System::Field("Rateus", &AppInformation::Rateus));

  // An index repeated in Rateus raises ArgumentException.
  static std::shared_ptr<AppInformation> Create(std::string_view jsonPayload);
  bool PromptsRating(int32_t selectedLevelIndex) const { return RateusLevels.contains(selectedLevelIndex); }
};

}  // namespace Harrowind::TQV
