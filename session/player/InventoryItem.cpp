#include "session/player/InventoryItem.h"

#include "foundation/data/TimestampHelper.h"

int32_t InventoryItem::RemainingTime() const {
  if (!Expiration) return 0;
  // A 32-bit difference, as the backend's records keep it.
  return static_cast<int32_t>(*Expiration - TimestampHelper::CurrentUTCTimestamp());
}
