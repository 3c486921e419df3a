#pragma once
// The session hub's engagement fields. The game creates no engagement wrapper, so `swrve` stays
// empty and every path that would use it does nothing; the A/B group map starts empty with each
// hub and only a wrapper would add to it. Kept apart from GameData.h, which most files include.
#include <map>
#include <memory>
#include <string>

class QuenlowSwrve;

struct GameDataEngagement {
  std::shared_ptr<QuenlowSwrve> swrve;
  std::map<std::string, std::string> SWRVEABTestGroups;
  bool swrveMsgStateChanged = false;
  float delaySwrveUpdate = 0.0f;

  // The fields of the live session hub; emptied when a hub is created.
  static GameDataEngagement& Session();
};
