#pragma once
// The verify report of the sprite tables: every entry's label and description, an error for each
// entry without a sprite, and the count.
#include <string>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {

class SpriteVerifyReport {
 public:
  template <typename Entries>
  static void Write(const std::string& assetName, const Entries& entries) {
    Engine::Debug::Log("Verify : " + assetName + " -----------------------------------------------");
    for (const auto& entry : entries) {
      if (entry.sprite == nullptr) {
        Engine::Debug::LogError("no sprite : " + entry.label);
      } else {
        Engine::Debug::Log(entry.label + " " + entry.desc);
      }
    }
    Engine::Debug::Log(System::Format("Total {0} -----------------------------------------------", entries.size()));
  }
};

}  // namespace Harrowind::TQV
