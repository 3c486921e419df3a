#pragma once
// The level attempt under way: a GUID made when a level starts and sent with that level's start
// and its result, so that the backend grants one result per attempt however often it is sent.
#include <string>

class LevelAttempt {
 public:
  // A new attempt: a level has started.
  static void Begin();
  // The attempt under way; empty before the first level.
  static const std::string& Id();

 private:
  static std::string& Held();
};
