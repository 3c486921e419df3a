#pragma once
// Placed beside an event component: records in the event's save record whether the player is
// inside the event's habitat ("cmap" "1" on entering a habitat of the group, "0" on leaving one),
// then calls the event back. The record is not marked dirty here; the callback does that.
#include <functional>
#include <string>

#include "records/events/VariantDataSet.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "models/habitats/HabitatManager.h"

namespace Harrowind::TQV::EventSystem {

class TQVHabitatReceiver : public Engine::MonoBehaviour {
 public:
  // The record must outlive this component (it is the event's own).
  void Register(std::string groupId, VariantDataSet* record, std::function<void()> callback);
  // What one transition does; exposed for the subscription.
  void OnTransition(const HabitatManager::Transition& message);

 protected:
  void OnDestroy() override;

 private:
  std::string groupId_;
  VariantDataSet* record_ = nullptr;
  std::function<void()> callback_;
  Rx::Disposable subscription_;
};

}  // namespace Harrowind::TQV::EventSystem
