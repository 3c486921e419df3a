#pragma once
// Test support: a fly-in layer that writes what it was asked to present into `calls` ("Coins 10
// 25" for an id with its count and coins earned, "Story object" for an object, "bundle <item>
// <scale>" for a bundle) and keeps the last completion for the test to call.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/hub/IRewardFlyIn.h"

class RecordingFlyIn : public IRewardFlyIn {
 public:
  std::vector<std::string> calls;
  Completion last;
  void PlayAnimation(const std::string& id, Completion onComplete, int32_t count, int32_t earned, bool, bool,
                     std::shared_ptr<const Engine::Sprite>) override {
    calls.push_back(id + " " + std::to_string(count) + " " + std::to_string(earned));
    last = std::move(onComplete);
  }
  void PlayAnimation(const std::string& id, Engine::GameObject*, Completion onComplete) override {
    calls.push_back(id + " object");
    last = std::move(onComplete);
  }
  void PurchasedConfirmed(const std::string& itemId, Completion onComplete, float scale,
                          std::shared_ptr<const Engine::Sprite>) override {
    calls.push_back("bundle " + itemId + " " + std::to_string(scale));
    last = std::move(onComplete);
  }
};
