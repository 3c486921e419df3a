/*
 * Checks that tracers can be disposed repeatedly and log nothing. Each tracer lives in an inner
 * block, so its destructor, which disposes once more, has run before the log is checked.
 */
#include "foundation/core/TracerWrapper.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/core/TestLogCapture.h"
#include "foundation/core/TracerWebRequest.h"
#include "platform/engine/HeadlessRuntime.h"

TEST(TracerWrapper, KeepsItsTagAndDisposingTwiceIsHarmlessAndSilent) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  {
    TracerWrapper tracer("Save");
    EXPECT_EQ(tracer.tagString, "Save");
    EXPECT_TRUE(tracer.isRealtime);
    EXPECT_FALSE(tracer.disposed());
    tracer.Dispose();
    tracer.Dispose();
    EXPECT_TRUE(tracer.disposed());
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST(TracerWebRequest, DisposingLetsGoOfTheRequestAndASecondDisposeChangesNothing) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  auto request = std::make_shared<Http::HttpRequest>();
  {
    Harrowind::module::util::TracerWebRequest tracer(request);
    EXPECT_EQ(tracer.webReqeust, request);
    tracer.Dispose();
    EXPECT_TRUE(tracer.disposed());
    EXPECT_EQ(tracer.webReqeust, nullptr);
    // Only the local pointer is left; while the tracer held the request the count was 2.
    EXPECT_EQ(request.use_count(), 1);
    tracer.Dispose();
    EXPECT_TRUE(tracer.disposed());
  }
  EXPECT_TRUE(log.lines.empty());
}
