#pragma once
// The base of every start-up step that the sequencer (SystemLoader) runs. A step starts in
// Initalize, which answers whether it started, and reports its end once through Completed; the
// sequencer polls IsCompleted and IsFailed once per frame. Steps are numbered in the order their
// IdString is first read, which is the run order.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/TracerWrapper.h"
#include "platform/engine/Component.h"

class BaseSystemInitializer : public Engine::MonoBehaviour {
 public:
  // Opens the step's timing scope; overrides call it first. False: the step refused to start.
  virtual bool Initalize();
  // Closes the timing scope and marks the step completed; a second call changes nothing.
  // Overrides end with it.
  virtual void Completed();

  bool IsCompleted() const { return isCompleted_; }
  void SetIsCompleted(bool value) { isCompleted_ = value; }
  bool IsFailed() const { return isFailed_; }
  void SetIsFailed(bool value) { isFailed_ = value; }
  // Marks the step failed, saying what could not be done: the failure box and the run's last
  // line tell the player.
  void Fail(std::string reason);
  const std::string& FailReason() const { return failReason_; }

  // "(idx) object name".
  std::string IdString();
  int32_t idx = -1;

  static int32_t idxCounter;

 protected:
  std::unique_ptr<TracerWrapper> tracer;

 private:
  bool isCompleted_ = false;
  bool isFailed_ = false;
  std::string failReason_;
};
