#include "session/ports/AdvertsPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"

namespace {

using Ports::Testing::FakeAdverts;

// A screen offering an advert: handlers with and without the advert's result.
class Offer : public Engine::Component {
 public:
  std::vector<std::string> heard;
  void Rewarded() { heard.push_back("rewarded"); }
  void Failed(const ArgBundle&) { heard.push_back("failed"); }
  void ClosedEarly() { heard.push_back("closed early"); }
};

// Every screen's "watch an advert for a reward" goes through this one routine: the answer reaches
// the screen's handler while the screen exists, nothing once it is gone, and a run without adverts
// answers as a failure at once.
TEST(AdvertsPort, WatchForRewardHandsTheAnswerToALiveOwner) {
  struct Case {
    const char* name;
    bool nullAdverts;      // the run has no adverts
    bool rewarded, closedEarly;
    bool lateListener;     // the caller listens for a late failure
    bool ownerGone;        // the screen is destroyed while the advert shows
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"watched to its reward", false, true, false, false, false, {"rewarded"}},
      {"no advert", false, false, false, false, false, {"failed"}},
      {"closed early without a late listener", false, false, true, false, false, {"failed"}},
      {"closed early with a late listener", false, false, true, true, false, {"closed early"}},
      {"rewarded after the screen went", false, true, false, false, true, {}},
      {"failed after the screen went", false, false, false, true, true, {}},
      {"a run without adverts", true, true, false, false, false, {"failed"}},
      {"a run without adverts, late listener", true, true, false, true, false, {"failed"}},
  };
  Engine::HeadlessRuntime runtime(0.02);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<FakeAdverts>();
    fake->rewarded = c.rewarded;
    fake->closedEarly = c.closedEarly;
    fake->held = true;
    std::shared_ptr<Ports::IAdverts> bound = fake;
    if (c.nullAdverts) bound = std::make_shared<Ports::NullAdverts>();
    const Ports::Testing::ScopedPort<Ports::IAdverts> port(bound);
    Engine::GameObject* object = Engine::GameObject::Create("Offer");
    Offer* offer = object->AddComponent<Offer>();
    std::vector<std::string> heard;
    const auto record = [&heard](Offer& owner) { heard = owner.heard; };
    if (c.lateListener)
      Ports::Adverts().WatchForReward("Placement", "Offer", *offer, &Offer::Rewarded, &Offer::Failed, &Offer::ClosedEarly);
    else
      Ports::Adverts().WatchForReward("Placement", "Offer", *offer, &Offer::Rewarded, &Offer::Failed);
    if (c.ownerGone) Engine::Object::DestroyImmediate(object);
    fake->Answer();
    if (!c.ownerGone) {
      record(*offer);
      Engine::Object::DestroyImmediate(object);
    }
    EXPECT_EQ(heard, c.heard);
    if (!c.nullAdverts) {
      EXPECT_EQ(fake->placements, std::vector<std::string>{"Placement"});
      EXPECT_EQ(fake->callers, std::vector<std::string>{"Offer"});
    }
  }
}

// A handler may be any callable taking the owner, with or without the result.
TEST(AdvertsPort, WatchForRewardTakesCallablesOfTheOwner) {
  Engine::HeadlessRuntime runtime(0.02);
  auto fake = std::make_shared<FakeAdverts>();
  const Ports::Testing::ScopedPort<Ports::IAdverts> port(fake);
  Offer* offer = Engine::GameObject::Create("Offer")->AddComponent<Offer>();
  Ports::Adverts().WatchForReward(
      "Placement", "Offer", *offer, [](Offer& owner) { owner.heard.push_back("lambda"); },
      [](Offer& owner, const ArgBundle&) { owner.heard.push_back("never"); });
  fake->rewarded = false;
  Ports::Adverts().WatchForReward(
      "Placement", "Offer", *offer, [](Offer& owner) { owner.heard.push_back("never"); },
      [](Offer& owner, const ArgBundle&) { owner.heard.push_back("lambda failed"); });
  EXPECT_EQ(offer->heard, (std::vector<std::string>{"lambda", "lambda failed"}));
}

}  // namespace
