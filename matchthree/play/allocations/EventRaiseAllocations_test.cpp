// Events are raised many times a frame: once a thread has raised one, a raise over handlers that
// capture object references and pointers allocates nothing, a raise from inside a raise included.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Ref.h"
#include "platform/system/Event.h"
#include "testing/allocations/AllocationCounter.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(EventRaiseAllocations, AWarmRaiseAllocatesNothing) {
  Engine::HeadlessRuntime runtime(1.0 / 60.0);
  const Engine::Ref<Engine::GameObject> object(Engine::GameObject::Create("Listener"));
  System::Event<int32_t> event;
  System::Event<> inner;
  int64_t sum = 0;
  const std::string name = "a name";
  for (int32_t i = 0; i < 40; ++i)
    event.Add([object, &name, &sum, &inner, i](int32_t v) {
      if (object.get() != nullptr) sum += v + static_cast<int64_t>(name.size()) + i;
      if (i == 0) inner.Invoke();
    });
  inner.Add([&sum, &name] { sum += static_cast<int64_t>(name.size()); });
  event.Invoke(1);

  const int64_t before = ::Testing::AllocationCount();
  for (int32_t n = 0; n < 10; ++n) event.Invoke(n);
  EXPECT_EQ(::Testing::AllocationCount() - before, 0);
  EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
