#pragma once
// Joins the reward tables (the event reward tables, sticker books, daily bonus, mini-game chests, welcome-back and advert
// rewards, the collect-objective rail and the daily quests) to the tuning store.
namespace Harrowind::TQV {

class TuningData;

void RegisterRewardTables(TuningData& store);

}  // namespace Harrowind::TQV
