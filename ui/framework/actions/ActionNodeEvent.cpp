/*
 * A function-local static, so concurrent first calls still construct one broker.
 */
#include "ui/framework/actions/ActionNodeEvent.h"

namespace Harrowind::TQV {

ActionNodeEvent& ActionNodeEvent::Broker() {
  static ActionNodeEvent broker;
  return broker;
}

}  // namespace Harrowind::TQV
