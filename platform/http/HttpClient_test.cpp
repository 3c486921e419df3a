/*
 * Exercises the HTTP client against a local test server. The tests of Send set up a headless
 * runtime and drain the main-thread dispatcher themselves, since completions run only there; the
 * tests of SendNow need neither and check the returned response directly.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/MainThread.h"
#include "testing/backend/BackendTestServer.h"

namespace {

using Testing::BackendTestServer;
using Reply = BackendTestServer::Reply;

Http::HttpRequest Post(const BackendTestServer& server, const std::string& path, const std::string& body) {
  Http::HttpRequest request;
  request.url = server.BaseAddress() + path;
  request.headers = {{"Content-Type", "application/json"}, {"X-Authorization", BackendTestServer::SessionTicket}};
  request.body = body;
  return request;
}

// Pending falls only as completions run inside Drain, so zero means that all of them have run. The
// ten-second cap makes a lost completion fail the test's later checks instead of hanging it.
void DrainUntilIdle() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Http::HttpClient::Pending() > 0 && std::chrono::steady_clock::now() < until) {
    Engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(HttpClient, CompletionsArriveOnTheMainThread) {
  Engine::HeadlessRuntime runtime;  // this thread is the main thread
  BackendTestServer server;
  // Echoes the request's JSON, which the completion finds again under "data".
  server.On("/Client/GetTitleData", [](const BackendTestServer::Json& body) { return Reply::Success(body); });
  std::vector<std::string> bodies;
  // Combined with each result, so a single completion on another thread leaves it false.
  bool onMainThread = true;
  for (const char* tag : {"first", "second"}) {
    // For "first" the body is {"Keys": ["first"]}, so Keys[0] of the echo tells which request was
    // answered.
    Http::HttpClient::Send(Post(server, "/Client/GetTitleData", std::string(R"({"Keys": [")") + tag + R"("]})"),
                           [&](const Http::HttpResponse& response) {
                             onMainThread = onMainThread && Engine::MainThread::IsMainThread();
                             EXPECT_EQ(response.status, 200);
                             EXPECT_EQ(response.statusText, "OK");
                             EXPECT_EQ(response.Header("content-type"), "application/json");
                             bodies.push_back(BackendTestServer::Json::parse(response.body)["data"]["Keys"][0]);
                           });
  }
  // Nothing completes until the main thread drains the dispatcher.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(bodies.empty());
  DrainUntilIdle();
  // Both requests are under way together and may finish in either order, so the bodies are sorted
  // before comparing.
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(onMainThread);
}

// The request that gets no answer is sent first, so handling them one after another would give the
// order slow, quick.
TEST(HttpClient, ASlowAnswerHoldsBackNoOther) {
  Engine::HeadlessRuntime runtime;
  BackendTestServer server;
  server.On("/Client/GetUserData", [](const BackendTestServer::Json&) { return Reply::Silent(); });
  server.On("/Client/GetTitleData", [](const BackendTestServer::Json&) { return Reply::Success({}); });
  std::vector<std::string> order;
  auto slow = Post(server, "/Client/GetUserData", "{}");
  // Well under the drain's ten seconds, so the timeout is delivered before draining gives up.
  slow.timeoutSeconds = 1;
  Http::HttpClient::Send(slow, [&](const Http::HttpResponse& r) {
    order.push_back("slow");
    EXPECT_EQ(r.status, 0);  // its deadline passed
    EXPECT_FALSE(r.transportError.empty());
  });
  Http::HttpClient::Send(Post(server, "/Client/GetTitleData", "{}"), [&](const Http::HttpResponse&) { order.push_back("quick"); });
  DrainUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"quick", "slow"}));
}

TEST(HttpClient, AnAnswerPastTheLimitIsNotRead) {
  BackendTestServer server;
  // The two cases reach the limit by different paths: a stated length lets curl refuse up front,
  // while a chunked body is counted piece by piece in the write callback.
  for (const bool sized : {true, false}) {
    SCOPED_TRACE(sized ? "stated length" : "chunked");
    // The body is 1048576 bytes: over the first limit of 65536, under the second of 2097152.
    server.On("/Client/GetTitleData", [sized](const BackendTestServer::Json&) { return Reply::Huge(1 << 20, sized); });
    auto request = Post(server, "/Client/GetTitleData", "{}");
    request.maxBodyBytes = 64 * 1024;
    const Http::HttpResponse response = Http::HttpClient::SendNow(request);
    // The status survives although the body was refused, unlike in a transport failure.
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.bodyTooLarge);
    EXPECT_TRUE(response.body.empty());
    // Within the limit it reads whole.
    request.maxBodyBytes = 2 << 20;
    const Http::HttpResponse whole = Http::HttpClient::SendNow(request);
    EXPECT_FALSE(whole.bodyTooLarge);
    EXPECT_EQ(whole.body.size(), size_t{1} << 20);
  }
}

TEST(HttpClient, NoAnswerIsStatusZeroWithTheReason) {
  // Borrows the port of a server that is gone by the end of the block, so the connection should
  // find nobody listening.
  int32_t port = 0;
  {
    BackendTestServer closed;
    port = closed.Port();
  }
  Http::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/Client/GetTitleData";
  const Http::HttpResponse response = Http::HttpClient::SendNow(request);
  // The error text is only checked for being present, as its wording is curl's.
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.transportError.empty());
}

}  // namespace
