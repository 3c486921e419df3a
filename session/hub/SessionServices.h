#pragma once
// The last seams through which the session reaches parts built above it, yet to move behind their
// ports (session/ports/): the start-up state, a few records the hub builds and the tutorial's
// completion report. The application fills them once at start-up; an empty entry means that part
// is not there, and the session skips what it would have asked of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CinematicInfo;
class CustomerSupportManager;
class TitleNewsManager;
class UrlConnection;

struct SessionServices {
  // --- start-up and running state
  std::function<bool()> isLevelEditorEnabled;   // the level editor runs
  std::function<bool()> isSystemLoaderCompleted;  // every start-up step has completed
  // The application's version as a whole number (the system shell's); empty reads as this build's.
  std::function<int32_t()> appVersionIntValue;

  // --- records and components the session hub builds
  std::function<std::shared_ptr<UrlConnection>()> createUrlConnection;
  std::function<std::shared_ptr<CustomerSupportManager>()> createCustomerSupportManager;
  std::function<std::shared_ptr<TitleNewsManager>()> createTitleNewsManager;
  std::function<std::shared_ptr<CinematicInfo>()> createCinematicInfo;

  // --- analytics
  // A tutorial was completed: the attribution and social-network reports of the analytics hub.
  std::function<void(const std::string& tutorialName)> logTutorialComplete;

  static SessionServices& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(SessionServices services);
};
