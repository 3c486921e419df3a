/*
 * Turns plain callbacks into a bundle that its popup can drive through two keys. The popup calls
 * "OnOpen", which runs the `open` list; the owner later runs the `done` list, where one step sets
 * "Close" for the popup to find. The shared_ptr overload does this wiring, and the other overloads
 * end in it.
 */
#include "ui/framework/popups/InvisibleTask.h"

#include <memory>
#include <utility>

#include "ui/framework/popups/InvisibleTaskPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

// A null callback still takes a place in its list, so every loop tests an entry before calling it.
InvisibleTask::InvisibleTask(std::string id, int32_t priority, std::function<void()> onOpen,
                             std::function<void()> onDone)
    : Id(std::move(id)), open{std::move(onOpen)}, done{std::move(onDone)}, priority(priority) {
  PutString("uid", Id);
}

InvisibleTask& InvisibleTask::AddOpenListener(std::function<void()> callback) {
  open.push_back(std::move(callback));
  return *this;
}

void InvisibleTask::Done() const {
  const auto callbacks = done;  // a callback may add more
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

int32_t InvisibleTask::ShowTaskPopup(const std::string& id, int32_t priority,
                                     const std::function<void(InvisibleTask&)>& configure) {
  auto task = std::make_shared<InvisibleTask>(id, priority, nullptr, nullptr);
  if (configure) configure(*task);
  return ShowTaskPopup(std::move(task));
}

int32_t InvisibleTask::ShowTaskPopup(const std::string& id, const std::function<void(InvisibleTask&)>& configure) {
  return ShowTaskPopup(id, -1, configure);
}

int32_t InvisibleTask::ShowTaskPopup(std::shared_ptr<InvisibleTask> task) {
  // The task owns these listeners, so they may hold it by plain pointer.
  InvisibleTask* self = task.get();
  task->PutListner(
      "OnOpen",
      [self](const ArgBundle&) {
        const auto callbacks = self->open;
        for (const auto& callback : callbacks) {
          if (callback) callback();
        }
      },
      true);
  // Added after `configure`, so done callbacks added there run before the flag is set.
  task->done.push_back([self] { self->PutBool("Close", true, true); });
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  if (manager == nullptr) return task->priority;
  // Read before the call, because `task` is moved from in the same argument list.
  const int32_t priority = task->priority;
  return manager->ShowPopUpAuto<InvisibleTaskPopup>(std::move(task), priority, true, nullptr, nullptr);
}
