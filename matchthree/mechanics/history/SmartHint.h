#pragma once
// The booster hint of a screen: before a level (level-start and try-again popups) it suggests the
// pre-level boosters, in a level (HUD) the in-level ones when the level is mostly done and few
// moves are left. It counts fails per kind of level (regular levels and three live-event
// families) in the plain stored settings ("st_" + header + name), and holds back until enough
// attempts have failed, enough levels have passed since the last hint or booster use, and the
// player owns enough boosters. Each screen shows at most one hint in its life.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/actions/AnimatorController.h"
#include "matchthree/gameevents/eGameEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/system/DateTime.h"
#include "platform/system/EnumNames.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/SmartHintInfo.h"

namespace Harrowind::TQV {

// The hint's look, set with the screen: the action nodes "Open", "close" and "Close".
class ISmartHintObject {
 public:
  virtual ~ISmartHintObject() = default;
  virtual void ExecuteNode(const std::string& label) = 0;
  virtual void AddNodeListener(const std::string& label, std::function<void()> action) = 0;
};

class SmartHint : public Engine::MonoBehaviour {
 public:
  using TQVEventType = EventSystem::TQVEventType;
  DW_NESTED_ENUM(Type, int32_t, None, PreLevelBooster, InLevelBooster)

  class SaveData {
   public:
    std::string Header;
    explicit SaveData(std::string header = {}) : Header(std::move(header)) {}

    int32_t UniqueId() const;
    void SetUniqueId(int32_t v);
    int32_t FailureCount() const;
    void SetFailureCount(int32_t v);
    int32_t AttemptCount() const { return FailureCount() + 1; }
    int32_t LastLevelUsedPreBooser() const;
    void SetLastLevelUsedPreBooser(int32_t v);
    int32_t LastLevelShowHintPreBooser() const;
    void SetLastLevelShowHintPreBooser(int32_t v);
    System::DateTime LastDatePreBoosterUsed() const;
    void SetLastDatePreBoosterUsed(const System::DateTime& v);
    int32_t LastLevelShowHintIngameBooser() const;
    void SetLastLevelShowHintIngameBooser(int32_t v);
    int32_t LastLevelUsedIngameBooser() const;
    void SetLastLevelUsedIngameBooser(int32_t v);

    void Reset(int32_t uniqueId);
    void IncreaseFailureLevel(int32_t level);
    int32_t GetFailureCountByLevel(int32_t level);
    void ReloadFailureLevelArray() { levelFailures.reset(); }
    std::string GetDebugString();
    // Deletes the stored values and the cached map.
    void Delete();

   private:
    std::string Key(const char* name) const { return "st_" + Header + name; }
    std::map<int32_t, int32_t>& Failures();
    std::optional<std::map<int32_t, int32_t>> levelFailures;
  };

  SmartHint() { liveCount_.fetch_add(1, std::memory_order_relaxed); }
  SmartHint(const SmartHint& other) : Engine::MonoBehaviour(other) { liveCount_.fetch_add(1, std::memory_order_relaxed); }
  SmartHint& operator=(const SmartHint&) = delete;
  ~SmartHint() override { liveCount_.fetch_sub(1, std::memory_order_relaxed); }
  // The hints that exist now, in any world: with none, no branch holds one and a screen need not
  // search its whole branch for it.
  static int32_t LiveCount() { return liveCount_.load(std::memory_order_relaxed); }

  Type hintType = Type::None;
  ISmartHintObject* hintObject = nullptr;  // owned by the screen
  Engine::Ref<ActionBehaviour::AnimatorController> aniController;
  bool isQuitting = false;
  bool isConditionMatched = false;
  int32_t currentLevel = 0;
  SaveData* currentData = nullptr;
  bool IsTriggered = false;
  bool IsValid = false;
  TQVEventType eventType = TQVEventType::None;
  bool IsAnimation = false;

  static inline bool IsPendingReset = false;
  static inline bool IsLastHintPrelevelbooster = false;
  static inline bool IsLastHintInLevelbooster = false;

  static std::map<TQVEventType, SaveData>& saveDatas();
  // The store's thresholds, or the defaults until the tuning arrives.
  static SmartHintInfo info();

  void OnTrigger(eGameEvent gameEvent);
  bool Check(Type type);
  void OnTriggered(Type type);
  void CheatOpen() { OnTriggered(hintType); }
  void OnOpen();
  void OnClose();
  // The remaining moves changed; opens the in-level hint at exactly the trigger value.
  void OnChangeRemainingLimit(int32_t remaining);

  static SaveData* GetData(TQVEventType type, bool force = false);
  static void ResetFlag(Type type);
  static void ClearAll() { Clear(TQVEventType::None, true); }
  static void Clear(TQVEventType type, bool all);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { isQuitting = true; }

 private:
  static inline std::atomic<int32_t> liveCount_{0};

  void Bind();
  void SendAmplitudeLog();
  Engine::Routine OpenInLevelHint();

  bool bound_ = false;
  Rx::Disposable progressReports_;
  Rx::Disposable remainingLimit_;
};

}  // namespace Harrowind::TQV
