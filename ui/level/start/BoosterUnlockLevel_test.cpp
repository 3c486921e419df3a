#include "ui/level/start/BoosterUnlockLevel.h"

#include <gtest/gtest.h>

#include "session/hub/BoosterManager.h"
#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using BoosterUnlock = LevelStartTest;

// The level a booster is said to unlock at is the first level the player can use it on.
TEST_F(BoosterUnlock, TheShownLevelIsTheFirstLevelWithTheBooster) {
  UserInventory& inventory = hub->playerData->UserInventory;
  for (const auto& [type, row] : TuningData::Instance().Get<BoosterList>()->Items) {
    SCOPED_TRACE(row.ItemClass);
    const int32_t shown = BoosterUnlockLevel(row);
    inventory.ItemsUnlocked.clear();
    // Reaching level n (the win of level n - 1) unlocks what its rows name up to n.
    BoosterManager::UnlockBoosters(shown - 1);
    EXPECT_FALSE(inventory.ItemIsUnlocked(row.ItemClass));
    BoosterManager::UnlockBoosters(shown);
    EXPECT_TRUE(inventory.ItemIsUnlocked(row.ItemClass));
  }
}

TEST_F(BoosterUnlock, LockedSlotTellsThatLevel) {
  hub->playerData->UserInventory.ItemsUnlocked.clear();
  LevelStartPopup* popup = OpenSettled<LevelStartPopup>();
  ASSERT_TRUE(popup->booster3->Locked());
  TapOn(popup->booster3.get());
  runtime.RunFrames(2);
  auto* notice = dynamic_cast<LockedItemPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(notice, nullptr);
  const auto* row = TuningData::Instance().Get<BoosterList>()->GetData(BoosterInfo::BoosterType::Delvick);
  EXPECT_EQ(notice->description->text, row->Name + " unlocks at level " + std::to_string(row->UnlockLevel));
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
