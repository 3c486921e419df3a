/*
 * Keeps scheduled notifications in memory and records what is done with them as JSON lines, in the
 * log and in a file; nothing is put before the player here. Scheduling, cancelling and dismissing
 * have no effect and leave no line until Initialize has succeeded, whereas the push token is
 * handed out regardless.
 */
#include "platform/vendors/TestNotifications.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/LineFiles.h"

namespace Vendors {

namespace {

struct Manager {
  TestNotifications::Mode mode = TestNotifications::Mode::Normal;
  bool initialized = false;
  std::vector<TestNotifications::Notification> pending;
};

Manager& State() {
  static Manager manager;
  return manager;
}

// The ordered JSON type keeps keys as they were listed, so lines start with "kind".
void Append(nlohmann::ordered_json entry) {
  Engine::Debug::Log("[Notifications] " + entry.dump());
  LineFiles::Append(TestNotifications::FilePath(), entry.dump());
}

}  // namespace

void TestNotifications::SetMode(Mode mode) { State().mode = mode; }
TestNotifications::Mode TestNotifications::CurrentMode() { return State().mode; }
std::string TestNotifications::FilePath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "notifications.jsonl").string();
}

// Only memory is cleared: the mode is carried over and the lines already in the file remain.
void TestNotifications::Reset() {
  const Mode mode = State().mode;
  State() = Manager{};
  State().mode = mode;
}

bool TestNotifications::Initialize(const Channel& channel) {
  // Failing returns before the flag is touched, so an earlier successful initialisation stays in
  // force.
  if (State().mode == Mode::Fail) {
    Append({{"kind", "initialise_failed"}});
    return false;
  }
  State().initialized = true;
  Append({{"kind", "initialised"}, {"channel", channel.Id}, {"name", channel.Name}, {"description", channel.Description}});
  return true;
}

bool TestNotifications::Initialized() { return State().initialized; }

void TestNotifications::Schedule(const Notification& notification) {
  if (!State().initialized) return;
  auto& pending = State().pending;
  // Removing the old entry first keeps at most one pending notification per id. Scheduling id 5
  // twice leaves the second alone in the list, though the file holds two "scheduled" lines.
  std::erase_if(pending, [&](const Notification& n) { return n.Id == notification.Id; });
  pending.push_back(notification);
  Append({{"kind", "scheduled"},
          {"id", notification.Id},
          {"title", notification.Title},
          {"body", notification.Body},
          {"delivery", notification.DeliveryTime.ToString("yyyy-MM-ddTHH:mm:ss")},
          {"smallIcon", notification.SmallIcon},
          {"largeIcon", notification.LargeIcon}});
}

void TestNotifications::CancelNotification(int32_t id) {
  if (!State().initialized) return;
  std::erase_if(State().pending, [&](const Notification& n) { return n.Id == id; });
  // The line is written even when no pending entry had this id.
  Append({{"kind", "cancelled"}, {"id", id}});
}

void TestNotifications::CancelAllNotifications() {
  if (!State().initialized) return;
  State().pending.clear();
  Append({{"kind", "cancelled_all"}});
}

// Dismissing is only recorded; a pending entry with this id stays scheduled.
void TestNotifications::DismissNotification(int32_t id) {
  if (State().initialized) Append({{"kind", "dismissed"}, {"id", id}});
}

void TestNotifications::DismissAllNotifications() {
  if (State().initialized) Append({{"kind", "dismissed_all"}});
}

std::vector<TestNotifications::Notification> TestNotifications::Pending() {
  // Sorts a copy, so the stored list keeps its scheduling order. Entries are not dropped when
  // their delivery time passes, and those with equal times come in no fixed order.
  std::vector<Notification> due = State().pending;
  std::sort(due.begin(), due.end(), [](const Notification& a, const Notification& b) { return a.DeliveryTime < b.DeliveryTime; });
  return due;
}

void TestNotifications::StartPush(std::function<void(const std::string&)> onToken,
                                  std::function<void(const std::string&)> /*onMessage*/) {
  const std::string token = Engine::PlayerPrefs::GetString(PushTokenSetting, DefaultPushToken);
  // The line records only whether the token is empty, not the token itself.
  Append({{"kind", "push_token"}, {"empty", token.empty()}});
  if (onToken) onToken(token);
}

}  // namespace Vendors
