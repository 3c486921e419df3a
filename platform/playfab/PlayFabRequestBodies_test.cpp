/*
 * Sends the client's operations to a test server and checks the JSON that arrives. The fixture
 * logs in first, then Bodies runs the operations one at a time and collects the body of each. The
 * tests hold those bodies against the service's request types or against exact expected values.
 * Operations and bodies are matched by index, so ClientOperations must return the same order on
 * each call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/playfab/PlayFabRestClient.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "testing/backend/BackendApi.h"
#include "testing/backend/BackendTestServer.h"

namespace {

using Testing::BackendApi;
using Testing::BackendTestServer;
using PlayFab::Testing::PumpUntil;
using Json = BackendTestServer::Json;

// The bodies every operation writes, bare and as the game fills them, held against the service's
// published request types.
class RequestBodies : public ::testing::Test {
 protected:
  RequestBodies() : client({"TESTTITLE", server.BaseAddress(), 5}) {
    PlayFab::ClientModels::LoginWithAndroidDeviceIDRequest login;
    login.AndroidDeviceId = "device";
    bool loggedIn = false;
    client.LoginWithAndroidDeviceID(login, [&](const auto&) { loggedIn = true; }, {});
    // The later operations need the login's session, so the fixture waits for it.
    EXPECT_TRUE(PumpUntil([&] { return loggedIn; }));
  }

  // What the server received for each operation, in the operations' order.
  std::vector<Json> Bodies(bool asTheGameSends) {
    const auto operations = PlayFab::Testing::ClientOperations(asTheGameSends);
    for (const auto& op : operations)
      if (op.path.find("/Client/LoginWith") != 0)  // logins get the server's own answer
        server.On(op.path, [](const Json&) { return BackendTestServer::Reply::Success(Json::object()); });
    // Sized up front and never grown, since each operation reports into its own element while the
    // loop runs.
    std::vector<PlayFab::Testing::Calls> calls(operations.size());
    std::vector<Json> bodies;
    for (size_t i = 0; i < operations.size(); ++i) {
      operations[i].send(client, calls[i]);
      // Waiting for each answer makes the last request the server saw this operation's own.
      EXPECT_TRUE(PumpUntil([&] { return calls[i].Total() > 0; }));
      bodies.push_back(server.Requests().back().body);
    }
    return bodies;
  }

  // Declared before client, whose constructor argument needs the server's address.
  BackendTestServer server;
  PlayFab::PlayFabRestClient client;
};

TEST_F(RequestBodies, EveryOperationWritesItsRequestType) {
  // Used for the paths only, which must come in the same order in both modes.
  const auto operations = PlayFab::Testing::ClientOperations(true);
  for (const bool asTheGameSends : {false, true}) {
    SCOPED_TRACE(asTheGameSends ? "as the game sends" : "bare");
    const auto bodies = Bodies(asTheGameSends);
    for (size_t i = 0; i < bodies.size(); ++i) {
      SCOPED_TRACE(operations[i].path + " " + bodies[i].dump());
      EXPECT_EQ(BackendApi::Instance().RequestFaults(operations[i].path, bodies[i]), std::vector<std::string>{});
      // Filled requests carry optional members on purpose, so the check below holds for bare ones
      // alone.
      if (asTheGameSends) continue;
      // A bare request leaves out every member the service does not require.
      const auto required = BackendApi::Instance().RequiredFields(operations[i].path);
      for (const auto& [key, value] : bodies[i].items())
        EXPECT_NE(std::find(required.begin(), required.end(), key), required.end()) << key << " was not set";
    }
  }
}

TEST_F(RequestBodies, WhatTheGameSetsArrivesAsTheServiceReadsIt) {
  const auto bodies = Bodies(true);
  // A path that was not sent gives null, which matches none of the expected values.
  const auto body = [&](const std::string& path) {
    const auto operations = PlayFab::Testing::ClientOperations(true);
    for (size_t i = 0; i < operations.size(); ++i)
      if (operations[i].path == path) return bodies[i];
    return Json();
  };
  // An empty text removes its key.
  EXPECT_EQ(body("/Client/UpdateUserData"),
            (Json{{"Data", {{"LegacyGameUser", "1"}}}, {"KeysToRemove", {"StaleKey"}}, {"Permission", "Public"}}));
  EXPECT_EQ(body("/Client/GetLeaderboard")["MaxResultsCount"], 100);
  EXPECT_EQ(body("/Client/GetLeaderboard")["ProfileConstraints"]["ShowAvatarUrl"], true);
  EXPECT_EQ(body("/CloudScript/ExecuteFunction")["GeneratePlayStreamEvent"], false);
  EXPECT_EQ(body("/Client/LoginWithAndroidDeviceID")["InfoRequestParameters"]["ProfileConstraints"]["ShowLocations"], true);
}

TEST_F(RequestBodies, ALoginWithoutTitleIdCarriesTheConfiguredOne) {
  const auto bodies = Bodies(false);
  // Relies on the first operation being a login; TESTTITLE is the title the fixture's client was
  // built with.
  EXPECT_EQ(bodies[0], (Json{{"TitleId", "TESTTITLE"}}));
}

}  // namespace
