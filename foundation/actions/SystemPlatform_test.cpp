/*
 * Checks the mode, the device table, the set-once rule and the memory thresholds of
 * SystemPlatform. The state is shared by the whole process, so the tests that read or change it
 * create a HeadlessRuntime to start from NONE; the memory test needs none, since that calculation
 * stores nothing.
 */
#include "foundation/actions/SystemPlatform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;
using RES = SystemPlatform::RESOLUTION_CLASS;

TEST(SystemPlatform, ModeStartsMobileOnFirstRead) {
  Engine::HeadlessRuntime runtime;
  // mode() reads without setting, so NONE is still visible here; the IsMobilePlatform call after
  // it makes the change.
  EXPECT_EQ(SystemPlatform::mode(), SystemPlatform::PLATFORM::NONE);
  EXPECT_TRUE(SystemPlatform::IsMobilePlatform());
  EXPECT_EQ(SystemPlatform::mode(), SystemPlatform::PLATFORM::MOBILE);
  EXPECT_EQ(SystemPlatform::LocalPatchPath(), "manifest/Patch_Mobile");
  SystemPlatform::SetWebGLPlatform();
  EXPECT_FALSE(SystemPlatform::IsMobilePlatform());
  EXPECT_EQ(SystemPlatform::LocalPatchPath(), "manifest/Patch_WebGL");
}

TEST(SystemPlatform, EveryListedModelAndAnUnlistedOne) {
  TestLogCapture log;
  EXPECT_EQ(SystemPlatform::deviceMap().size(), 34u);
  // Copies the table so that unlisted models can be added with their expected fallback class.
  std::map<std::string, RES> cases(SystemPlatform::deviceMap().begin(), SystemPlatform::deviceMap().end());
  cases["SM-G991B"] = RES::HD_RES;  // an Android phone
  cases["iPad6,9"] = RES::HD_RES;   // keys are whole: no prefix match
  cases[Engine::SystemInfo::deviceModel()] = RES::HD_RES;
  for (const auto& [model, expected] : cases) {
    Engine::HeadlessRuntime runtime;  // a fresh run: no class yet
    SystemPlatform::InitResolutionClass(model);
    EXPECT_EQ(SystemPlatform::GetDeviceResolutionClass(), expected) << model;
  }
  Engine::HeadlessRuntime runtime;
  // The loop takes its expectations from the table itself; this pins one entry to a written class
  // and deploy name.
  SystemPlatform::InitResolutionClass("iPhone2");
  EXPECT_EQ(SystemPlatform::GetDeviceResolutionClass(), RES::LOW_RES);
  EXPECT_EQ(SystemPlatform::GetDeviceDeployName(), "deploy_iphone3GS");
}

TEST(SystemPlatform, ResolutionClassIsSetOnceUnlessForced) {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  // No class is set yet, so the name comes from the default case.
  EXPECT_EQ(SystemPlatform::GetDeviceDeployName(), "deploy_revamp");
  SystemPlatform::InitResolutionClass("iPad6,8");
  // The class is already MED_RES, so this model is ignored, yet the call still logs, which makes
  // the count below 2.
  SystemPlatform::InitResolutionClass("iPhone2");
  EXPECT_EQ(SystemPlatform::GetDeviceResolutionClass(), RES::MED_RES);
  EXPECT_EQ(log.Count(Engine::LogType::Log), 2u);
  EXPECT_TRUE(log.Has("[ SystemPlatform ] InitResolutionClass : MED_RES", Engine::LogType::Log));
  SystemPlatform::SetResolutionClass(RES::HIGH_RES, false);
  EXPECT_EQ(SystemPlatform::GetDeviceResolutionClass(), RES::MED_RES);
  SystemPlatform::SetResolutionClass(RES::HIGH_RES, true);
  EXPECT_EQ(SystemPlatform::GetDeviceResolutionClass(), RES::HIGH_RES);
  EXPECT_EQ(SystemPlatform::GetDeviceDeployName(), "deploy_s4");
}

TEST(SystemPlatform, ClassFromMemory) {
  // 2047 and 2048 lie on either side of the last threshold. 512 gives MED_RES directly, 100 only
  // through the lower limit, and -1 is below every threshold and takes the fallback.
  const std::pair<float, RES> cases[] = {{100, RES::MED_RES},   {512, RES::MED_RES},  {1024, RES::HIGH_RES},
                                         {2047, RES::HIGH_RES}, {2048, RES::HD_RES}, {-1, RES::HD_RES}};
  for (const auto& [megabytes, expected] : cases)
    EXPECT_EQ(SystemPlatform::GetAutoDeviceResolutionClass(megabytes), expected) << megabytes;
  EXPECT_GT(Engine::SystemInfo::systemMemorySize(), 0);
}

}  // namespace
