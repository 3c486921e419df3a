#pragma once
// A data asset with a stored identity, authored with it.
#include "platform/engine/assets/ScriptableObject.h"
#include "platform/system/Guid.h"

class SerializableScriptableObject : public Engine::ScriptableObject {
 public:
  System::Guid _guid;
  const System::Guid& Guid() const { return _guid; }
};
