/*
 * Holds the attempt's id in one function-local static string, which Begin() overwrites; a
 * reference kept from Id() then shows the new id.
 */
#include "session/hub/LevelAttempt.h"

#include "platform/system/Guid.h"

void LevelAttempt::Begin() { Held() = System::Guid::NewGuid().ToString(); }

const std::string& LevelAttempt::Id() { return Held(); }

std::string& LevelAttempt::Held() {
  static std::string id;
  return id;
}
