// The remote-content loading bar shows each progress message: the readable size when it carries
// one, else the percentage, the fill, and hides once the fill reaches 1.
#include "ui/framework/widgets/RemoteContentLoadingBar.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV {
namespace {

// Builds a loading bar with its progress view in a headless runtime. Messages go through the
// default broker, so the tests cover the subscription as well as the display.
class RemoteContentLoadingBarTest : public ::testing::Test {
 protected:
  RemoteContentLoadingBarTest() {
    Engine::RectTransform* root = Engine::CreateUiObject("LoadingBar");
    Engine::RectTransform* area = Engine::CreateUiObject("Mask", root);
    area->SetSizeDelta({400.0f, 40.0f});
    // The bar has to be the mask's first child, because ProgressBarView looks for it there.
    Engine::CreateUiObject("Bar", area)->SetSizeDelta({100.0f, 40.0f});
    Engine::RectTransform* infoRect = Engine::CreateUiObject("Info", root);
    info = infoRect->gameObject()->AddComponent<Engine::Text>();
    // The view gets an object of its own, since the loading bar switches that object on and off.
    // On the root, hiding the view would switch off the loading bar as well.
    Engine::RectTransform* viewRect = Engine::CreateUiObject("View", root);
    mask = area->gameObject()->AddComponent<Engine::Image>();
    view = viewRect->gameObject()->AddComponent<ProgressBarView>();
    view->mask = mask;
    view->info = info;
    bar = root->gameObject()->AddComponent<RemoteContentLoadingBar>();
    bar->contentUpdateProgressView = view;
    // Start runs within this frame; until then nothing is subscribed and the view is not yet
    // hidden.
    runtime.RunFrames(1);
  }

  void Send(float progress, int64_t bytes) {
    Rx::MessageBroker::Default().Publish(RemoteContentLoadingBar::UpdateProgress(progress, bytes));
  }

  // As a member, the runtime exists before the constructor body creates the first object.
  Engine::HeadlessRuntime runtime;
  Engine::Image* mask = nullptr;
  Engine::Text* info = nullptr;
  ProgressBarView* view = nullptr;
  RemoteContentLoadingBar* bar = nullptr;
};

TEST_F(RemoteContentLoadingBarTest, HiddenUntilAMessageComes) { EXPECT_FALSE(view->gameObject()->activeSelf()); }

TEST_F(RemoteContentLoadingBarTest, ShowsThePercentageForSizeZeroTheSizeOtherwiseAndHidesAtOne) {
  // Size 0 selects the percentage text. The fill can be checked without running a frame, because
  // SetPercentage sets it directly and tweens just the bar's width.
  Send(0.5f, 0);
  EXPECT_EQ(info->text, "50 %");
  EXPECT_FLOAT_EQ(mask->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(view->Percentage(), 0.5f);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_TRUE(info->gameObject()->activeSelf());

  // A size other than 0 takes the place of the percentage; 2048 bytes are 2 times 1024.
  Send(0.25f, 2048);
  EXPECT_EQ(info->text, "2.0 KB");
  EXPECT_TRUE(view->gameObject()->activeSelf());

  // The view stays visible for progress below 1, so exactly 1 is the first value that hides it.
  Send(1.0f, 0);
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV
