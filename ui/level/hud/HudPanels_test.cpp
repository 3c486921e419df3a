/*
 * Drives the HUD's panels in the fixture's hierarchy and reads back visible results: active
 * objects, label texts, sprite names and button flags. Panel fields and methods are used directly.
 * The store row is the exception, built on a bare object of its own.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/level/hud/BoosterPanel.h"
#include "ui/level/hud/ItemPanelItemRenderer.h"
#include "ui/level/hud/TargetsPanel.h"
#include "ui/level/hud/testing/HudTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using HudPanels = HudTest;

TEST_F(HudPanels, UpdateTargetPanelShowsTheActiveObjectives) {
  hud->InitializeLevelHud();
  TargetsPanel& panel = *hud->targetsPanel;
  panel.Toggle(true);
  MatchThree::ObjectiveInfo open(0, ::EUIObjectiveTypes::BlueTile, 10, EBlockType::RegularTile);
  // 4 of 10 collected leaves 10 - 4 = 6, the text expected in slot 0.
  open.count = 4;
  MatchThree::ObjectiveInfo met(1, ::EUIObjectiveTypes::GreenTile, 5, EBlockType::RegularTile);
  met.count = 5;
  // The met goal has 5 of 5 and state 0; its check takes the place of its count.
  met.state = 0;
  panel.UpdateTargetPanel({open, met});
  EXPECT_TRUE(panel.targets[0]->activeSelf());
  EXPECT_TRUE(panel.targets[1]->activeSelf());
  // Two goals fill slots 0 and 1, and the slots left over must be hidden.
  EXPECT_FALSE(panel.targets[2]->activeSelf());
  EXPECT_FALSE(panel.targets[3]->activeSelf());
  EXPECT_EQ(panel.targetsTxt[0]->text, "6");
  EXPECT_FALSE(panel.checks[0]->activeSelf());
  EXPECT_TRUE(panel.checks[1]->activeSelf());
  EXPECT_FALSE(panel.targetsTxt[1]->gameObject()->activeSelf());
  ASSERT_NE(panel.icons[0]->sprite, nullptr);
  EXPECT_EQ(panel.icons[0]->sprite->name, "Block_RegularTile_Blue");
  // Shown again, the slots start unchecked.
  panel.Toggle(true);
  EXPECT_FALSE(panel.checks[1]->activeSelf());
  EXPECT_TRUE(panel.targetsTxt[1]->gameObject()->activeSelf());
}

TEST_F(HudPanels, SetBoosterLocksAndUnlocksASlot) {
  ApplyLevel();
  BoosterPanel& panel = *hud->boosterPanel;
  panel.SetBooster(-1, BoosterInfo::BoosterType::Tinkerby, true, 0);  // nothing for slot -1
  EXPECT_FALSE(Booster(0)->Locked());
  panel.SetBooster(0, BoosterInfo::BoosterType::Tinkerby, true, 0);
  EXPECT_TRUE(Booster(0)->Locked());
  EXPECT_FALSE(Booster(0)->button->interactable());
  // The same slot is reused, so unlocking has to undo the lock and the disabled button as well as
  // write the count.
  panel.SetBooster(0, BoosterInfo::BoosterType::Tinkerby, false, 2);
  EXPECT_FALSE(Booster(0)->Locked());
  EXPECT_TRUE(Booster(0)->button->interactable());
  EXPECT_EQ(Booster(0)->itemCountText->text, "2");
  ASSERT_NE(Booster(0)->icon->sprite, nullptr);
  EXPECT_EQ(Booster(0)->icon->sprite->name, "hud_icon_HammerBooster");
  // Brawnick sits in slot 1 once the level is applied; a type held by no slot gives null.
  EXPECT_EQ(panel.GetBooster(BoosterInfo::BoosterType::Brawnick), Booster(1));
  EXPECT_EQ(panel.GetBooster(BoosterInfo::BoosterType::Random3Booster), nullptr);
}

TEST_F(HudPanels, EnableBoostersSwitchesTheClickableParts) {
  ApplyLevel();
  hud->EnableBoosters(false);
  EXPECT_FALSE(hud->boosterPanel->IsEnabled());
  // This is the button's enabled flag, separate from the interactable flag that locking changes.
  EXPECT_FALSE(Booster(0)->button->enabled());
  hud->EnableBoosters(true);
  EXPECT_TRUE(Booster(2)->button->enabled());
}

TEST_F(HudPanels, TheStoreRowFindsItsIconsByName) {
  ItemPanelItemRenderer& row = *Engine::GameObject::Create("ItemRow")->AddComponent<ItemPanelItemRenderer>();
  // The null entry stands before the match, so the search by name has to step over it.
  row.moneyIcons = {nullptr, Engine::SpriteCatalog::Find("Icon_Coin"), Engine::SpriteCatalog::Find("Icon_Star")};
  row.currencyIcons = {Engine::SpriteCatalog::Find("Icon_Heart")};
  EXPECT_EQ(row.GetMoneyIcon("Icon_Star"), row.moneyIcons[2]);
  // Icon_Heart is only in the currency list; the two lists are searched apart.
  EXPECT_EQ(row.GetMoneyIcon("Icon_Heart"), nullptr);
  EXPECT_EQ(row.GetCurrencyIcon("Icon_Heart"), row.currencyIcons[0]);
  EXPECT_EQ(row.GetCurrencyIcon(""), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
