#pragma once
// Reads a downloaded picture file: a PNG or JPEG whose header gives its size. Anything else does
// not decode.
#include <cstdint>
#include <memory>
#include <vector>

#include "records/social/SocialInteraction.h"

namespace SocialPictureFile {

std::shared_ptr<const SocialPicture> Decode(const std::vector<uint8_t>& bytes);
// The built-in picture "Social Icons/facebook", shown while no download has landed.
std::shared_ptr<const SocialPicture> BuiltIn();

}  // namespace SocialPictureFile
