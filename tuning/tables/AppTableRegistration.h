#pragma once
// Joins the application tables (A/B test names, the skipped start tutorials, the lowest versions
// and rating levels, the news, the leaderboards, the local notifications and the surveys) to the
// tuning store.
namespace Harrowind::TQV {

class TuningData;

void RegisterAppTables(TuningData& store);

}  // namespace Harrowind::TQV
