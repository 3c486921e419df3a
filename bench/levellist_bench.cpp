// A period's level list: RandomLevels for 20 slots over 2,000 main levels, avoiding the previous
// period's list (so two draws). Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tuning/tables/LevelList.h"
#include "tuning/tables/RandomLevelDataSets.h"

namespace {

using namespace Harrowind::TQV;

void RandomLevels20Slots(benchmark::State& state) {
  LevelList levels;
  for (int32_t i = 0; i < 2000; ++i) {
    auto level = std::make_shared<LevelList::Data>();
    level->lvName = "Level" + std::to_string(i + 1);
    // The remainder deals the four difficulties out evenly, 500 levels each: Level1 gets 0, Level4
    // gets 3, Level5 gets 0 again.
    level->LevelDifficulty = static_cast<ELevelDifficulty>(i % 4);
    levels.episodes.push_back(level);
  }
  RandomLevelDataSets sets;
  std::string slots;
  // The comma goes before every slot but the first, which keeps the array valid JSON; the names
  // cycle s0 to s3, so each fills five of the 20 slots.
  for (int32_t i = 0; i < 20; ++i) slots += std::string(i ? "," : "") + "\"s" + std::to_string(i % 4) + "\"";
  sets.LoadListSets(R"([{"eventType": "TravelEvent", "levelTypes": [)" + slots + "]}]");
  sets.LoadTypeSets(R"([{"uid": "s0", "min": 1, "max": 2001, "difficulty": 0}, {"uid": "s1", "min": 1, "max": 2001, "difficulty": 1},
                        {"uid": "s2", "min": 1, "max": 2001, "difficulty": 2}, {"uid": "s3", "min": 1, "max": 2001, "difficulty": 3}])");
  int32_t seed = 120001;
  for (auto _ : state) {
    auto list = sets.RandomLevels(EventSystem::TQVEventType::TravelEvent, seed, true, std::nullopt, levels);
    benchmark::DoNotOptimize(list);
    // Each iteration draws with another seed, from 120001 up to 120999, whose remainder of 999
    // sends it back to 120001: 999 seeds in turn.
    seed = seed % 10000 == 999 ? 120001 : seed + 1;
  }
}
BENCHMARK(RandomLevels20Slots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
