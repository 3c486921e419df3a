#pragma once
// Test support: a leaf node that counts its runs and answers what the test sets, and a small
// fixture that adds nodes to objects of a headless run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace ActionBehaviour::Testing {

class Probe : public ActionNode {
 public:
  int runs = 0;
  int resets = 0;
  // The answer of each run, in the node rule of instant actions.
  ActionState answer = ActionState::Success;
  std::vector<std::string>* trace = nullptr;

 protected:
  ActionState OnUpdate() override {
    if (!ActsOnNoneOrSuccess(state())) return state();
    ++runs;
    if (trace != nullptr) trace->push_back(name());
    return answer;
  }
  void OnReset() override { ++resets; }
};

class NodeTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Add(const std::string& objectName = "Node") {
    return Engine::GameObject::Create(objectName)->AddComponent<T>();
  }
  // Seconds of game time at the start of the frame being run.
  Engine::HeadlessRuntime runtime{0.1};
  Harrowind::Utilities::Testing::TestLogCapture log;
};

}  // namespace ActionBehaviour::Testing
