#pragma once
// Test support: sprites in the sprite catalogue that the addressable catalogue names by their own
// name, as the containers' tests load them.
#include <initializer_list>

#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Harrowind::TQV::Testing {

inline void AddAddressableSprites(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    Engine::Sprite s;
    s.name = name;
    Engine::SpriteCatalog::Register(s);
    Engine::AddressablesCatalog::Add({name, "Sprite", name});
  }
}

}  // namespace Harrowind::TQV::Testing
