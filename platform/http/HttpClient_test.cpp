#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/MainThread.h"
#include "testing/backend/BackendTestServer.h"

namespace {

using Testing::BackendTestServer;

TEST(HttpClient, CompletionsArriveOnTheMainThreadInOrder) {
  Engine::HeadlessRuntime runtime;  // this thread is the main thread
  BackendTestServer server;
  server.On("/Client/GetTitleData", [](const BackendTestServer::Json& body) {
    return BackendTestServer::Reply::Success(body);
  });
  std::vector<std::string> bodies;
  bool onMainThread = true;
  for (const char* tag : {"first", "second"}) {
    Http::HttpRequest request;
    request.url = server.BaseAddress() + "/Client/GetTitleData";
    request.headers = {{"Content-Type", "application/json"}, {"X-Authorization", BackendTestServer::SessionTicket}};
    request.body = std::string(R"({"Keys": [")") + tag + R"("]})";
    Http::HttpClient::Send(request, [&](const Http::HttpResponse& response) {
      onMainThread = onMainThread && Engine::MainThread::IsMainThread();
      EXPECT_EQ(response.status, 200);
      EXPECT_EQ(response.Header("content-type"), "application/json");
      bodies.push_back(BackendTestServer::Json::parse(response.body)["data"]["Keys"][0]);
    });
  }
  // Nothing completes until the main thread drains the dispatcher.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(bodies.empty());
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Http::HttpClient::Pending() > 0 && std::chrono::steady_clock::now() < until) {
    Engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(onMainThread);
}

TEST(HttpClient, NoAnswerIsStatusZeroWithTheReason) {
  int32_t port = 0;
  {
    BackendTestServer closed;
    port = closed.Port();
  }
  Http::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/Client/GetTitleData";
  const Http::HttpResponse response = Http::HttpClient::SendNow(request);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.transportError.empty());
}

}  // namespace
