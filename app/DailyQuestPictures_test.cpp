// The daily quests' popup and the skip confirmation drawn through the offscreen renderer and
// checked by pixel: three quest slots with their banners, icons, bars, check mark and skip
// buttons; the skip's cost, coin and advert offer; and a skip paid by mouse on the offline account.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/LevelWindowRig.h"
#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVDailyQuestEvent.h"
#include "events/screens/DailyQuestPopup.h"
#include "events/screens/DailyQuestTemplates.h"
#include "events/screens/SkipQuestConfirmationPopup.h"
#include "session/player/PlayerData.h"
#include "tuning/localization/LocalizationRegistration.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::EventSystem::TQVDailyQuestEvent;
using Harrowind::TQV::EventSystem::TQVEventHandler;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::UI::DailyQuestPopup;
using Harrowind::TQV::UI::DailyQuestSlot;

bool Green(Engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 30; }
bool Purple(Engine::Color32 c) { return c.b > c.g + 40 && c.r > c.g + 20; }
bool Red(Engine::Color32 c) { return c.r > c.g + 80 && c.r > c.b + 60; }
bool Golden(Engine::Color32 c) { return c.r > 180 && c.g > 120 && c.b + 60 < c.r; }
// Something drawn that is not the slot's white card.
bool Drawn(Engine::Color32 c) { return c.r < 230 || c.g < 230 || c.b < 230; }
// A point across a component, its share of the width in from the left, at half height.
Engine::Vector2 Along(const Engine::Component* component, float share) {
  const Engine::Rect r = ScreenRectOf(component);
  return {r.x + r.width * share, r.center().y};
}

class DailyQuestPictures : public ::testing::Test, public LevelWindowRig {
 protected:
  DailyQuestPictures() {
    // The quests' texts in the built-in language.
    auto& store = Harrowind::TQV::TuningData::Instance();
    Harrowind::TQV::RegisterLocalization(store);
    bool texts = false;
    store.LoadLocalizationTextAsset([&texts](bool ok) { texts = ok; });
    runtime.RunUntil([&texts] { return texts; }, 300);
    Harrowind::TQV::UI::DailyQuestTemplates::Register(*popups->popupPrefabGroup);
    Engine::GameObject* events = Engine::GameObject::Create("TQVEventSystem");
    Engine::Object::DontDestroyOnLoad(events);
    auto* handler = events->AddComponent<TQVEventHandler>();
    auto* manager = events->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
    quests = events->AddComponent<TQVDailyQuestEvent>();
    quests->questSprites = Harrowind::TQV::UI::DailyQuestTemplates::QuestSprites();
    handler->Loaders.push_back(quests);
    manager->Initialize();
    TQVEventManager::ApplyLoadData();
    // A day of the built-in plan with an easy, a middle and a hard quest: one done, one under
    // way, one not begun.
    quests->InitialObjectives(35);
    const int32_t shares[] = {100, 50, 0};
    for (size_t i = 0; i < quests->objectiveList.size(); ++i) {
      auto& quest = *quests->objectiveList[i];
      quest.count = quest.goal * shares[i] / 100;
      quest.state = quest.goal - quest.count;
      quest.IsSuccess = quest.count >= quest.goal;
    }
    hub->playerData->AddCurrency(PlayerData::CURRENCY_CO, 500);
  }
  ~DailyQuestPictures() override { TQVEventManager::IsLoaded = false; }
  // The share of a grid of points over the component that show something other than the card.
  float DrawnShare(const Engine::Component* component) const {
    const Engine::Rect r = ScreenRectOf(component);
    int drawn = 0;
    for (int i = 1; i <= 7; ++i)
      for (int j = 1; j <= 7; ++j) drawn += Drawn(At({r.x + r.width * i / 8.0f, r.y + r.height * j / 8.0f})) ? 1 : 0;
    return drawn / 49.0f;
  }

  TQVDailyQuestEvent* quests = nullptr;
  std::vector<std::string> reports;
};

TEST_F(DailyQuestPictures, ThePopupShowsThreeQuestSlots) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_EQ(quests->objectiveList.size(), 3u);
  auto* popup = Show<DailyQuestPopup>("DailyQuestPopup");
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(2.5);
  runtime.RunFrames(2);
  KeepShot("daily_quest_popup.png");
  ASSERT_EQ(popup->slots.size(), 3u);
  // Easy above, hard below, each with its banner's colour.
  const DailyQuestSlot* easy = popup->slots[0].get();
  const DailyQuestSlot* mid = popup->slots[1].get();
  const DailyQuestSlot* hard = popup->slots[2].get();
  EXPECT_GT(CentreOf(easy).y, CentreOf(mid).y);
  EXPECT_GT(CentreOf(mid).y, CentreOf(hard).y);
  const auto banner = [](const DailyQuestSlot* slot, int i) { return slot->difficultyBanner->transform()->GetChild(i); };
  EXPECT_TRUE(Green(At(Along(banner(easy, 0), 0.1f))));
  EXPECT_TRUE(Purple(At(Along(banner(mid, 1), 0.1f))));
  EXPECT_TRUE(Red(At(Along(banner(hard, 2), 0.1f))));
  for (const DailyQuestSlot* slot : {easy, mid, hard}) {
    EXPECT_GT(DrawnShare(slot->objectiveImage.get()), 0.2f) << slot->gameObject()->name << ": its icon is drawn";
    EXPECT_EQ(slot->questDescription->text.find("id_"), std::string::npos) << slot->questDescription->text;
  }
  // The done quest: a full bar and the check mark, no skip; the others a skip button each.
  EXPECT_TRUE(Green(At(Along(easy->progressBar.get(), 0.9f))));
  EXPECT_TRUE(Green(At(Along(easy->checkmark->GetComponent<Engine::Image>(), 0.12f))));
  EXPECT_FALSE(easy->skipButton->gameObject()->activeSelf());
  for (const DailyQuestSlot* slot : {mid, hard}) EXPECT_TRUE(Green(At(Along(slot->skipButton.get(), 0.1f))));
  // Half way along, and not begun: a sliver only.
  EXPECT_TRUE(Green(At(Along(mid->progressBar.get(), 0.2f))));
  EXPECT_FALSE(Green(At(Along(mid->progressBar.get(), 0.85f))));
  EXPECT_FALSE(Green(At(Along(hard->progressBar.get(), 0.5f))));
  EXPECT_EQ(hard->currentCount->text, "0/" + std::to_string(quests->objectiveList[2]->goal));
  // The day's bar: one of three.
  EXPECT_EQ(popup->mainFillBar->textNumber->text, "1/3");
  EXPECT_TRUE(Green(At(Along(popup->mainFillBar.get(), 0.1f))));
  EXPECT_FALSE(Green(At(Along(popup->mainFillBar.get(), 0.75f))));
}

TEST_F(DailyQuestPictures, TheSkipConfirmationIsPaidByMouse) {
  ASSERT_TRUE(canvas.ok());
  ArgBundle args;
  args.PutInt("SkipCost", 150);
  args.PutBool("ShowWatchAd", true);
  args.AddListner("OnClose", [this](const ArgBundle& result) { reports.push_back(result.GetString("SkipType", "")); });
  auto* skip = Show<SkipQuestConfirmationPopup>("SkipQuestConfirmationPopup", args);
  ASSERT_NE(skip, nullptr);
  KeepShot("daily_quest_skip.png");
  EXPECT_EQ(skip->coinsText->text, "150");
  EXPECT_TRUE(Green(At(Along(skip->buyButton.get(), 0.92f))));
  EXPECT_TRUE(Golden(At(CentreOf(skip->buyButton->transform()->Find("Coin")))));
  EXPECT_TRUE(Purple(At(Along(skip->watchAdButton.get(), 0.08f))));
  int ink = 0;
  const Engine::Rect cost = ScreenRectOf(skip->coinsText.get());
  for (float x = cost.x; x < cost.x + cost.width; x += 2.0f) ink += At({x, cost.center().y}).r > 220 ? 1 : 0;
  EXPECT_GT(ink, 3) << "the cost is written on the button";

  const int32_t before = hub->playerData->TotalCoins();
  Click(CentreOf(skip->buyButton.get()));
  // The offline account answers from its own thread.
  EXPECT_TRUE(UntilAnswered([this] { return !reports.empty(); }));
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(2);
  EXPECT_EQ(reports, std::vector<std::string>{"coins"});
  EXPECT_EQ(hub->playerData->TotalCoins(), before - 150);
  EXPECT_EQ(dynamic_cast<SkipQuestConfirmationPopup*>(popups->getTopMostPopup(false)), nullptr);
}

}  // namespace
}  // namespace Dwimbles
