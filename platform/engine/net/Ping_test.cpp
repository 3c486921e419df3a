#include "platform/engine/net/Ping.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace Engine {
namespace {

bool Answered(Ping& ping) {
  for (int i = 0; i < 200 && !ping.isDone(); ++i) usleep(5000);
  return ping.isDone();
}

// Loopback only: tests never reach out.
TEST(Ping, AnswersFromLoopbackAndNeverWithTheNetworkOff) {
  Ping echo("127.0.0.1");
  EXPECT_TRUE(Answered(echo));
  EXPECT_GE(echo.time(), 0);
  Ping closedPort("127.0.0.1:9");  // a refusal is an answer: the host is there
  EXPECT_TRUE(Answered(closedPort));

  Ping::SetNetworkEnabled(false);
  Ping off("127.0.0.1");
  for (int i = 0; i < 20; ++i) usleep(1000);
  EXPECT_FALSE(off.isDone());
  Ping::SetNetworkEnabled(true);
  Ping bad("not an address");
  EXPECT_FALSE(bad.isDone());
}

}  // namespace
}  // namespace Engine
