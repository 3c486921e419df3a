/*
 * Moves its object among its siblings to a stored index and logs the resulting position.
 */
#include "foundation/actions/TransformGetSiblingIndex.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

void TransformGetSiblingIndex::Start() {
  m_IndexNumber = 0;
  transform()->SetAsFirstSibling();
  Engine::Debug::Log("Sibling Index : " + std::to_string(transform()->GetSiblingIndex()));
}

void TransformGetSiblingIndex::Apply() {
  transform()->SetSiblingIndex(m_IndexNumber);
  Engine::Debug::Log("Sibling Index : " + std::to_string(transform()->GetSiblingIndex()));
}

void TransformGetSiblingIndex::AddIndexNumber() {
  // Counts up only when the object's real position has reached the stored number, so repeated
  // calls do not run far past the last place.
  if (transform()->GetSiblingIndex() >= m_IndexNumber) ++m_IndexNumber;
  Apply();
}

void TransformGetSiblingIndex::MinusIndexNumber() {
  if (m_IndexNumber > 0) --m_IndexNumber;
  Apply();
}
