#include "app/HeadlessRunner.h"

#include <chrono>
#include <iostream>
#include <thread>
#include <memory>

#include "app/AutoPlayRun.h"
#include "app/GameBoot.h"
#include "backend/offline/LocalFileAccountService.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/rx/MessageBroker.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/account/AccountService.h"

namespace Dwimbles {

namespace {

// The window's size in pixels, so that a headless screenshot matches a window one.
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;
// An auto-player run jumps ahead while only timers and tweens move, at most this far a frame.
constexpr double kAutoPlayMaxStep = 0.5;

// Puts the memory canvas in as the drawing device for as long as it lives.
class DeviceInstall {
 public:
  explicit DeviceInstall(Engine::Sdl::OffscreenCanvas& canvas) { Engine::SetGraphicsDevice(canvas.device()); }
  ~DeviceInstall() { Engine::SetGraphicsDevice(nullptr); }
  DeviceInstall(const DeviceInstall&) = delete;
  DeviceInstall& operator=(const DeviceInstall&) = delete;
};

// Whether deadlines that change only what is shown hold the clock, for as long as it lives.
class ShownDeadlines {
 public:
  explicit ShownDeadlines(bool count) { Engine::FrameDeadlines::SetShownCount(count); }
  ~ShownDeadlines() { Engine::FrameDeadlines::SetShownCount(true); }
  ShownDeadlines(const ShownDeadlines&) = delete;
  ShownDeadlines& operator=(const ShownDeadlines&) = delete;
};

}  // namespace

void WaitForLevelResults(Engine::HeadlessRuntime& runtime) {
  const AccountService* facade = AccountService::InstanceOrNull();
  const IAccountService* account = facade != nullptr ? facade->Implementation() : nullptr;
  if (account == nullptr || account->PendingLevelResults() == 0) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (account->PendingLevelResults() > 0 && std::chrono::steady_clock::now() < until && !Engine::Application::quitRequested()) {
    runtime.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

Rx::Disposable WatchAccountUnreadable(bool& unreadable) {
  return Rx::MessageBroker::Default().Receive<Harrowind::LocalFileService::LocalFileAccountService::LoginFailedEvent>().Subscribe(
      [&unreadable](const auto&) {
        unreadable = true;
        Engine::Application::Quit();
      });
}

int RunHeadless(const AppOptions& options) {
  // Declared before the runtime, so that the device outlives every frame and the quit step.
  std::unique_ptr<Engine::Sdl::OffscreenCanvas> canvas;
  if (!options.screenshot.empty()) {
    canvas = std::make_unique<Engine::Sdl::OffscreenCanvas>(kShotWidth, kShotHeight);
    if (!canvas->ok()) {
      std::cerr << "dwimbles: --screenshot: cannot draw into memory\n";
      return 1;
    }
  }
  const std::unique_ptr<DeviceInstall> device = canvas ? std::make_unique<DeviceInstall>(*canvas) : nullptr;

  Engine::HeadlessRuntime runtime(options.frameStep.value_or(1.0 / 60.0));
  // No player reads the screen: the game ends a run it cannot go on with instead of waiting.
  Engine::Application::SetBatchMode(true);
  const std::unique_ptr<AutoPlayRun> autoPlay =
      options.autoplay ? std::make_unique<AutoPlayRun>(options, runtime) : nullptr;
  if (autoPlay && !options.frameStep) runtime.SetFastForward(kAutoPlayMaxStep);
  // A play-out is read from its table alone: what only shows (a camera's refit, the tweens of the
  // HUD and the popups) waits for the next frame the level or the auto-player needs.
  const ShownDeadlines shown(!autoPlay || options.frameStep || options.autoplayMode != "playout");
  // Nobody can answer the popup of an unreadable account file here: the run ends, and fails.
  bool accountUnreadable = false;
  Rx::Disposable accountFailed = WatchAccountUnreadable(accountUnreadable);
  AppOptions boot = options;
  if (autoPlay) {
    const std::optional<std::string> folder = autoPlay->DataFolder(std::cerr);
    if (!folder) return 1;
    boot.dataDir = *folder;
  }
  if (!autoPlay && !options.frames) {
    // Nobody can tap through the first screens here: say so once instead of seeming to hang.
    std::cerr << "dwimbles: headless with no player, the game waits for taps until stopped; "
                 "--autoplay N lets the auto-player play N levels, --frames N stops after N frames\n";
  }
  BootGame(boot);
  for (int64_t frame = 0; !Engine::Application::quitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (autoPlay && !autoPlay->Step()) break;
    runtime.RunFrames(1);
  }
  if (autoPlay) WaitForLevelResults(runtime);

  accountFailed.Dispose();
  int exitCode = autoPlay ? autoPlay->Finish(std::cout) : 0;
  if (Engine::Application::exitCode() != 0) exitCode = Engine::Application::exitCode();
  if (accountUnreadable) exitCode = 1;
  if (canvas && !canvas->device()->SaveScreenshot(options.screenshot)) {
    std::cerr << "dwimbles: --screenshot: cannot write " << options.screenshot << "\n";
    exitCode = 1;
  }
  runtime.Quit();
  return exitCode;
}

}  // namespace Dwimbles
