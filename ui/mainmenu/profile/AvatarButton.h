#pragma once
// One avatar of the profile's list: its picture and id, and the chosen, locked and new looks that
// the profile switches. No behaviour of its own.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class AvatarButton : public Engine::Cloneable<AvatarButton, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Image> spriteImage;
  std::string spriteID;
  Engine::Ref<Engine::Button> avatarButton;
  Engine::Ref<Engine::GameObject> selectedButton;
  Engine::Ref<Engine::GameObject> nonSelectedButton;
  Engine::Ref<Engine::GameObject> checkMark;
  Engine::Ref<Engine::GameObject> bgDisabled;
  // The dimmed lock over the picture, shown while the avatar is locked.
  Engine::Ref<Engine::GameObject> avatarLocked;
  Engine::Ref<Engine::GameObject> NewBanner;
  bool isUnlocked = false;
  std::string collectionId;

  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(spriteImage, avatarButton, selectedButton, nonSelectedButton, checkMark, bgDisabled, avatarLocked,
              NewBanner);
  }
};

}  // namespace Harrowind::TQV
