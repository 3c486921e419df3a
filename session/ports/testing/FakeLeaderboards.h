#pragma once
// Test support: leaderboards whose answers a test sets; a request the test gives no answer for
// finds nothing, at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/ports/LeaderboardsPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeLeaderboards : public NullLeaderboards {
 public:
  void Request(const std::string& id, Answered done) override {
    if (request)
      request(id, std::move(done));
    else
      NullLeaderboards::Request(id, std::move(done));
  }
  std::shared_ptr<const LeaderboardInfo> NewestInGroup(const std::string& groupId) override {
    const auto found = newest.find(groupId);
    return found != newest.end() ? found->second : nullptr;
  }
  void RequestSpellbook(SpellbookAnswered done) override {
    ++spellbookRequests;
    if (done) done(spellbookReply);
  }

  std::function<void(const std::string& id, Answered done)> request;  // none: nothing found
  std::map<std::string, std::shared_ptr<const LeaderboardInfo>> newest;  // by group
  SpellbookReply spellbookReply;                                         // without a result at first
  int spellbookRequests = 0;
};

using BoundFakeLeaderboards = ScopedFake<FakeLeaderboards, ILeaderboards>;

}  // namespace Ports::Testing
