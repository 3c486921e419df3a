// The start-up sequencer over scripted steps: progress messages and the frames they go out in,
// completion one frame after the last step, the failure box, refusal, exceptions, and the
// tutorial taking the success trigger.
#include "backend/loader/SystemLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/CrashReporter.h"
#include "session/ports/testing/FakeTutorial.h"
#include "session/ports/testing/ScopedPort.h"

namespace {

// A start-up step whose ending is chosen by the test. Initalize counts the call before it acts on
// the mode, so initialized tells whether the sequencer reached this step even when it then refused
// or threw.
class ScriptedStep : public BaseSystemInitializer {
 public:
  enum class Mode { Immediate, NextFrame, Fail, FailCompleted, FailSaying, Refuse, Throw, Never };
  Mode mode = Mode::Immediate;
  int32_t initialized = 0;

  bool Initalize() override {
    BaseSystemInitializer::Initalize();
    ++initialized;
    switch (mode) {
      case Mode::Immediate: Completed(); break;
      case Mode::Fail: SetIsFailed(true); break;
      // Leaves the step both failed and completed. A sequencer that looked at completion alone
      // would walk on past it, so this mode pins down that failure wins.
      case Mode::FailCompleted: SetIsFailed(true); Completed(); break;
      case Mode::FailSaying: Fail("the text asset TextFiles/Story could not be read"); break;
      case Mode::Refuse: return false;
      case Mode::Throw: throw std::runtime_error("step broke");
      // Both modes return true without an ending. NextFrame is completed later by Update, while
      // Never stays open for good.
      case Mode::NextFrame: case Mode::Never: break;
    }
    return true;
  }

 protected:
  void Update() override {
    // The engine may update a step before the sequencer has started it, so the count guards
    // against completing early. Without it a waiting step could be finished before its turn.
    if (mode == Mode::NextFrame && initialized > 0) Completed();
  }
};

// Counts how often it was run.
class CountingNode : public ActionBehaviour::ActionNode {
 public:
  int32_t runs = 0;

 protected:
  ActionBehaviour::ActionState OnUpdate() override {
    ++runs;
    return ActionBehaviour::ActionState::Success;
  }
};

struct Progress {
  std::string text;
  int32_t frame;
};

class SystemLoaderTest : public ::testing::Test {
 protected:
  SystemLoaderTest() {
    // Subscribed before any sequencer exists, so the first message is caught too. The frame number
    // is stored with the text because several tests check in which frame a message went out, not
    // just its order.
    subscription = Rx::MessageBroker::Default().Receive<SystemLoader::LoadingEvent>().Subscribe(
        [this](const SystemLoader::LoadingEvent& e) { progress.push_back({e.EventInfo, Engine::Time::frameCount()}); });
  }
  ~SystemLoaderTest() override {
    // The handler captures this fixture, so it is cut off before the members it writes to are
    // destroyed.
    subscription.Dispose();
    Ports::BindNullObjects();
  }

  // A sequencer over steps of these modes; it starts with the next frame.
  SystemLoader* Make(const std::vector<ScriptedStep::Mode>& modes) {
    Engine::GameObject* root = Engine::GameObject::Create("Startup");
    success = root->AddComponent<CountingNode>();
    failure = root->AddComponent<CountingNode>();
    auto* loader = root->AddComponent<SystemLoader>();
    loader->OnSuccessLoaded = success;
    loader->OnFailLoaded = failure;
    loader->updateFailText = [this](const std::string& text) { failText = text; };
    for (size_t i = 0; i < modes.size(); ++i) {
      auto* step = Engine::GameObject::Create("Step" + std::to_string(i), root->transform())->AddComponent<ScriptedStep>();
      step->mode = modes[i];
      // The list grows over repeated Make calls, whereas success and failure are replaced. A test
      // that calls Make twice must clear steps itself if it wants steps[0] to mean the new run.
      steps.push_back(step);
      loader->Loaders.push_back(step);
    }
    return loader;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& p : progress) texts.push_back(p.text);
    return texts;
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  Rx::Disposable subscription;
  std::vector<Progress> progress;
  std::vector<ScriptedStep*> steps;
  CountingNode* success = nullptr;
  CountingNode* failure = nullptr;
  std::string failText;
};

using Mode = ScriptedStep::Mode;

// Even with nothing to do, completion is held back: the first frame only starts the run, and the
// second sets the flag and runs the success node.
TEST_F(SystemLoaderTest, EmptyListSendsNoProgressAndCompletesAfterOneFrame) {
  Make({});
  runtime.RunFrames(1);
  EXPECT_FALSE(SystemLoader::IsCompleted());
  runtime.RunFrames(1);
  EXPECT_TRUE(SystemLoader::IsCompleted());
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(success->runs, 1);
  EXPECT_TRUE(log.Has("[ SystemLoader ] Start / 0 ------------------\n", Engine::LogType::Log));
}

TEST_F(SystemLoaderTest, StepsThatFinishInsideInitalizeRunInTheFirstFrameAndCompleteInTheSecond) {
  Make({Mode::Immediate, Mode::Immediate, Mode::Immediate});
  runtime.RunFrames(1);
  ASSERT_EQ(Texts(), (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  // Equal frame numbers at both ends show that steps which finish at once are chained without a
  // frame between them.
  EXPECT_EQ(progress.front().frame, progress.back().frame);
  EXPECT_FALSE(SystemLoader::IsCompleted());
  runtime.RunFrames(1);
  EXPECT_TRUE(SystemLoader::IsCompleted());
  EXPECT_EQ(success->runs, 1);
  EXPECT_EQ(failure->runs, 0);
}

TEST_F(SystemLoaderTest, AStepThatCompletesAFrameLaterHoldsTheNextOneThatFrame) {
  // Traced by frame: the first sends 1/2 and starts step 0, the second completes it in Update and
  // sends 2/2, and the third reports completion.
  Make({Mode::NextFrame, Mode::Immediate});
  runtime.RunFrames(1);
  EXPECT_EQ(Texts(), std::vector<std::string>{"1/2"});
  runtime.RunFrames(1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1/2", "2/2"}));
  EXPECT_EQ(progress[1].frame, progress[0].frame + 1);
  runtime.RunFrames(1);
  EXPECT_TRUE(SystemLoader::IsCompleted());
}

TEST_F(SystemLoaderTest, AFailedStepShowsTheFailureBoxAlsoWhenItCompleted) {
  for (Mode mode : {Mode::Fail, Mode::FailCompleted}) {
    Make({mode, Mode::Immediate});
    runtime.RunFrames(3);
    // These modes only set the failed flag and give no reason, so the box shows the sequencer's
    // own default text.
    EXPECT_EQ(failText, "Error Message Here");
    EXPECT_EQ(failure->runs, 1);
    EXPECT_EQ(success->runs, 0);
    EXPECT_EQ(steps[1]->initialized, 0);
    EXPECT_FALSE(SystemLoader::IsCompleted());
    // The steps are children of the start-up object, so destroying their parent removes the whole
    // run. The extra frame lets the destruction take effect, and the list is cleared because its
    // pointers are then dead.
    Engine::Object::Destroy(steps[0]->transform()->parent()->gameObject());
    runtime.RunFrames(1);
    steps.clear();
    failText.clear();
  }
}

TEST_F(SystemLoaderTest, AStepThatSaysWhyItFailedIsHeardInTheBox) {
  Make({Mode::Immediate, Mode::FailSaying});
  runtime.RunFrames(3);
  EXPECT_EQ(failText, "the text asset TextFiles/Story could not be read");
  EXPECT_EQ(failure->runs, 1);
  // The reason reaches the log as well as the box, there prefixed with the step's IdString so that
  // the log names the culprit.
  EXPECT_TRUE(log.Has("[ SystemLoader ] " + steps[1]->IdString() + ": the text asset TextFiles/Story could not be read",
                      Engine::LogType::Error));
}

// Returning false from Initalize is a different ending from the failed flag: the error is logged
// and the next step is not started, but neither the text nor the failure node is used.
TEST_F(SystemLoaderTest, ARefusingStepEndsTheRunWithoutTheBox) {
  Make({Mode::Refuse, Mode::Immediate});
  runtime.RunFrames(3);
  EXPECT_EQ(steps[1]->initialized, 0);
  EXPECT_EQ(failure->runs, 0);
  EXPECT_TRUE(failText.empty());
  EXPECT_FALSE(SystemLoader::IsCompleted());
  EXPECT_TRUE(log.Has(steps[0]->IdString() + " has an error", Engine::LogType::Error));
}

// Reported, then the failure road: start-up does not hang without a word.
TEST_F(SystemLoaderTest, AnExceptionWhileAStepStartsIsReportedAndShowsTheFailureBox) {
  Make({Mode::Throw, Mode::Immediate});
  runtime.RunFrames(3);
  // The text of the exception itself becomes the box's message, in place of the default one.
  EXPECT_EQ(failText, "step broke");
  EXPECT_EQ(failure->runs, 1);
  EXPECT_EQ(steps[1]->initialized, 0);
  EXPECT_FALSE(SystemLoader::IsCompleted());
  std::ifstream reports(Vendors::CrashReporter::FilePath());
  // Reads the report file whole and looks for a substring, since the file may hold more than this
  // one report.
  const std::string all((std::istreambuf_iterator<char>(reports)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("step broke"), std::string::npos) << all;
}

TEST_F(SystemLoaderTest, AStepThatNeverEndsIsWaitedForWithoutEnd) {
  Make({Mode::Never});
  // Fifty frames stand for a long wait: no timeout ends the run in that span, and the progress
  // message is not sent again.
  runtime.RunFrames(50);
  EXPECT_FALSE(SystemLoader::IsCompleted());
  EXPECT_EQ(Texts(), std::vector<std::string>{"1/1"});
}

TEST_F(SystemLoaderTest, ATutorialThatTakesTheTriggerKeepsTheSuccessNodeFromRunning) {
  auto tutorial = std::make_shared<Ports::Testing::FakeTutorial>();
  // The fake now claims the triggers it is sent. Completion is still flagged; taking the trigger
  // only replaces the run of the success node.
  tutorial->takesTriggers = true;
  Ports::Testing::ScopedPort<ITutorial> bound(tutorial);
  const std::vector<std::string>& triggers = tutorial->triggers;
  Make({Mode::Immediate});
  runtime.RunFrames(2);
  EXPECT_TRUE(SystemLoader::IsCompleted());
  EXPECT_EQ(triggers, std::vector<std::string>{"system.loaded.success"});
  EXPECT_EQ(success->runs, 0);
}

TEST_F(SystemLoaderTest, StepsAreNumberedByFirstReadingAndCompleteOnce) {
  Make({Mode::Immediate, Mode::Immediate});
  // The number is given when IdString is first read, not when the step is created. Reading step 1
  // here gives it a lower idx than step 0, which gets its own during the run, and later readings
  // return the same text.
  const std::string second = steps[1]->IdString();  // read before the run
  runtime.RunFrames(1);
  EXPECT_LT(steps[1]->idx, steps[0]->idx);
  EXPECT_EQ(steps[1]->IdString(), second);
  EXPECT_EQ(second, "(" + std::to_string(steps[1]->idx) + ") Step1");
  // The step has already completed during the run, so this is a second call, and it must leave the
  // completed state standing.
  steps[0]->Completed();
  EXPECT_TRUE(steps[0]->IsCompleted());
}

}  // namespace
