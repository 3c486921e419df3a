/*
 * Runs a real UrlConnection against a local SocialTestServer and checks what its callbacks hear.
 * The fixture holds one connection and one Heard, which counts replies and errors. A test starts a
 * request, then Settle drains the main thread and polls until the request is no longer pending.
 * Time-outs depend on the seconds passed to Poll, while the server's delays run in real time, so
 * tests about late replies sleep past the delay before they check.
 */
#include "social/legacy/UrlConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/MainThread.h"
#include "social/legacy/testing/UrlConnectionTestSupport.h"
#include "testing/backend/SocialTestServer.h"

namespace {

using Testing::SocialTestServer;

// Counts what the connection told.
struct Heard {
  int32_t replies = 0;
  int32_t errors = 0;
  std::string lastBody;
  void* lastUserData = nullptr;

  // The returned callback keeps a pointer to this Heard, so the object must stay in place while a
  // request that uses it can still reply.
  UrlConnection::UrlRequestCallback OnReply() {
    return [this](void* userData, const std::vector<uint8_t>& bytes, UrlConnection&) {
      ++replies;
      lastBody.assign(bytes.begin(), bytes.end());
      lastUserData = userData;
    };
  }
  UrlConnection::UrlErrorCallback OnError() {
    return [this](void* userData, UrlConnection&) {
      ++errors;
      lastUserData = userData;
    };
  }
};

// Returns silently when its time runs out, so a request that never finishes shows up in the checks
// after the call.
void Settle(UrlConnection& connection) { Testing::SettleConnection(connection); }

class UrlConnectionTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the connection goes before the server it talks to,
  // and the runtime goes last.
  Engine::HeadlessRuntime runtime;
  SocialTestServer server;
  UrlConnection connection;
  Heard heard;
  // Its address is the user data; comparing pointers shows that the callback got back exactly what
  // the request was given.
  int tag = 0;
};

TEST_F(UrlConnectionTest, ATimeOutFailsOnceOnTheFortiethPoll) {
  server.Answer("/slow", "late", 200, 1500);
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/slow", heard.OnReply(), heard.OnError(), &tag, 20.0f));
  // The limit is 20 seconds: 39 polls of 0.5 make 19.5, still below it, and the fortieth reaches
  // exactly 20.0. Half seconds add up without rounding error, so the count is exact.
  for (int poll = 1; poll <= 39; ++poll) connection.Poll(0.5f);
  EXPECT_EQ(heard.errors, 0);
  EXPECT_TRUE(connection.requestPending);
  connection.Poll(0.5f);
  EXPECT_EQ(heard.errors, 1);
  EXPECT_EQ(heard.lastUserData, &tag);
  EXPECT_FALSE(connection.requestPending);

  // The late reply lands nowhere, not even on the next request of the same connection.
  server.Answer("/fast", "second");
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/fast", heard.OnReply(), heard.OnError(), &tag, 0.0f));
  Settle(connection);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits until the server has recorded both requests, so the sleep that follows starts after the
  // slow one has arrived there.
  while (server.Requests().size() < 2 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Longer than the slow answer's 1500 ms, so the late reply has had time to arrive before the
  // last drain and poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(1600));
  Engine::MainThread::Drain();
  connection.Poll(0.0f);
  EXPECT_EQ(heard.replies, 1);
  EXPECT_EQ(heard.lastBody, "second");
  // Still the one error from the time-out; the second request added none.
  EXPECT_EQ(heard.errors, 1);
}

TEST_F(UrlConnectionTest, AThrowingReplyHandlerFailsOnceAndLeavesTheConnectionIdle) {
  server.Answer("/ok", "fine");
  ASSERT_TRUE(connection.NewRequest(
      server.BaseAddress() + "/ok", [](void*, const std::vector<uint8_t>&, UrlConnection&) { throw std::runtime_error("bad"); },
      heard.OnError(), &tag, 0.0f));
  Settle(connection);
  // One more poll after the failure, to show that the error is not told again.
  connection.Poll(0.0f);
  EXPECT_EQ(heard.errors, 1);
  EXPECT_FALSE(connection.requestPending);
  // Idle again: it takes the next request.
  EXPECT_TRUE(connection.NewRequest(server.BaseAddress() + "/ok", heard.OnReply(), heard.OnError(), nullptr, 0.0f));
  Settle(connection);
  EXPECT_EQ(heard.replies, 1);
}

TEST_F(UrlConnectionTest, ASecondRequestWhilePendingIsRefusedAndTheFirstKeepsItsCallbacks) {
  // The 200 ms delay keeps the first request pending while the three others are tried.
  server.Answer("/first", "one", 200, 200);
  Heard other;
  int otherTag = 0;
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/first", heard.OnReply(), heard.OnError(), &tag, 0.0f));
  EXPECT_FALSE(connection.NewRequest(server.BaseAddress() + "/first", other.OnReply(), other.OnError(), &otherTag, 0.0f));
  EXPECT_FALSE(connection.NewRequestWithPostData(server.BaseAddress() + "/first", other.OnReply(), other.OnError(), &otherTag, {1}));
  EXPECT_FALSE(connection.NewRequestWithPostDataString(server.BaseAddress() + "/first", other.OnReply(), other.OnError(),
                                                       &otherTag, "x"));
  Settle(connection);
  EXPECT_EQ(heard.replies, 1);
  EXPECT_EQ(heard.lastBody, "one");
  EXPECT_EQ(heard.lastUserData, &tag);
  // A refused request calls neither of its callbacks; the false return is the whole answer.
  EXPECT_EQ(other.replies + other.errors, 0);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(UrlConnectionTest, StoppingAnswersWhetherARequestWasRunning) {
  EXPECT_FALSE(connection.StopRequest());  // idle
  server.Answer("/ok", "fine");
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/ok", heard.OnReply(), heard.OnError(), &tag, 0.0f));
  Settle(connection);
  EXPECT_FALSE(connection.StopRequest());  // finished
  server.Answer("/slow", "late", 200, 300);
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/slow", heard.OnReply(), heard.OnError(), &tag, 0.0f));
  // Stopped right after the start, well inside the 300 ms delay, so the request is still running.
  EXPECT_TRUE(connection.StopRequest());
  EXPECT_FALSE(connection.requestPending);
  // Outlasts the delay, so a reply that could still get through would be counted below.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  Engine::MainThread::Drain();
  connection.Poll(0.0f);
  EXPECT_EQ(heard.replies, 1);  // the stopped one told nobody
  EXPECT_EQ(heard.errors, 0);
}

TEST_F(UrlConnectionTest, PostedBodiesHaveTheirForms) {
  server.Answer("/put", "ok");
  server.Answer("/post", "ok");
  ASSERT_TRUE(connection.NewRequestWithPostDataString(server.BaseAddress() + "/put", heard.OnReply(), heard.OnError(), nullptr, "ab"));
  Settle(connection);
  ASSERT_TRUE(connection.NewRequestWithPostData(server.BaseAddress() + "/post", heard.OnReply(), heard.OnError(), nullptr,
                                                {0x00, 0xFF, 0x10}));
  Settle(connection);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "PUT");
  // Each character is followed by a zero byte, so "ab" becomes four bytes. The explicit length is
  // needed because a plain literal would end at the first zero.
  EXPECT_EQ(requests[0].body, std::string("a\0b\0", 4));
  EXPECT_EQ(requests[1].method, "POST");
  ASSERT_EQ(requests[1].files.size(), 1u);
  EXPECT_EQ(requests[1].files[0].name, "fnam");
  EXPECT_EQ(requests[1].files[0].filename, "temp.bin");
  EXPECT_EQ(requests[1].files[0].content, std::string("\x00\xFF\x10", 3));
  EXPECT_EQ(heard.replies, 2);
}

TEST_F(UrlConnectionTest, AnErrorStatusGoesToTheErrorCallback) {
  server.Answer("/gone", "no", 500);
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/gone", heard.OnReply(), heard.OnError(), &tag, 5.0f));
  // Settle polls with zero seconds, so the five-second limit is not used up and the error comes
  // from the status 500.
  Settle(connection);
  EXPECT_EQ(heard.errors, 1);
  EXPECT_EQ(heard.replies, 0);
}

TEST(UrlConnection, EscapesEveryReservedCharacter) {
  // Here dots and the underscore stay, and é becomes its two UTF-8 bytes, C3 and A9. The full form
  // below also escapes the hyphen and the dot.
  EXPECT_EQ(UrlConnection::EscapeWithPercents("FB_1 &u=2/../é"), "FB_1%20%26u%3D2%2F..%2F%C3%A9");
  EXPECT_EQ(UrlConnection::EscapeWithPercentsFull("a-b.c"), "a%2Db%2Ec");
}

}  // namespace
