// An open message box drawn through the SDL back end's offscreen device and written as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "ui/framework/popups/BackbuttonController.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace UISystem {
namespace {

TEST(MessageBoxWindow, AnOpenBoxIsDrawnToTheOffscreenDevice) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  // A machine that can't create a renderer skips the test rather than failing it.
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas.device());
  {
    Engine::HeadlessRuntime runtime;
    PopupTemplates::CreatePopupManager();
    Engine::GameObject::Create("Hub")->AddComponent<Harrowind::TQV::UI::BackbuttonController>();
    MessageBox* box = Harrowind::TQV::MessageBoxHelper::Show("Error", "Unknown error. Cannot download content.",
                                                             "Retry", nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    // Half a second lets the open clip play, so the picture shows the box settled.
    runtime.AdvanceTime(0.5);
    const auto shot = std::filesystem::temp_directory_path() / "dw_message_box.png";
    // A picture left by an earlier run would let the size check below pass without anything new
    // being written.
    std::filesystem::remove(shot);
    ASSERT_TRUE(canvas.device()->SaveScreenshot(shot.string()));
    // Only the file's size is checked, not its pixels.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    if (std::getenv("DW_KEEP_SHOTS") == nullptr) std::filesystem::remove(shot);
  }
  // The inner block has ended, so the runtime is gone before the device it drew with is detached
  // and the canvas destroyed.
  Engine::SetGraphicsDevice(nullptr);
  Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
}  // namespace UISystem
