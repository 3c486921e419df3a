#pragma once
// A debug tool: puts its object first among its siblings and steps its sibling index up and down
// (the two debug buttons call AddIndexNumber and MinusIndexNumber), logging the index each time.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

class TransformGetSiblingIndex : public Engine::Cloneable<TransformGetSiblingIndex, Engine::MonoBehaviour> {
 public:
  int32_t m_IndexNumber = 0;


  void AddIndexNumber();
  void MinusIndexNumber();

 protected:
  void Start() override;

 private:
  void Apply();
};
