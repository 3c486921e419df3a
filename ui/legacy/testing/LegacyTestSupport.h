#pragma once
// Test support for the legacy screen layer: a stand-in in-level HUD panel that records the named
// calls it gets, and a fixture with the session's scenes, a session hub and its screen facade.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "session/hub/SessionTestSupport.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/legacy/LegacyScreens.h"
#include "ui/legacy/ScreenService.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

namespace LegacyTesting {

// Registers itself as the in-level HUD panel while it lives.
class RecordingHudPanel : public Engine::MonoBehaviour, public ScaleformPanel {
 public:
  std::vector<int32_t> scores;
  int32_t calls = 0;

  std::string PanelClassName() const override { return "GameHUDSF"; }

 protected:
  void Awake() override {
    operations_.Add("UpdateScore", [this](int32_t amount) { scores.push_back(amount), ++calls; });
    operations_.Add("HideGameTip", [this](bool) { ++calls; });
    operations_.Add("ResetScore", [this]() { ++calls; });
    operations_.Add("PlayWinAnimation", [](std::string) { throw std::runtime_error("the win animation broke"); });
    UIManager::GameHUDSF.Register(this, this);
  }
};

class LegacyTest : public SessionTest {
 protected:
  void SetUp() override {
    LegacyScreens::RegisterTemplates();
    hub = StartHub();
    ASSERT_NE(hub, nullptr);
    facade = dynamic_cast<ScaleformUI*>(hub->sfUI());
    ASSERT_NE(facade, nullptr);
  }

  // The facade with its first screens made.
  void Preload() { runtime.RunFrames(1); }

  RecordingHudPanel* AddHudPanel() {
    return Engine::GameObject::Create("GameHUDSF")->AddComponent<RecordingHudPanel>();
  }

  int32_t Count(const std::string& message) const {
    int32_t n = 0;
    for (const auto& line : log.lines) n += line.message == message ? 1 : 0;
    return n;
  }

  // The legacy layer answers the screens port.
  Ports::Testing::ScopedPort<Ports::IScreens> legacyScreens{std::make_shared<LegacyScreens::ScreenService>()};
  GameData* hub = nullptr;
  ScaleformUI* facade = nullptr;
};

}  // namespace LegacyTesting
