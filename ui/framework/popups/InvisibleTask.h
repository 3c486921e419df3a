#pragma once
// Work that is not a popup but must wait its turn in the popup schedule (a reward animation, an
// advert, a message box): the task is the bundle of an InvisibleTaskPopup, which holds its place
// in the queue until the task's owner runs `done`.
//
//   InvisibleTask::ShowTaskPopup("RewardFly", 60, [](InvisibleTask& task) {
//     task.AddOpenListener([&task] { PlayFly([&task] { for (auto& d : task.done) d(); }); });
//   });
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "session/hub/ArgBundle.h"

class InvisibleTask : public ArgBundle {
 public:
  std::string Id;
  std::vector<std::function<void()>> open;
  std::vector<std::function<void()>> done;
  int32_t priority = -1;

  InvisibleTask(std::string id, int32_t priority, std::function<void()> onOpen, std::function<void()> onDone);

  InvisibleTask& AddOpenListener(std::function<void()> callback);
  // Runs every `done` callback, which lets the task's popup close.
  void Done() const;

  static int32_t ShowTaskPopup(const std::string& id, int32_t priority,
                               const std::function<void(InvisibleTask&)>& configure);
  static int32_t ShowTaskPopup(const std::string& id, const std::function<void(InvisibleTask&)>& configure);
  static int32_t ShowTaskPopup(std::shared_ptr<InvisibleTask> task);
};
