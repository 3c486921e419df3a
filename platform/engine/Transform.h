#pragma once
// Where an object sits: its parent, its ordered children and its local position, z rotation (in
// degrees) and scale, from which the world values follow. The game is 2D: rotation turns about z
// only. RectTransform and other layout kinds derive from it.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform();
  Transform(const Transform& other);  // copies the local values, not the place in the tree
  std::unique_ptr<Component> Clone() const override;

  Transform* parent() const { return parent_; }
  // Moves this object under `newParent` (null: to the root of its scene), as the last child.
  // With worldPositionStays the world position, rotation and scale are kept. A parent inside
  // this object's own subtree is refused (logged).
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  // A child by name, or a path "a/b/c" below this one; inactive children are found too.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // Index among its parent's children (or among its scene's roots).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 value);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 value);
  // Degrees about z.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vector3 localEulerAngles() const { return {0.0f, 0.0f, localRotation_}; }
  void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(value.z); }

  Vector3 position() const {
    const Affine& m = WorldMatrix();
    return {m.tx, m.ty, m.z};
  }
  void SetPosition(Vector3 world);
  float rotation() const;  // world degrees about z
  void SetRotation(float degrees);
  Vector3 eulerAngles() const { return {0.0f, 0.0f, rotation()}; }
  void SetEulerAngles(Vector3 value) { SetRotation(value.z); }
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;  // rotation only
  void Translate(Vector3 delta) { SetPosition(position() + delta); }  // in world space
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  // Raised after any local value changes; layout kinds hook it.
  virtual void OnLocalChanged() {}

 private:
  friend class Detail::World;
  friend class GameObject;

  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
  };
  static void NotifyComponents(GameObject* go, void (Component::*notice)());
  static void NotifyParentChanged(GameObject* go);
  static void NotifyChildrenChanged(GameObject* go);
  Affine LocalMatrix() const;
  // Worked out again only after this object or one above it changed; tiles read their
  // position far more often than they move.
  const Affine& WorldMatrix() const { return worldDirty_ ? RefreshWorldMatrix() : world_; }
  const Affine& RefreshWorldMatrix() const;
  // Marks this object and everything below it for a fresh world matrix. A dirty object's
  // subtree is dirty all through (a clean one has clean parents), so the walk stops at the first
  // one already marked.
  void MarkWorldDirty();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::one();
  float localRotation_ = 0.0f;
  mutable Affine world_;
  mutable bool worldDirty_ = true;
};

}  // namespace Engine
