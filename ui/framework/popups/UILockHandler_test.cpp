/*
 * Checks the shared lock state through two locks that are enabled, disabled and destroyed in turn,
 * and the registration rules of the back button controller. Each test creates its own runtime
 * first, and the expected counts are exact because the lock state starts empty with it.
 */
#include "ui/framework/popups/UILockHandler.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"
#include "ui/framework/popups/BackbuttonController.h"

namespace Harrowind::TQV {
namespace {

TEST(UILockHandler, TwoLocksWithOneReleasedStayLocked) {
  Engine::HeadlessRuntime runtime;
  int unlocks = 0;
  int locks = 0;
  int owner = 0;
  const UnlockHandlerCallback onUnlock(&owner, "OnUnlock", [&] { ++unlocks; });
  const UnlockHandlerCallback onLock(&owner, "OnLock", [&] { ++locks; });
  UILockHandler::AddUnlockCallback(onUnlock);
  UILockHandler::AddUnlockCallback(onUnlock);  // present once
  UILockHandler::AddLockCallback(onLock);
  UILockHandler::AddLockCallback(onLock);  // runs twice

  auto* first = Engine::GameObject::Create("First");
  first->AddComponent<UILockHandler>();
  auto* second = Engine::GameObject::Create("Second");
  auto* lock = second->AddComponent<UILockHandler>();
  Engine::GameObject* disabledWith = nullptr;
  lock->AddDisabledListener([&](Engine::GameObject* go) { disabledWith = go; });
  EXPECT_EQ(UILockHandler::OpenCount(), 2);
  // Two locks enabled times two copies of onLock gives 4 calls.
  EXPECT_EQ(locks, 4);

  second->SetActive(false);
  EXPECT_TRUE(UILockHandler::IsLocked());
  // One release calls the unlock callback once although it was added twice, and it runs while the
  // first lock still holds.
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(disabledWith, second);
  ASSERT_EQ(UILockHandler::locks().size(), 1u);
  EXPECT_EQ(UILockHandler::locks()[0]->gameObject(), first);

  Engine::Object::Destroy(first);
  // Destroying an enabled lock releases it like a disable does, so unlocks rises to 2.
  runtime.RunFrames(1);
  EXPECT_FALSE(UILockHandler::IsLocked());
  EXPECT_EQ(unlocks, 2);
  // A single removal is enough because the second add replaced the first copy. The release below
  // would otherwise raise unlocks to 3.
  UILockHandler::RemoveUnlockCallback(onUnlock);
  second->SetActive(true);
  second->SetActive(false);
  EXPECT_EQ(unlocks, 2);
}

TEST(BackbuttonController, RegisterRefusesACopyUnlessForced) {
  Engine::HeadlessRuntime runtime;
  int owner = 0;
  int runs = 0;
  const UI::BackbuttonCallback callback(&owner, "OnBack", [&] { ++runs; });
  EXPECT_FALSE(UI::BackbuttonController::Register(callback, false));  // no controller yet
  auto* controller = Engine::GameObject::Create("Hub")->AddComponent<UI::BackbuttonController>();
  EXPECT_FALSE(controller->TriggerButtonCallback(false));
  EXPECT_FALSE(UI::BackbuttonController::Register(UI::BackbuttonCallback(), false));
  EXPECT_TRUE(UI::BackbuttonController::Register(callback, false));
  EXPECT_FALSE(UI::BackbuttonController::Register(callback, false));
  // Forcing adds a second copy of the same callback, so two entries wait from here on.
  EXPECT_TRUE(UI::BackbuttonController::Register(callback, true));
  EXPECT_EQ(controller->WaitCount(), 2);
  EXPECT_TRUE(controller->TriggerButtonCallback(false));
  // A press runs one entry, not both copies, and without auto-remove both stay registered.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(controller->WaitCount(), 2);
  EXPECT_TRUE(UI::BackbuttonController::Unregister(callback));
  EXPECT_TRUE(UI::BackbuttonController::Unregister(callback));
  // Each Unregister takes one copy, so the two before this succeed and the third finds nothing.
  EXPECT_FALSE(UI::BackbuttonController::Unregister(callback));
  // With auto-remove the callback goes before it runs.
  UI::BackbuttonController::Register(callback, false);
  EXPECT_TRUE(controller->TriggerButtonCallback(true));
  EXPECT_EQ(controller->WaitCount(), 0);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Harrowind::TQV
