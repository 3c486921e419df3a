/*
 * Keeps the object tree and works out world values from local ones. A change to a local value
 * marks the cached matrices of the whole subtree dirty and raises OnLocalChanged; the matrix is
 * rebuilt only when something next reads it. SetPosition and SetRotation convert through the
 * parent and end in the local setters. SetParent changes the links first, then sends the layout
 * and component notices, and settles activity last, so that those calls meet the finished tree.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/ui/LayoutRebuilder.h"

namespace Engine {

Transform::Transform() {
  noUpdate_ = true;
  noLateUpdate_ = true;
}

// The links and the cached matrix keep their defaults, so a copy starts without parent or children
// and with a dirty matrix.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localScale_(other.localScale_),
      localRotation_(other.localRotation_) {
  noUpdate_ = true;
  noLateUpdate_ = true;
}

std::unique_ptr<Component> Transform::Clone() const { return std::make_unique<Transform>(*this); }

// Notices may add or destroy components: the list is walked by index, over the components it
// held when the walk began, without a copy of it.
void Transform::NotifyComponents(GameObject* go, void (Component::*notice)()) {
  const size_t count = go->components_.size();
  // The second bound matters when a notice shortens the list: count alone would then run past its
  // end.
  for (size_t i = 0; i < count && i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->destroying_) continue;
    Detail::World::Guard([c, notice] { (c->*notice)(); });
  }
}

void Transform::NotifyParentChanged(GameObject* go) { NotifyComponents(go, &Component::OnTransformParentChanged); }

void Transform::NotifyChildrenChanged(GameObject* go) { NotifyComponents(go, &Component::OnTransformChildrenChanged); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent != nullptr && (!newParent->IsAlive() || newParent->IsChildOf(this))) {
    Debug::LogError("Cannot set the parent of '" + gameObject()->name + "': the new parent is itself or below it.");
    return;
  }
  auto& world = Detail::World::Get();
  GameObject* go = gameObject();
  // Activity and world values depend on the chain above, so they are read while the old parent is
  // still linked.
  const bool wasActive = go->activeInHierarchy();
  const Vector3 worldPos = position();
  const float worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  Transform* oldParent = parent_;
  int32_t sceneHandle = go->sceneHandle_;
  if (oldParent != nullptr) {
    // root() climbs through parent_, so this has to run before parent_ is replaced. The handle
    // decides which scene's root list takes the object if it ends up without a parent.
    sceneHandle = root()->gameObject()->sceneHandle_;
    std::erase(oldParent->children_, this);
  } else {
    world.RemoveRoot(go);
  }
  parent_ = newParent;
  // The new parent may itself be dirty, and a clean object below a dirty one would break the rule
  // that lets marking stop early.
  MarkWorldDirty();
  go->ForgetActiveInHierarchy();
  if (newParent != nullptr) {
    // Room for a few at the first child: tile views and effects come and go under the same
    // parents, and a list grown one step at a time would allocate at each new peak.
    if (newParent->children_.empty()) newParent->children_.reserve(4);
    newParent->children_.push_back(this);
  } else {
    world.AddRoot(go, sceneHandle);
  }
  if (worldPositionStays) {
    // Both setters measure against parent_, which is already the new one here.
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5. Where the parent's scale
    // is 0 no local value can restore the old one, so the world scale is taken over undivided.
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
    // localScale_ was written directly, past SetLocalScale, so the marking and the hook are done
    // by hand.
    MarkWorldDirty();
    OnLocalChanged();
  }
  if (oldParent != nullptr) LayoutRebuilder::OnChildrenChanged(oldParent);
  LayoutRebuilder::OnParentChanged(this);
  // A notice may destroy this very object. The Ref is tested after the notices, before go is used
  // again.
  Ref<GameObject> self(go);
  NotifyParentChanged(go);
  if (oldParent != nullptr && oldParent->IsAlive()) NotifyChildrenChanged(oldParent->gameObject());
  if (newParent != nullptr && newParent->IsAlive()) NotifyChildrenChanged(newParent->gameObject());
  if (!self || go->destroying_) return;
  const bool nowActive = go->activeInHierarchy();
  if (wasActive != nowActive) {
    // Moving under an inactive parent (or out of one) changes activity like SetActive does.
    const bool selfFlag = go->activeSelf_;
    if (nowActive) {
      // While the world is deferring, the activation is handed to it for later instead of running
      // within this call.
      if (world.deferring()) {
        world.DeferActivation(go);
      } else {
        world.ActivateTree(go);
      }
    } else {
      // With the new parent linked, the object already counts as inactive, so a plain
      // SetActive(false) would find nothing to do. The flag is raised and the parent unlinked just
      // for that call.
      go->SetActiveFlag(true);
      Transform* keep = parent_;
      parent_ = nullptr;  // momentarily active so SetActive(false) sees the change
      MarkWorldDirty();
      go->ForgetActiveInHierarchy();
      world.SetActive(go, false);
      parent_ = keep;
      MarkWorldDirty();
      // Puts back the object's own flag, so an object that was active itself keeps activeSelf true
      // under a hidden parent and can come back when it leaves.
      go->SetActiveFlag(selfFlag);
    }
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// SetParent relies on this to refuse loops. Without that refusal the walks up through parent_,
// here and in root(), would not end.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

// Takes one name per round: "a/b" first looks for "a" here, then for "b" below it. The first
// living child with a matching name is taken and there is no going back, so with two children
// named "a" of which only the second holds "b", the result is null. An empty path gives null as
// well.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (!child->gameObject()->destroying_ && child->gameObject()->name == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
  // Walks a copy, because each SetParent erases the child from children_.
  const auto kids = children_;
  for (Transform* child : kids) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (list != nullptr) {
    const auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
  }
  auto* roots = Detail::World::Get().RootsOf(gameObject()->sceneHandle_);
  if (roots == nullptr) return 0;
  const auto it = std::find(roots->begin(), roots->end(), gameObject());
  return it == roots->end() ? 0 : static_cast<int>(it - roots->begin());
}

namespace {
template <typename T>
void MoveTo(std::vector<T>& list, T item, int index) {
  const auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // The item is already out of the list here, so the index is its final place: in a list of three,
  // 99 becomes 2, the end of the remaining two.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_ != nullptr) {
    MoveTo(parent_->children_, this, index);
    LayoutRebuilder::OnChildrenChanged(parent_);
    NotifyChildrenChanged(parent_->gameObject());
  } else if (auto* roots = Detail::World::Get().RootsOf(gameObject()->sceneHandle_)) {
    // Roots have no parent, so there is no layout to refresh and nobody to notify.
    MoveTo(*roots, gameObject(), index);
  }
}

void Transform::SetAsLastSibling() {
  const int count = parent_ ? parent_->childCount() : static_cast<int>(Detail::World::Get().RootsOf(gameObject()->sceneHandle_)->size());
  // The count is one past the last index; MoveTo clamps it to the last place.
  SetSiblingIndex(count);
}

namespace {
// Bit for bit, so that writing -0 over 0 still counts as a change.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
}  // namespace

// Clips write their keys every frame, mostly the values already there: those writes change nothing.
void Transform::SetLocalPosition(Vector3 value) {
  if (Same(value, localPosition_)) return;
  localPosition_ = value;
  MarkWorldDirty();
  OnLocalChanged();
}

void Transform::SetLocalScale(Vector3 value) {
  if (Same(value, localScale_)) return;
  localScale_ = value;
  MarkWorldDirty();
  OnLocalChanged();
}

void Transform::SetLocalRotation(float degrees) {
  if (Same(degrees, localRotation_)) return;
  localRotation_ = degrees;
  MarkWorldDirty();
  OnLocalChanged();
}

void Transform::MarkWorldDirty() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* child : children_) child->MarkWorldDirty();
}

// Scales, then turns, then moves: x' = a*x + c*y + tx and y' = b*x + d*y + ty. With a turn of 90
// degrees and a scale of 2, a and d are about 0, b is 2 and c is -2, so the point (1, 0) lands at
// (0, 2) before the move. Depth stays out of the turn and is carried in z.
Transform::Affine Transform::LocalMatrix() const {
  const float r = localRotation_ * Mathf::Deg2Rad;
  // Most objects never turn; cos and sin of a zero angle are exactly 1 and the zero itself.
  const float cs = r == 0.0f ? 1.0f : std::cos(r);
  const float sn = r == 0.0f ? r : std::sin(r);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.z = localPosition_.z;
  return m;
}

const Transform::Affine& Transform::RefreshWorldMatrix() const {
  // Parents first: a clean object always has clean parents, which lets a change stop marking at
  // the first object already dirty.
  if (parent_ != nullptr) parent_->WorldMatrix();
  // Folded from the object up through its parents, as always, so a cached value is the very
  // number a fresh walk gives.
  Affine m = LocalMatrix();
  // Each round puts one more parent's matrix in front of the result so far. A child at (1, 0)
  // under a parent at (10, 0), turned 90 degrees and scaled by 2, gets tx = 10 and ty = 2.
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    const Affine q = p->LocalMatrix();
    Affine r;
    r.a = q.a * m.a + q.c * m.b;
    r.b = q.b * m.a + q.d * m.b;
    r.c = q.a * m.c + q.c * m.d;
    r.d = q.b * m.c + q.d * m.d;
    r.tx = q.a * m.tx + q.c * m.ty + q.tx;
    r.ty = q.b * m.tx + q.d * m.ty + q.ty;
    r.z = m.z * p->localScale_.z + q.z;
    m = r;
  }
  world_ = m;
  worldDirty_ = false;
  return world_;
}

void Transform::SetPosition(Vector3 world) {
  if (parent_ == nullptr) {
    SetLocalPosition(world);
    return;
  }
  SetLocalPosition(parent_->InverseTransformPoint(world));
}

// A plain sum that is not wrapped: 270 under 180 reads as 450.
float Transform::rotation() const {
  float sum = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) sum += p->localRotation_;
  return sum;
}

void Transform::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f));
}

// Multiplies axis by axis and ignores turns. A child turned 90 degrees under a scale of (2, 1)
// still reports 2 for x, although its own x axis then runs along the parent's y.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Affine m = WorldMatrix();
  // The matrix holds only the 2D part and the object's own depth, so the point's depth is scaled
  // separately.
  const float z = m.z + local.z * lossyScale().z;
  return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty, z};
}

// Undoes the move, then applies the inverse of the 2x2 part. For a parent at (10, 0), turned 90
// degrees and scaled by 2, the world point (10, 4) leaves (0, 4); the determinant is 4 and the
// result is (2, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Affine m = WorldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  const float x = world.x - m.tx;
  const float y = world.y - m.ty;
  const float sz = lossyScale().z;
  const float z = sz != 0.0f ? (world.z - m.z) / sz : 0.0f;
  // A zero scale on x or y flattens the plane and has no inverse; x and y fall back to 0 instead
  // of dividing by zero.
  if (det == 0.0f) return {0.0f, 0.0f, z};
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, z};
}

// Uses the summed rotation and not the matrix, so neither scale nor position affects the result
// and the length is kept.
Vector3 Transform::TransformDirection(Vector3 local) const {
  const float r = rotation() * Mathf::Deg2Rad;
  const float cs = std::cos(r);
  const float sn = std::sin(r);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

}  // namespace Engine
