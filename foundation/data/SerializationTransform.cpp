// The map form of transforms (kept apart: it needs the engine's scene objects).
#include <cmath>

#include "foundation/data/SerializationUtils.h"
#include "platform/engine/Transform.h"

namespace Harrowind::Serialization {
namespace {

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d;
}

}  // namespace

System::Json SerializationUtils::SerializeTransform(const Engine::Transform& transform) {
  const Engine::Vector3 e = transform.localEulerAngles();
  System::Json m = System::Json::object();
  m[std::string(TRANSFORM_POSITION)] = SerializeVector3(transform.localPosition());
  m[std::string(TRANSFORM_ROTATION)] = SerializeVector3(Engine::Vector3(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)));
  m[std::string(TRANSFORM_SCALE)] = SerializeVector3(transform.localScale());
  return m;
}

void SerializationUtils::DeserializeTransform(const System::Json& map, Engine::Transform& transform, std::string_view key) {
  const System::Json m = DeserializeMap(map, key);
  transform.SetLocalPosition(DeserializeVector3(m, TRANSFORM_POSITION));
  transform.SetLocalEulerAngles(DeserializeVector3(m, TRANSFORM_ROTATION));
  transform.SetLocalScale(DeserializeVector3(m, TRANSFORM_SCALE));
}

}  // namespace Harrowind::Serialization
