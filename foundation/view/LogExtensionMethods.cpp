/*
 * Wraps text in a colour tag for the engine log and walks or edits transforms. The two tree
 * functions recurse through the children and accept a null node, which ends the call at once. The
 * six position setters share one helper and differ only in the components they change.
 */
#include "foundation/view/LogExtensionMethods.h"

#include <string>

namespace Harrowind::module::extension {

void LogExtensionMethods::Log(const void* target, ColorType color, std::string_view arg) {
  (void)target;
  // The text goes in as an argument and not as the format, so braces in it are not read as
  // placeholders.
  Engine::Debug::Log(System::Format("<color={0}>{1}</color>", ColorName(color), std::string(arg)));
}

Engine::Transform* LogExtensionMethods::Search(Engine::Transform* target, std::string_view name) {
  if (target == nullptr) return nullptr;
  if (target->gameObject()->name == name) return target;
  for (Engine::Transform* child : target->children()) {
    if (Engine::Transform* found = Search(child, name)) return found;
  }
  return nullptr;
}

void LogExtensionMethods::RecursivelyChangeLayer(Engine::Transform* trans, int32_t layer) {
  if (trans == nullptr) return;
  for (Engine::Transform* child : trans->children()) {
    child->gameObject()->layer = layer;
    RecursivelyChangeLayer(child, layer);
  }
}

namespace {
// Reads the whole local position, lets the callback change it and writes it back, so components
// left alone keep their values: (1, 2, 3) with x = 7 and z = 9 becomes (7, 2, 9). A null transform
// is ignored.
template <typename F>
void Edit(Engine::Transform* t, F change) {
  if (t == nullptr) return;
  Engine::Vector3 p = t->localPosition();
  change(p);
  t->SetLocalPosition(p);
}
}  // namespace

void LogExtensionMethods::SetLocalPosX(Engine::Transform* t, float x) { Edit(t, [&](Engine::Vector3& p) { p.x = x; }); }
void LogExtensionMethods::SetLocalPosY(Engine::Transform* t, float y) { Edit(t, [&](Engine::Vector3& p) { p.y = y; }); }
void LogExtensionMethods::SetLocalPosZ(Engine::Transform* t, float z) { Edit(t, [&](Engine::Vector3& p) { p.z = z; }); }
void LogExtensionMethods::SetLocalPosXY(Engine::Transform* t, float x, float y) {
  Edit(t, [&](Engine::Vector3& p) { p.x = x, p.y = y; });
}
void LogExtensionMethods::SetLocalPosYZ(Engine::Transform* t, float y, float z) {
  Edit(t, [&](Engine::Vector3& p) { p.y = y, p.z = z; });
}
void LogExtensionMethods::SetLocalPosXZ(Engine::Transform* t, float x, float z) {
  Edit(t, [&](Engine::Vector3& p) { p.x = x, p.z = z; });
}

}  // namespace Harrowind::module::extension
