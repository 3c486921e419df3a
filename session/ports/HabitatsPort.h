#pragma once
// The habitat manager as the live events and the menu ask it: whether the player is inside an
// event's habitat, which one and the habitat to return to, and the switches in and out. A run
// without it binds NullHabitats: never inside an event habitat, and no switch happens.
#include <memory>

#include "session/player/HabitatProgress.h"
#include "session/ports/Port.h"
#include "tuning/habitats/Habitat.h"

namespace Ports {

class IHabitats {
 public:
  static constexpr const char* kPortName = "Habitats";
  using Habitat = Harrowind::TQV::Habitat;
  virtual ~IHabitats() = default;

  // Forgets the entered event habitat and the habitats stacked to return to.
  virtual void Clear() = 0;
  virtual bool IsEventHabitat() = 0;
  // The entered event habitat; none outside one.
  virtual std::shared_ptr<const Habitat> EventHabitat() = 0;
  // The habitat a return leads to; none when nothing is stacked.
  virtual std::shared_ptr<const Habitat> ReturnHabitat() = 0;
  // Enters the event habitat with its progress record; see HabitatManager for the answer.
  virtual bool SwitchHabitat(const Habitat* habitat, const HabitatProgress::Data* record, bool reload) = 0;
  virtual bool ReturnToBack(bool reload) = 0;
};

class NullHabitats : public IHabitats {
 public:
  void Clear() override {}
  bool IsEventHabitat() override { return false; }
  std::shared_ptr<const Habitat> EventHabitat() override { return nullptr; }
  std::shared_ptr<const Habitat> ReturnHabitat() override { return nullptr; }
  bool SwitchHabitat(const Habitat*, const HabitatProgress::Data*, bool) override { return false; }
  bool ReturnToBack(bool) override { return false; }
};

inline IHabitats& Habitats() { return Port<IHabitats>::Get(); }

}  // namespace Ports
