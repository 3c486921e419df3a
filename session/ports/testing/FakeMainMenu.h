#pragma once
// Test support: the main-menu port answered by the test; without an answer, as NullMainMenu.
#include <functional>

#include "session/ports/MainMenuPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeMainMenu : public NullMainMenu {
 public:
  std::function<bool()> onIsHome;

  bool IsOpen() const override { return static_cast<bool>(onIsHome); }
  bool IsHome() const override { return onIsHome && onIsHome(); }
};

using ScopedFakeMainMenu = ScopedFake<FakeMainMenu, IMainMenu>;

}  // namespace Ports::Testing
