#pragma once
// What the device back key does to a popup that is in front.
#include <cstdint>

namespace UISystem {

enum class EBackButtonType : int32_t {
  None = 0,         // closes as the close button would
  CloseOk = 1,      // taps the close button
  CloseCancel = 2,  // taps the close button
  Custom = 3,       // left to the popup's own CloseOnBackButton
};

}  // namespace UISystem
