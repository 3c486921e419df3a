#pragma once
// The habitats this build supports, in chain order, as the tuning store builds them from the
// habitat asset: lookups by id (the supported ones, or every one with the event habitats behind),
// the habitat after another and the last one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/habitats/Habitat.h"
#include "tuning/tables/SpecialHabitatList.h"

class HabitatList {
 public:
  using Habitat = Harrowind::TQV::Habitat;
  using Specials = Harrowind::TQV::SpecialHabitatList<Habitat>;

  // Both keep the habitats whose id the supported-content asset names, ignoring letter case.
  // The JSON form reads an array of habitat records; bad JSON raises FormatException.
  static std::shared_ptr<HabitatList> Create(std::string_view json, std::shared_ptr<const Specials> specials = nullptr);
  static std::shared_ptr<HabitatList> Create(std::vector<Habitat> habitats, std::shared_ptr<const Specials> specials = nullptr);

  void FilterAvailable(const std::vector<std::string>& supportedIds);
  // The supported habitats.
  const std::vector<Habitat>& Habitats() const { return _filteredHabitats; }
  // The supported habitat of exactly that id, or nothing.
  const Habitat* GetEpisodeHabitat(const std::string& id) const;
  const Habitat* GetLastEpisodeHabitat() const;
  // Any habitat of exactly that id, supported or not, else the special habitat of that id.
  const Habitat* GetHabitat(const std::string& id) const;
  // The next habitat of the supported habitat of that id, when it names one.
  const std::string* GetNextHabitat(const std::string& currentId) const;

 private:
  std::vector<Habitat> _habitats;
  std::vector<Habitat> _filteredHabitats;
  std::shared_ptr<const Specials> specials_;
};
