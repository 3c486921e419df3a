/*
 * Writes a vector as text and returns copies with freshly drawn components. Vectors arrive by
 * value, so the caller's own is never changed.
 */
#include "foundation/view/VectorExtention.h"

#include "platform/engine/Random.h"
#include "platform/system/Format.h"

namespace Harrowind::module::extension {

std::string VectorExtention::ToStringFull(Engine::Vector3 target) {
  return System::Format("{0},{1},{2}", target.x, target.y, target.z);
}

Engine::Vector3 VectorExtention::RandomX(Engine::Vector3 target, float min, float max) {
  // With a range of 2 to 5, (1, 7, 9) keeps y 7 and z 9 and only x is redrawn.
  target.x = Engine::Random::Range(min, max);
  return target;
}

Engine::Vector3 VectorExtention::RandomY(Engine::Vector3 target, float min, float max) {
  target.y = Engine::Random::Range(min, max);
  return target;
}

Engine::Vector3 VectorExtention::RandomZ(Engine::Vector3 target, float min, float max) {
  target.z = Engine::Random::Range(min, max);
  return target;
}

Engine::Vector3 VectorExtention::RandomXZ(Engine::Vector3 target, float min, float max) {
  // The order of the draws matters for a seeded generator: swapping them would exchange the two
  // values.
  target.x = Engine::Random::Range(min, max);
  target.z = Engine::Random::Range(min, max);
  return target;
}

}  // namespace Harrowind::module::extension
