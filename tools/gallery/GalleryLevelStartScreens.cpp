// The level-start popup over the menu, with its pre-level booster slots in each look a player
// meets, and the popups its slots open.
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::LevelStartPopup;

// Valid only while the level-start popup is showing, so OpenLevelStart has to be awaited before
// this is called.
LevelStartPopup& Popup() { return *GalleryStage::Showing<LevelStartPopup>(); }

// The slot counts from zero and is not checked against the number of buttons. The wait is a fixed
// second because a pick opens no popup to wait for.
Engine::Routine PressSlot(GalleryStage& stage, size_t slot) {
  GalleryStage::Press(Popup().boosterButtons[slot]->button.get());
  co_await stage.Seconds(1.0f);
}

// The picks are the session's and would go into the next level.
void ForgetPicks() {
  // Clears both places a pick can be kept, the pre-level boosters and those gained by advert.
  // Without a hub there is nothing to clear.
  if (GameData* hub = GameData::Instance()) {
    hub->CleanupPregameBoosters();
    hub->WatchAdBoosters.clear();
  }
}

}  // namespace

void AddLevelStartScreens(GalleryScreens& screens) {
  screens.Add({"levelstart_locked", "Level start, a new player's boosters still locked", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenLevelStart(); }});
  screens.Add({"levelstart_locked_notice", "Level start, a locked booster tapped", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenLevelStart();
                 // No boosters are unlocked in this routine, so the tap brings up the locked
                 // notice. The same tap in levelstart_purchase, after UnlockBoosters(0), leads to
                 // the purchase instead.
                 GalleryStage::Press(Popup().boosterButtons[0]->button.get());
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LockedItemPopup"); }, "the locked-item notice");
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"levelstart_purchase", "Level start, a booster with none left tapped: its purchase", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Zero means unlocked with none left, which is what makes the tap offer a
                 // purchase. It comes before OpenLevelStart so that the popup opens with the slots
                 // already in that state.
                 GalleryStage::UnlockBoosters(0);
                 co_await stage.OpenLevelStart();
                 GalleryStage::Press(Popup().boosterButtons[0]->button.get());
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("PurchaseBoosterPopup"); }, "the purchase popup");
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"levelstart_counted", "Level start, boosters unlocked with their counts", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The same call with a stock of 3, again made before the popup opens so that its
                 // slots show the count.
                 GalleryStage::UnlockBoosters(3);
                 co_await stage.OpenLevelStart();
               }});
  screens.Add({"levelstart_free", "Level start, a booster given free", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenLevelStart();
                 // Published only after the popup is open, because a broker message reaches those
                 // subscribed at that moment and is not kept for later ones. SlotTypes[1] is the
                 // second slot's booster.
                 Rx::MessageBroker::Default().Publish(LevelStartPopup::AddFreeBooster{LevelStartPopup::SlotTypes[1]});
                 co_await stage.Seconds(0.5f);
               },
               ForgetPicks});
  screens.Add({"levelstart_more_boosters", "The offer of one more advert for a rarer booster", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 args.PutInt("RewardType", 1);
                 args.PutListner("RewardSuccess", [](const ArgBundle&) {});  // no advert is watched here
                 co_await stage.OpenPopup("GetMoreBooster", args);
               }});
  screens.Add({"levelstart_picked", "Level start, two boosters picked", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenLevelStart();
                 // The slots are pressed one after the other, with a second for each. The picks
                 // outlive the popup, so ForgetPicks follows.
                 co_await PressSlot(stage, 0);
                 co_await PressSlot(stage, 2);
               },
               ForgetPicks});
}

}  // namespace Dwimbles::Gallery
