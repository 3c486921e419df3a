// Preloading one template: an empty key is refused and remembered, a wait on a handler that is done
// answers at once, one wait per handler, and a direct load that works clears the pending flag
// without calling back.
#include "ui/framework/widgets/AssetPreloadHandler.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "platform/engine/assets/AddressablesCatalog.h"

namespace Harrowind::TQV::Loader {
namespace {

// Registers a template and a catalogue entry that leads to it, so that a load of the key Probe has
// something to find.
class AssetPreloadHandlerTest : public ::testing::Test {
 protected:
  AssetPreloadHandlerTest() {
    Engine::Templates::Register("PreloadProbe", [] { return Engine::GameObject::Create("PreloadProbe"); });
    Engine::AddressablesCatalog::Add({"Probe", "Template", "PreloadProbe", {}, 0, 1, ""});
    handler = Engine::GameObject::Create("Preloader")->AddComponent<AssetPreloadHandler>();
  }

  // Members are built before the constructor body runs, so the runtime is there when the body
  // creates its objects.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  AssetPreloadHandler* handler = nullptr;
};

TEST_F(AssetPreloadHandlerTest, AnEmptyKeyIsRefusedAndKeptAsTheError) {
  EXPECT_FALSE(handler->Preload(std::string()));
  EXPECT_EQ(handler->ErrorMessage, "addressableKey is null");
  // Nothing is pending here; the kept error text alone makes this false.
  EXPECT_FALSE(handler->IsDone());
  EXPECT_TRUE(log.Has("[AssetLoader] Preloader : addressableKey is null", Engine::LogType::Error));
}

TEST_F(AssetPreloadHandlerTest, AWaitOnADoneHandlerAnswersAtOnceAndAHandlerWaitsOnce) {
  int32_t answered = 0;
  // A new handler has no load and no error, so it answers inside the call and its one real wait is
  // still unused.
  handler->WaitkUntilDone([&] { ++answered; });
  EXPECT_EQ(answered, 1);

  handler->SetIsPending(true);
  // Retry mode keeps the time-out from being started by the wait.
  handler->mode = AssetPreloadHandler::Mode::Retry;
  handler->WaitkUntilDone([&] { ++answered; });
  // Adds ten, so that if this callback ran the total would be 12 and not 2.
  handler->WaitkUntilDone([&] { answered += 10; });
  handler->SetIsPending(false);
  runtime.RunFrames(3);
  EXPECT_EQ(answered, 2);
}

TEST_F(AssetPreloadHandlerTest, ADirectLoadThatWorksClearsThePendingFlagWithoutCallingBack) {
  handler->mode = AssetPreloadHandler::Mode::Retry;
  int32_t calls = 0;
  // The load is still running when Preload returns, hence false; the frames below let it complete.
  EXPECT_FALSE(handler->Preload(std::string("Probe"), [&](bool) { ++calls; }));
  EXPECT_TRUE(handler->isPending());
  runtime.RunFrames(3);
  EXPECT_FALSE(handler->isPending());
  EXPECT_TRUE(handler->IsDone());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Harrowind::TQV::Loader
