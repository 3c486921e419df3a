/*
 * Turns habitat transitions from the message broker into a flag on an event's save record.
 * Register sets the target and subscribes, and OnTransition handles messages until OnDestroy.
 */
#include "events/kinds/TQVHabitatReceiver.h"

#include <utility>

#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV::EventSystem {

void TQVHabitatReceiver::Register(std::string groupId, VariantDataSet* record, std::function<void()> callback) {
  groupId_ = std::move(groupId);
  record_ = record;
  callback_ = std::move(callback);
  // Drops an earlier registration, so one transition calls back once.
  subscription_.Dispose();
  subscription_ = Rx::MessageBroker::Default().Receive<HabitatManager::Transition>().Subscribe(
      [this](const HabitatManager::Transition& message) { OnTransition(message); });
}

void TQVHabitatReceiver::OnTransition(const HabitatManager::Transition& message) {
  if (record_ == nullptr) return;
  // Entering is tested first: a move between two habitats of the group stays "1".
  if (message.to && message.to->GroupId == groupId_) (*record_)["cmap"].SetasString("1");
  else if (message.from && message.from->GroupId == groupId_) (*record_)["cmap"].SetasString("0");
  else return;
  if (callback_) callback_();
}

void TQVHabitatReceiver::OnDestroy() { subscription_.Dispose(); }

}  // namespace Harrowind::TQV::EventSystem
