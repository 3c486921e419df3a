#pragma once
// A component that counts as a UI lock while it is enabled. Screens and effects that must not be
// interrupted carry one; code that wants to start its own animation or popup asks IsLocked first,
// or waits for an unlock callback (which runs at every release, also while other locks remain).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/BoundCallback.h"

namespace Harrowind::TQV {

using UnlockHandlerCallback = UISystem::BoundCallback;

class UILockHandler : public Engine::MonoBehaviour {
 public:
  using DisabledCallback = std::function<void(Engine::GameObject*)>;

  static bool IsLocked() { return OpenCount() > 0; }
  static int32_t OpenCount();
  static void SetOpenCount(int32_t value);
  static const std::vector<UILockHandler*>& locks();

  // Present once: an earlier copy is removed first.
  static void AddUnlockCallback(const UnlockHandlerCallback& callback);
  static void RemoveUnlockCallback(const UnlockHandlerCallback& callback);
  static void ClearUnlockCallback();
  // A second copy runs twice.
  static void AddLockCallback(const UnlockHandlerCallback& callback);
  static void RemoveLockCallback(const UnlockHandlerCallback& callback);
  static void ClearLockCallback();

  // Runs with this lock's object when this lock is disabled; returns a token for the removal.
  uint64_t AddDisabledListener(DisabledCallback callback);
  void RemoveDisabledListener(uint64_t token);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UILockHandler>(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Disabled {
    uint64_t token;
    DisabledCallback call;
  };
  std::vector<Disabled> onDisabled;
  uint64_t lastToken_ = 0;
};

}  // namespace Harrowind::TQV
