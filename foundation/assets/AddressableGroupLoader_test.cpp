/*
 * Drives a group loader through the frames of a headless runtime and checks when and how it
 * reports. The fixture registers two templates that load and a catalogue entry that cannot, and
 * stamps each log message with the frame it arrived in. The tests read the loader's state changes
 * from those messages, so the exact log texts are part of what is checked. Groups with references
 * report only after a frame has run, so their outcomes are checked after RunFrames.
 */
#include "foundation/assets/AddressableGroupLoader.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/AddressablesCatalog.h"

namespace Harrowind::TQV {
namespace {

using Harrowind::Debugger::ErrorHandler;
using Loader = AddressableGroupLoader<Engine::Template>;

class GroupLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B"}) {
      // The lambda copies a pointer to a string literal, which lives for the whole program, so the
      // factory may run long after this loop.
      Engine::Templates::Register(name, [name] { return Engine::GameObject::Create(name); });
      Engine::AddressablesCatalog::Add({name, "Template", name});
    }
    // The key is in the catalogue but names a template that is not registered, so the load itself
    // fails.
    Engine::AddressablesCatalog::Add({"Broken", "Template", "NoSuchTemplate"});
    token = Engine::Application::logMessageReceived.Add(
        [this](const std::string& message, const std::string&, Engine::LogType type) {
          frames.push_back({message, type, Engine::Time::frameCount()});
        });
  }
  // The handler captures a raw `this`; left registered, a later log message could write into a
  // destroyed fixture.
  void TearDown() override { Engine::Application::logMessageReceived.Remove(token); }

  // One element per exact match, in order of arrival: size() counts the messages and [0] is the
  // first frame.
  std::vector<int32_t> FramesOf(const std::string& message) const {
    std::vector<int32_t> found;
    for (const auto& f : frames) {
      if (f.message == message) found.push_back(f.frame);
    }
    return found;
  }
  static Loader::ReferenceList Refs(std::initializer_list<const char*> keys) {
    Loader::ReferenceList refs;
    for (const char* k : keys) refs.push_back(std::make_shared<Engine::AssetReferenceGameObject>(k));
    return refs;
  }

  struct Line {
    std::string message;
    Engine::LogType type;
    int32_t frame;
  };
  // Members are destroyed in reverse order, so the runtime outlives the log capture and the
  // recorded lines.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture quiet;
  std::vector<Line> frames;
  System::Event<const std::string&, const std::string&, Engine::LogType>::Token token = 0;
};

TEST_F(GroupLoaderTest, RetriesAFailingGroupOneFrameApartUpToItsLimit) {
  const auto refs = Refs({"A", "Broken", "B"});
  std::vector<bool> outcomes;
  // The last argument limits the retries, not the attempts: 2 gives try counts 0, 1 and 2. Ten
  // frames leave room for a surplus retry to show up in the counts below.
  auto loader = std::make_shared<Loader>(refs, [&](bool ok) { outcomes.push_back(ok); }, 2)->Execute(ErrorHandler::Response::None);
  runtime.RunFrames(10);

  // Three attempts: each failed end is followed, one frame later, by a retry.
  const auto done = FramesOf("[AssetLoader] <color=cyan>OnChangeState : Done, trycount #0/2</color>");
  const auto done1 = FramesOf("[AssetLoader] <color=cyan>OnChangeState : Done, trycount #1/2</color>");
  const auto done2 = FramesOf("[AssetLoader] <color=cyan>OnChangeState : Done, trycount #2/2</color>");
  const auto retry1 = FramesOf("[AssetLoader] <color=cyan>OnChangeState : Retry, trycount #1/2</color>");
  const auto retry2 = FramesOf("[AssetLoader] <color=cyan>OnChangeState : Retry, trycount #2/2</color>");
  ASSERT_EQ(done.size(), 1u);
  ASSERT_EQ(done1.size(), 1u);
  ASSERT_EQ(done2.size(), 1u);
  ASSERT_EQ(retry1.size(), 1u);
  ASSERT_EQ(retry2.size(), 1u);
  EXPECT_EQ(retry1[0], done[0] + 1);
  EXPECT_EQ(retry2[0], done1[0] + 1);
  EXPECT_EQ(FramesOf("[AssetLoader] <color=cyan>OnChangeState : Load, trycount #0/2</color>").size(), 1u);

  // The references that loaded stay loaded; the error names the one that did not.
  EXPECT_TRUE(refs[0]->IsDone());
  EXPECT_TRUE(refs[2]->IsDone());
  // Still 1 after three attempts, so a retry must not take another reference on what has already
  // loaded.
  EXPECT_EQ(Engine::Addressables::ReferenceCount("A"), 1);
  EXPECT_EQ(FramesOf("at:Try 2 load on 3 files").size(), 1u);
  EXPECT_EQ(FramesOf("1 files error").size(), 1u);
  // A single false: the failures that led to a retry are not reported to the caller.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(loader->disposedValue);
}

TEST_F(GroupLoaderTest, AGroupWithoutFailuresOrWithoutAListCompletesAtOnce) {
  // An absent list and an empty one must behave alike: both report true before Execute returns,
  // with no frame run.
  for (const auto& group : {std::optional<Loader::ReferenceList>(), std::optional<Loader::ReferenceList>(Loader::ReferenceList{})}) {
    std::vector<bool> outcomes;
    std::make_shared<Loader>(group, [&](bool ok) { outcomes.push_back(ok); }, 1)->Execute(ErrorHandler::Response::Custom);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
  }
  // `frames` collects over both rounds of the loop, hence 2.
  EXPECT_EQ(FramesOf("[ActStage] LoadAsync Stage : complete").size(), 2u);

  std::vector<bool> outcomes;
  // The returned pointer is dropped, yet the outcome still arrives, so something other than the
  // caller has to keep the loader alive while it loads.
  std::make_shared<Loader>(Refs({"A", "B"}), [&](bool ok) { outcomes.push_back(ok); }, 0)->Execute(ErrorHandler::Response::Custom);
  EXPECT_TRUE(outcomes.empty());
  runtime.RunFrames(1);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_TRUE(ErrorHandler::pendingErrors().empty());
}

TEST_F(GroupLoaderTest, AFailureWithADialogPolicyWaitsForRetryAndADisposedLoaderStaysSilent) {
  std::vector<bool> outcomes;
  // With a limit of 0 the first failure goes to the error handler at once, and the caller hears
  // nothing until the pending entry is answered.
  auto loader = std::make_shared<Loader>(Refs({"A", "Broken"}), [&](bool ok) { outcomes.push_back(ok); }, 0)
                    ->Execute(ErrorHandler::Response::Skip);
  runtime.RunFrames(1);
  EXPECT_TRUE(outcomes.empty());
  auto pending = ErrorHandler::TakePendingErrors();
  ASSERT_EQ(pending.size(), 1u);
  // The label counts the whole group, 2 files, and not just the one that failed.
  EXPECT_EQ(pending[0].label, "Try 0 load on 2 files");
  EXPECT_EQ(pending[0].res, ErrorHandler::Response::Skip);

  // Retry from the dialog: with the try count at its limit, the next failure goes straight back.
  Engine::AddressablesCatalog::Add({"Broken", "Template", "A"});
  pending[0].retryAction();
  runtime.RunFrames(1);
  EXPECT_EQ(outcomes, std::vector<bool>{true});

  std::vector<bool> silent;
  auto disposed = std::make_shared<Loader>(Refs({"B"}), [&](bool ok) { silent.push_back(ok); }, 0)
                      ->Execute(ErrorHandler::Response::None);
  // Disposed after the load has started but before the frame that would complete it; the late
  // completion must not reach the callback.
  disposed->Dispose();
  runtime.RunFrames(1);
  EXPECT_TRUE(silent.empty());
}

}  // namespace
}  // namespace Harrowind::TQV
