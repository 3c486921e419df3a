#pragma once
// The skill score: over each range of regular levels (20 by default) it adds up points for the
// help the player takes (retries, streaks, boosters, extra moves, adverts), and at a range's last
// level moves the mode one step between Easy, Medium and Hard by the second half's total. The
// mode sets the extra moves of a level. The record is kept in the checked stored settings under
// "ScoreSystem".
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/core/Singleton.h"
#include "matchthree/board/cells/LevelEnums.h"
#include "matchthree/gameevents/eGameEvent.h"
#include "platform/system/Object.h"
#include "tuning/tables/ScoreSystemData.h"
#include "tuning/tables/ScoreSystemTuning.h"

namespace Harrowind::TQV {

class ScoreSystem : public Utilities::Singleton<ScoreSystem> {
 public:
  using Mode = ScoreSystemTuning::ScoreSystemType;
  using Threshold = ScoreSystemData::Threshold;
  using WeightMap = std::map<eGameEvent, int32_t>;

  static constexpr const char* SaveKey = "ScoreSystem";
  static constexpr const char* DumpFile = "scoreSystem_dump.json";

  class SaveData {
   public:
    struct saveChunk {
      int32_t total = 0;
      std::map<eGameEvent, int32_t> map;
      // Total 0 and an entry of 0 for every scored event.
      void Clear(const WeightMap& weights);
      // Adds to the event's entry and the total; an event without an entry adds nothing.
      void Add(eGameEvent gameEvent, int32_t points);
    };

    saveChunk wholeRange;
    saveChunk currLevel;
    std::string mode = "Medium";
    std::string previous = "Medium";
    int32_t level = 0;
    bool iStarted = false;

    int32_t threshold() const { return threshold_; }
    const Threshold& thresholdData() const { return thresholdData_; }
    bool IsValid() const { return level > 0; }
    int32_t tempScore() const { return currLevel.total; }
    int32_t total() const { return wholeRange.total; }

    // Bases the record on a level (0: not based) with cleared chunks; the modes carry over.
    void Reset(int32_t baseLevel, const ScoreSystemData& data, const WeightMap& weights);
    void UpdateThreshold(const ScoreSystemData& data);

    std::string ToJson() const;
    static SaveData FromJson(const std::string& text);  // raises on text that does not parse

   private:
    int32_t threshold_ = 0;
    Threshold thresholdData_;
  };

  std::optional<SaveData> current;
  std::mutex m_Lock;
  bool IsDisabled = false;

  // The shared weights and ranges: the store's, or the defaults before any tuning arrives.
  static std::shared_ptr<const ScoreSystemData> data();
  static WeightMap BuildMap(const ScoreSystemData& data);
  // Creates the singleton whenever a load brings the "ScoreSystem" table.
  static void ListenToTuning();

  ScoreSystem() = default;
  ~ScoreSystem() override;
  void OnInstantiated() override;
  void Load();
  void Verify();
  void Reset(int32_t level);
  void Save(bool force = false);
  void OnEventTrigger(eGameEvent gameEvent, const System::Object& arg);
  void CheckScoreSystemMode(int32_t total, int32_t thresholdId);

  Mode GetCurrentMode() const;
  Mode GetPreviousMode() const;
  int32_t GetScoreSystemExtraMoves(::ELevelDifficulty difficulty) const;
  static int32_t GetTresholdId(int32_t level, Threshold* range = nullptr) { return data()->GetTresholdId(level, range); }

  int32_t TotalScore() const { return current ? current->total() : 0; }
  int32_t BeginLevel() const { return current ? current->level : 0; }
  int32_t ThreshoidId() const { return current ? current->threshold() : 0; }

  void CheatAddTotal(int32_t value);
  // Writes the record once into the dump file (in the working folder by default).
  void DebugDump(const std::string& path = DumpFile) const;
  std::string GetSaveDataJson() const { return current ? current->ToJson() : std::string("null"); }

 private:
  void Rebase(int32_t level);
  void SendDetail(int32_t levelNumber, const System::Object& arg) const;
  void SendOverall(int32_t levelNumber, const std::string& previousMode) const;
};

}  // namespace Harrowind::TQV
