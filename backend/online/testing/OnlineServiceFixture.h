/*
 * Binds fake popup and analytics ports whose hooks write into the fixture's lists, then builds the
 * service against the test server's address. A test scripts the server's replies, calls the
 * service, pumps with Wait until its callback has run, and then reads the lists or the server's
 * requests. Open plays the popup manager, and the names it accepts are what the topmost-popup hook
 * answers from. Login is left to the test, through LogIn.
 */
#pragma once
// Test support: the online account over a scripted backend on 127.0.0.1, with the popups, the
// analytics events and the callbacks it reaches recorded in one trail, in the order they came.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/online/PlayFabService.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/PlayFabRestClient.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "session/ports/Port.h"
#include "testing/backend/BackendTestServer.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/FakePopups.h"

namespace TQV::PlayFabService::Testing {

using ::Testing::BackendTestServer;
using Json = BackendTestServer::Json;

class OnlineServiceFixture : public ::testing::Test {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakePopups popupsPort;
  // One attempt to show a popup, recorded whether or not it was then allowed to open.
  struct Popup {
    std::string popupClass;
    ArgBundle args;
    bool allowDuplicates = false;
  };

  // The hooks are in place before the service is made, so whatever it shows or reports from its
  // construction on is recorded.
  OnlineServiceFixture() {
    popupsPort->onTryShow = [this](const std::string& popupClass, const ArgBundle& args) {
      return Open(popupClass, args, false);
    };
    popupsPort->onTryShowWithDuplicates = [this](const std::string& popupClass, const ArgBundle& args, bool duplicates) {
      return Open(popupClass, args, duplicates);
    };
    // The last accepted popup is the topmost. The fixture takes no name out of openPopups, so a
    // test that closes a popup has to remove it there itself.
    popupsPort->onTopMostPopup = [this]() -> std::optional<Ports::TopPopup> {
      if (openPopups.empty()) return std::nullopt;
      Ports::TopPopup top;
      top.className = openPopups.back();
      return top;
    };
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      trail.push_back("event " + name);
      events.push_back({name, properties});
    };
    service = std::make_unique<PlayFabService>(
        std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"TESTTITLE", server.BaseAddress(), 5}),
        "TESTTITLE");
  }
  // The service goes first, while the ports and the server it uses still exist. The tuning is a
  // shared instance and is destroyed so that the next test does not find this one's tables.
  ~OnlineServiceFixture() override {
    service.reset();
    Ports::BindNullObjects();
    Harrowind::TQV::TuningData::Destroy();
  }

  // Records first and decides after, so a refused popup is in trail and popups but not in
  // openPopups. A class shown twice with duplicates allowed is listed there twice.
  bool Open(const std::string& popupClass, const ArgBundle& args, bool duplicates) {
    trail.push_back("popup " + popupClass);
    popups.push_back({popupClass, args, duplicates});
    // The popup manager refuses a second of an open class unless duplicates are allowed, and an
    // error popup even then (the title constants keep error popups from stacking).
    for (const auto& open : openPopups)
      if (open == popupClass && (!duplicates || popupClass == "LostConnectionPopup")) return false;
    openPopups.push_back(popupClass);
    return true;
  }

  // Runs main-thread completions until the condition holds.
  static bool Wait(const std::function<bool()>& done) { return PlayFab::Testing::PumpUntil(done); }

  // Logs in with the server's default answer.
  void LogIn() {
    bool done = false;
    service->Login({}, [&](const auto&) { done = true; });
    ASSERT_TRUE(Wait([&] { return done; }));
  }

  // Matches the whole path. All function calls share one path, so FunctionCount tells them apart
  // by the name in the body.
  int32_t Count(const std::string& path) const {
    int32_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == path ? 1 : 0;
    return n;
  }
  // The path is tested first, so the body of any other request is not looked into.
  int32_t FunctionCount(const std::string& name) const {
    int32_t n = 0;
    for (const auto& r : server.Requests())
      n += r.path == "/CloudScript/ExecuteFunction" && r.body.value("FunctionName", "") == name ? 1 : 0;
    return n;
  }

  // The crash reporter's entries of one kind ("exception", "log", "key").
  static std::vector<Json> CrashEntries(const std::string& kind) {
    // The file holds one JSON entry per line. A line that does not parse is passed over, and a
    // missing file gives an empty list.
    std::vector<Json> entries;
    std::ifstream in(Vendors::CrashReporter::FilePath());
    for (std::string line; std::getline(in, line);) {
      const Json entry = Json::parse(line, nullptr, false);
      if (!entry.is_discarded() && entry.value("kind", "") == kind) entries.push_back(entry);
    }
    return entries;
  }
  static std::string CrashText() {
    std::ifstream in(Vendors::CrashReporter::FilePath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The HTTP status stays 503 while the service's own error code varies with the argument.
  static BackendTestServer::Reply ServiceFailure(int32_t code) {
    return BackendTestServer::Reply::Error(503, "ServiceUnavailable", "Failure", code, "the service failed");
  }
  // A function's envelope with custom errors.
  static BackendTestServer::Reply CustomErrors(const std::string& function, const Json& errors) {
    // With "Data" null, ParsedResult makes no result, which leaves the caller only the error.
    return BackendTestServer::Reply::FunctionResult(function, Json{{"Errors", errors}, {"Data", nullptr}});
  }

  // The server is declared before the service and so outlives it.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  BackendTestServer server;
  std::unique_ptr<PlayFabService> service;
  std::vector<std::string> trail;
  std::vector<Popup> popups;
  std::vector<std::string> openPopups;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

}  // namespace TQV::PlayFabService::Testing
