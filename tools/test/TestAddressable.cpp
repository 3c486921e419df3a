/*
 * Starts count loads without waiting for one another; each completion logs its handle and releases
 * a valid one at once.
 */
#include "tools/test/TestAddressable.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/system/Format.h"

void TestAddressable::SpawnTest() {
  for (int32_t i = 0; i < count; ++i) Load();
}

void TestAddressable::Load() {
  Engine::Addressables::InstantiateAsync(asset, transform()).OnCompleted([](Engine::AsyncOperationHandle<Engine::GameObject> handle) {
    Engine::Debug::Log(System::Format("<ACTSTAGE> vaild : {0} ----------------------------------------",
                                      handle.IsValid() ? "True" : "False"));
    if (handle.IsValid()) Engine::Addressables::ReleaseInstance(handle);
  });
}

void TestAddressable::Cleanup() {
  Engine::Transform* own = transform();
  // Goes from the last index down, so a child leaving the list cannot shift those still to be
  // visited. With three children the order is 2, 1, 0.
  for (int32_t i = own->childCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = own->GetChild(i)->gameObject();
    if (child->activeSelf()) Engine::Object::Destroy(child);
  }
}
