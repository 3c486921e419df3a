#pragma once
// Raised by an operation the running platform does not offer.
#include <stdexcept>

namespace System {

class NotSupportedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace System
