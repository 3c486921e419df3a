#pragma once
// The start-up sequencer: a scene component that, when it starts, runs its steps one after
// another, publishing the progress "k/N" before each, and waits frame by frame for each step to
// report completed or failed. When all are done it marks start-up completed (for the rest of the
// process) and fires the tutorial trigger "system.loaded.success", or runs its success node when
// no tutorial took it. A failed step shows the failure node's message box; a refused step ends
// the run without it.
#include <functional>
#include <string>
#include <vector>

#include "backend/loader/BaseSystemInitializer.h"
#include "foundation/actions/BaseNode.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class SystemLoader : public Harrowind::Utilities::SingletonMono<SystemLoader> {
 public:
  // Published before each step starts: "{0}/{1}", its 1-based position and the step count.
  struct LoadingEvent {
    std::string EventInfo;
  };

  Engine::Ref<ActionBehaviour::BaseNode> OnSuccessLoaded;
  Engine::Ref<ActionBehaviour::BaseNode> OnFailLoaded;
  // Sets the failure node's message text (its message box lives above this layer).
  std::function<void(const std::string&)> updateFailText;
  std::vector<Engine::Ref<BaseSystemInitializer>> Loaders;

  BaseSystemInitializer* current() const { return current_; }
  static bool IsCompleted() { return isCompleted_; }

  void OnSuccess();

 protected:
  void Start() override;

 private:
  Engine::Routine Run();
  void Fail(BaseSystemInitializer& step);

  Engine::Ref<BaseSystemInitializer> current_;
  static inline bool isCompleted_ = false;
};
