/*
 * Swaps in altered effect rows on construction and writes the saved ones back on destruction. The
 * table is shared by the whole program, so overrides that overlap must end in reverse order: an
 * inner one saves the outer one's rows as its originals.
 */
#pragma once
// Test support: gives effect types a timing setting (and charge points) while it lives, so that a
// case can see delays and intervals the built-in data leaves at zero. The rows come back on
// destruction.
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {

class ParticleTimingOverride {
 public:
  struct Timing {
    ParticleEffectType type;
    float delay = 0.0f;
    float during = 0.0f;
    float post = 0.0f;
    float interval = 0.0f;
    std::optional<int32_t> chargePoints;
  };

  explicit ParticleTimingOverride(std::initializer_list<Timing> timings) {
    auto table = std::make_shared<SheetTable<ParticleEffects::Data>>();
    for (const Timing& t : timings) {
      // Read before the new table is handed over, so a type listed twice still copies the original
      // row both times.
      const auto original = DataTable::Get<ParticleEffects::Data>(t.type);
      originals_.emplace_back(t.type, original);
      // Works on a copy because the stored row is const and shared; columns not set below keep
      // their values.
      auto row = std::make_shared<ParticleEffects::Data>(original ? *original : ParticleEffects::Data{});
      row->id = t.type;
      // A fresh setting, not a copy: fields that Timing lacks take their defaults, not the
      // original row's values.
      auto setting = std::make_shared<PowerMoveEffectSetting>();
      setting->delayTime = t.delay;
      setting->duringTime = t.during;
      setting->postDelay = t.post;
      setting->intervalTime = t.interval;
      row->setting = setting;
      if (t.chargePoints) row->PowerTileChargePoints = *t.chargePoints;
      table->Set(DataTable::KeyText(t.type), row);
    }
    DataTable::UpdateTable<ParticleEffects::Data>(table);
  }
  ~ParticleTimingOverride() {
    auto table = std::make_shared<SheetTable<ParticleEffects::Data>>();
    // A type that had no row before is left out of the table.
    for (const auto& [type, row] : originals_)
      if (row) table->Set(DataTable::KeyText(type), row);
    DataTable::UpdateTable<ParticleEffects::Data>(table);
  }
  ParticleTimingOverride(const ParticleTimingOverride&) = delete;
  ParticleTimingOverride& operator=(const ParticleTimingOverride&) = delete;

 private:
  std::vector<std::pair<ParticleEffectType, std::shared_ptr<const ParticleEffects::Data>>> originals_;
};

}  // namespace Harrowind::TQV::MatchThree
