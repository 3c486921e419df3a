#pragma once
// The profile and rename popup templates, and the avatar pictures by avatar id.
#include <memory>

class PrefabGroup;

namespace Harrowind::TQV {

class AvatarSpriteContainer;
class SpritesContainer;

namespace ProfileTemplates {

// One entry per avatar of the avatar table, its picture "Avatar_<id>".
std::shared_ptr<AvatarSpriteContainer> BuildAvatarImages();
// The flags by two-letter country code.
std::shared_ptr<SpritesContainer> BuildCountryImages();
void Register(PrefabGroup& group);

}  // namespace ProfileTemplates
}  // namespace Harrowind::TQV
