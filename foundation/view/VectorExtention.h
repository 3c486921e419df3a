#pragma once
// Vector helpers: the "x,y,z" text and copies with one component drawn at random (both ends of
// the range possible).
#include <string>

#include "platform/engine/Vector3.h"

namespace Harrowind::module::extension {

class VectorExtention {
 public:
  static std::string ToStringFull(Engine::Vector3 target);
  static Engine::Vector3 RandomX(Engine::Vector3 target, float min, float max);
  static Engine::Vector3 RandomY(Engine::Vector3 target, float min, float max);
  static Engine::Vector3 RandomZ(Engine::Vector3 target, float min, float max);
  // x first, then z, each with its own draw.
  static Engine::Vector3 RandomXZ(Engine::Vector3 target, float min, float max);
};

}  // namespace Harrowind::module::extension

namespace Harrowind {
using module::extension::VectorExtention;
}  // namespace Harrowind
