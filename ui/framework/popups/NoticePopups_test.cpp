/*
 * Opens the lost-connection and locked-item popups with different arguments and checks which parts
 * are visible, which callbacks run and whether a tap closes the popup. Time is advanced past the
 * close clip before a reference is expected to be empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/framework/popups/LostConnectionPopup.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace UISystem::Testing {
namespace {

using NoticePopup = PopupTest;

TEST_F(NoticePopup, LostConnectionOffersContinueWithoutRetry) {
  int tryAgain = 0;
  auto args = std::make_shared<ArgBundle>("OnTryAgain", ArgBundle::Callback([&](const ArgBundle&) { ++tryAgain; }));
  LostConnectionPopup* popup = Open<LostConnectionPopup>(args);
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  // Without "AllowRetry" in the bundle only the continue choice is shown, and the close button is
  // hidden too, which leaves continue as the one visible way on.
  EXPECT_FALSE(popup->tryAgainContainer->activeSelf());
  EXPECT_TRUE(popup->continueContainer->activeSelf());
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
  Engine::Ref<LostConnectionPopup> ref(popup);
  TapOn(popup->continueButton.get());
  EXPECT_EQ(tryAgain, 1);  // continue falls back to "OnTryAgain"
  runtime.AdvanceTime(0.6);
  EXPECT_FALSE(ref);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

TEST_F(NoticePopup, LostConnectionWithRetryOffersTryAgain) {
  int tryAgain = 0;
  int keepGoing = 0;
  auto args = std::make_shared<ArgBundle>();
  // This flag alone swaps the visible choice; each button then runs the listener stored under its
  // own key.
  args->PutBool("AllowRetry", true);
  args->PutListner("OnTryAgain", [&](const ArgBundle&) { ++tryAgain; });
  args->PutListner("OnContinue", [&](const ArgBundle&) { ++keepGoing; });
  LostConnectionPopup* popup = OpenSettled<LostConnectionPopup>(args);
  EXPECT_TRUE(popup->tryAgainContainer->activeSelf());
  EXPECT_FALSE(popup->continueContainer->activeSelf());
  TapOn(popup->tryAgainButton.get());
  EXPECT_EQ(tryAgain, 1);
  EXPECT_EQ(keepGoing, 0);
}

TEST_F(NoticePopup, LockedItemIsFilledFromTheClientCallback) {
  ArgBundle description("Description", std::string("Reach level 12"));
  LockedItemPopup* shown = nullptr;
  manager->ShowPopup<LockedItemPopup>(
      [&](LockedItemPopup* popup) {
        shown = popup;
        // The callback runs before ShowPopup returns, so the text can be checked straight after
        // the call without running a frame. The bundle is a local and is passed by address.
        popup->UpdateHUD(&description, nullptr, false);
      },
      nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->description->text, "Reach level 12");
  EXPECT_FALSE(shown->itemFrame->activeSelf());
  runtime.RunFrames(2);
  Engine::Ref<LockedItemPopup> ref(shown);
  TapOn(shown->playOnButton.get());
  runtime.AdvanceTime(0.6);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace UISystem::Testing
