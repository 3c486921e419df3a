/*
 * Drives the splash sequence and its single fades through a headless runtime, moving time by hand.
 * The fixture wires a splash to a canvas group and records scene loads as name and mode. Fade
 * tests disable the splash and await one fade on a separate component; sequence tests leave it
 * enabled and let its start hook run.
 */
#include "session/hub/SplashScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::TQV::UI {
namespace {

using Fade = SplashScreen::Fade;
using FadeInfo = SplashScreen::FadeInfo;

class Probe : public Engine::MonoBehaviour {};

// The flag is held by reference, so it must outlive the routine; it turns true only after the
// inner routine has finished.
Engine::Routine AwaitThenMark(Engine::Routine inner, bool& done) {
  co_await inner;
  done = true;
}

class SplashTest : public ::testing::Test {
 protected:
  SplashTest() {
    Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
    token = Engine::SceneManager::sceneLoaded.Add(
        [this](Engine::Scene scene, Engine::LoadSceneMode mode) {
          loads.push_back(scene.name() + (mode == Engine::LoadSceneMode::Single ? " single" : " additive"));
        });
    auto* host = Engine::GameObject::Create("Splash");
    splash = host->AddComponent<SplashScreen>();
    group = host->AddComponent<Engine::CanvasGroup>();
    splash->alphaCtrl = group;
    splash->NextSceneName = "Next";
    // Ends other than 0 and 1 tell a curve value from raw progress: halfway gives 0.55, not 0.5.
    splash->fadeCurve = Engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.9f);
  }
  ~SplashTest() override { Engine::SceneManager::sceneLoaded.Remove(token); }

  // Runs one fade on a component of its own, so that the splash's own sequence stays out of it.
  bool StartFade(FadeInfo info, bool& done) {
    splash->SetEnabled(false);
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
    return static_cast<bool>(probe->StartRoutine(AwaitThenMark(splash->FadeRun(info), done)));
  }

  Engine::HeadlessRuntime runtime;
  SplashScreen* splash = nullptr;
  Engine::CanvasGroup* group = nullptr;
  std::vector<std::string> loads;
  System::Event<Engine::Scene, Engine::LoadSceneMode>::Token token = 0;
};

TEST_F(SplashTest, EmptyListLoadsTheNextSceneInTheFirstFrame) {
  runtime.RunFrames(1);
  EXPECT_EQ(loads, std::vector<std::string>{"Next single"});
}

TEST_F(SplashTest, ZeroTimeEndsAtOnce) {
  for (float time : {0.0f, -1.0f}) {
    bool done = false;
    group->alpha = 0.5f;
    ASSERT_TRUE(StartFade({Fade::In, time, true}, done));
    // No frame has run yet: the routine starts at once, and with the fade's loop skipped it ends
    // inside StartRoutine.
    EXPECT_TRUE(done) << time;
    EXPECT_FLOAT_EQ(group->alpha, 0.9f);
  }
}

TEST_F(SplashTest, NoneKeepsAlphaButTakesItsTime) {
  bool done = false;
  group->alpha = 0.3f;
  StartFade({Fade::None, 0.5f, false}, done);
  runtime.AdvanceTime(0.4f);
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
  // 0.4 and 0.2 make 0.6 seconds, past the fade's 0.5.
  runtime.AdvanceTime(0.2f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
}

TEST_F(SplashTest, InEndsAtTheCurvesEndAndOutAtItsStart) {
  bool in = false;
  StartFade({Fade::In, 0.5f, true}, in);
  EXPECT_FLOAT_EQ(group->alpha, 0.2f);
  runtime.AdvanceTime(0.25f);
  // Half the time gives about 0.55; the loose bounds do not depend on the exact frame steps.
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.9f);
  runtime.AdvanceTime(0.3f);
  ASSERT_TRUE(in);
  EXPECT_FLOAT_EQ(group->alpha, 0.9f);

  bool out = false;
  StartFade({Fade::Out, 0.5f, false}, out);
  runtime.AdvanceTime(0.6f);
  ASSERT_TRUE(out);
  EXPECT_FLOAT_EQ(group->alpha, 0.2f);
}

TEST_F(SplashTest, ShowsEachPictureInTurnThenLoads) {
  std::vector<Engine::GameObject*> pictures;
  for (const char* name : {"Studio", "Game"}) {
    pictures.push_back(Engine::GameObject::Create(name));
    splash->list.push_back({{Fade::In, 0.2f, true}, pictures.back(), {Fade::Out, 0.2f, false}});
  }
  splash->intervalTime = 0.5f;

  // The first picture is up in the first frame; its fades take 0.4 seconds and the pause 0.5, so
  // the second follows at about 0.9.
  runtime.RunFrames(1);
  EXPECT_TRUE(pictures[0]->activeSelf());
  EXPECT_FALSE(pictures[1]->activeSelf());
  runtime.AdvanceTime(0.5f);  // both fades over, in the pause
  EXPECT_FALSE(pictures[0]->activeSelf());
  EXPECT_FALSE(pictures[1]->activeSelf());
  runtime.AdvanceTime(0.5f);
  EXPECT_TRUE(pictures[1]->activeSelf());
  EXPECT_TRUE(loads.empty());
  // The second picture needs about 0.9 seconds of its own, since the load also waits for the last
  // pause.
  EXPECT_TRUE(runtime.RunUntil([&] { return !loads.empty(); }, 120));
  EXPECT_EQ(loads, std::vector<std::string>{"Next single"});
}

}  // namespace
}  // namespace Harrowind::TQV::UI
