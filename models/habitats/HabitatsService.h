#pragma once
// The habitat manager answering the live events and the menu.
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV {

class HabitatsService : public Ports::IHabitats {
 public:
  void Clear() override;
  bool IsEventHabitat() override;
  std::shared_ptr<const Habitat> EventHabitat() override;
  std::shared_ptr<const Habitat> ReturnHabitat() override;
  bool SwitchHabitat(const Habitat* habitat, const HabitatProgress::Data* record, bool reload) override;
  bool ReturnToBack(bool reload) override;
};

}  // namespace Harrowind::TQV
