#include "foundation/core/TracerWrapper.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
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
