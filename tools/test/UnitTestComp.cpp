/*
 * Plays a fixed series of six popups in a coroutine, or marks the run completed at once when the
 * stored setting is off. Each step clears isDone, shows its popup with listeners that set the
 * flag, and suspends until one of them has fired. The three confirm steps also wait until that
 * popup type is no longer open, while the others pause for 0.1 seconds. A step whose popup did not
 * appear is passed over without waiting, because nothing would then set isDone.
 */
#include "tools/test/UnitTestComp.h"

#include <charconv>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/LostConnectionPopup.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"

namespace Harrowind::TQV::Test {

namespace {

// Falls back in two stages, so there is always a text. Without a manager, "id_string_22" gives its
// fallback "Duplicate login detected", while "id_string_26", called without one, gives the id
// itself.
std::string Localized(const std::string& id, const std::optional<std::string>& fallback = std::nullopt) {
  const GameManager* manager = GameManager::Instance();
  const std::optional<std::string> text = manager != nullptr ? manager->GetlocalizeString(id, fallback) : fallback;
  return text.value_or(id);
}

UISystem::UIPopupManager* Popups() {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->popupManager.get() : nullptr;
}

// Without a popup manager this says false, so a wait for the popup to go ends instead of lasting
// forever.
bool ConfirmPopupOpen() {
  UISystem::UIPopupManager* popups = Popups();
  return popups != nullptr && popups->PopupTypeOpen<GenericConfirmPopup>();
}

}  // namespace

bool UnitTestComp::IsEnabled() {
  // The setting may hold text; only a whole number above 0 switches the test on.
  if (Engine::PlayerPrefs::GetInt(SettingKey, 0) > 0) return true;
  const std::string text = Engine::PlayerPrefs::GetString(SettingKey, "");
  int32_t value = 0;
  // The parse must succeed and reach the end of the text: "12" counts, while "12a" stops early and
  // "", "yes" or a number too large for int32_t give an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value > 0;
}

void UnitTestComp::SetIsEnabled(bool value) { Engine::PlayerPrefs::SetInt(SettingKey, value ? 1 : 0); }

void UnitTestComp::StartPopupTest() {
  if (!IsEnabled()) {
    // Code that waits for the flag must be released when the test is off too.
    IsCompletedPopup = true;
    return;
  }
  // Returns while the popups are still to come; IsCompletedPopup turns true only at the routine's
  // end.
  StartRoutine(PopupTest());
}

Engine::Routine UnitTestComp::PopupTest() {
  const std::function<bool()> done = [this] { return isDone; };
  const std::function<bool()> confirmGone = [] { return !ConfirmPopupOpen(); };
  const ArgBundle::Callback markDone = [this](const ArgBundle&) { isDone = true; };
  // Shows a confirm popup with the bundle; false when it could not be shown.
  const auto showConfirm = [this, markDone](std::shared_ptr<ArgBundle> args, const std::string& step) {
    // Closing and confirming set the same flag, so either answer moves the run on.
    args->PutListner("OnClose", markDone);
    args->PutListner("OnYes", markDone);
    // A local that the callback writes by reference and that is read right after, so ShowPopup has
    // to run the callback before it returns.
    bool shown = false;
    if (UISystem::UIPopupManager* popups = Popups())
      popups->ShowPopup<GenericConfirmPopup>([&shown](GenericConfirmPopup* popup) { shown = popup != nullptr; }, args);
    if (!shown) Engine::Debug::LogError("[UnitTest] could not show " + step + ": going on");
    return shown;
  };
  const auto showBox = [this, markDone](const std::string& message) {
    const MessageBox* box = MessageBoxHelper::Show("CorvaneTest", message, "Continue", markDone, nullptr);
    if (box == nullptr) Engine::Debug::LogError("[UnitTest] could not show the box \"" + message + "\": going on");
    return box != nullptr;
  };

  // Cleared before the popup is shown; clearing it afterwards could wipe out an answer already
  // given and leave the wait hanging.
  isDone = false;
  if (showBox("Corvane Test Start")) {
    co_await Engine::Wait::Until(done);
    co_await Engine::Wait::Seconds(0.1f);
  }

  isDone = false;
  Engine::Debug::Log("[UnitTest] LostConnectionPopup");
  {
    auto args = std::make_shared<ArgBundle>();
    // The only listener on this popup: the run moves on when the player tries again.
    args->PutListner("OnTryAgain", markDone);
    bool shown = false;
    if (UISystem::UIPopupManager* popups = Popups())
      popups->ShowPopup<LostConnectionPopup>([&shown](LostConnectionPopup* popup) { shown = popup != nullptr; }, args);
    if (shown) {
      co_await Engine::Wait::Until(done);
      co_await Engine::Wait::Seconds(0.1f);
    } else {
      Engine::Debug::LogError("[UnitTest] could not show LostConnectionPopup: going on");
    }
  }

  isDone = false;
  Engine::Debug::Log("[UnitTest] Could not downlod content");
  {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Message", Localized("id_string_26"));
    args->PutString("YesText", Localized("id_string_27"));
    args->PutBool("Support", true);
    if (showConfirm(args, "the content failure")) {
      co_await Engine::Wait::Until(done);
      // The listener can fire while the popup is still on screen. The next step uses the same
      // type, so it must have gone first.
      co_await Engine::Wait::Until(confirmGone);
    }
  }

  isDone = false;
  {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Message", Localized("id_string_22", std::string("Duplicate login detected")));
    if (showConfirm(args, "the duplicate login")) {
      co_await Engine::Wait::Until(done);
      co_await Engine::Wait::Until(confirmGone);
    }
  }

  isDone = false;
  Engine::Debug::Log("[UnitTest] Something went wrong");
  {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Message", Localized("id_string_25", std::string("Something went wrong")));
    const std::vector<std::string> codes{"Ex100"};
    std::string joined;
    // Puts "|" between codes but not before the first: the single code gives "Code: Ex100", and a
    // second one "Ex200" would give "Code: Ex100|Ex200".
    for (const std::string& code : codes) joined += (joined.empty() ? "" : "|") + code;
    args->PutString("StatusCode", "Code: " + joined);
    if (showConfirm(args, "the generic failure")) {
      co_await Engine::Wait::Until(done);
      co_await Engine::Wait::Until(confirmGone);
    }
  }

  isDone = false;
  if (showBox("Corvane Test End")) {
    co_await Engine::Wait::Until(done);
    co_await Engine::Wait::Seconds(0.1f);
  }

  // Reached whether the popups were answered or skipped, so waiting code is released in both
  // cases.
  IsCompletedPopup = true;
  Engine::Debug::Log("[UnitTest] Completed");
  co_await Engine::Wait::NextFrame();
}

}  // namespace Harrowind::TQV::Test
