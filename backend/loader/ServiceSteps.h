#pragma once
// The start-up steps of the services above the backend: Facebook, Firebase with push messages,
// the store, adverts, install attribution, notifications, and the audio, effect and tracking
// steps that have nothing of their own to do. Kid-safe mode skips Facebook, Firebase and adverts.
// Each reaches its service through its port and completes without it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/loader/BaseSystemInitializer.h"

class FacebookLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;

 private:
  void Activate();
};

class FirebaseLoader : public BaseSystemInitializer {
 public:
  std::string topic = "Test";
  bool Initalize() override;

  // Logs the end of a push-message task.
  static void TaskReport(const std::string& operation, bool cancelled, const std::vector<std::string>& errors);

 private:
  void OnDependencies(bool available, const std::string& status);
};

class IAPLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
};

class AdsLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
  void Completed() override;
};

class CampaignTrackingLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
  void Completed() override;
};

class NotificationLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
  void Completed() override;
};

// Steps with nothing of their own: they complete at once.
class ImmediateSystemLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override {
    BaseSystemInitializer::Initalize();
    Completed();
    return true;
  }
};
// Sets up the scene-free sound player through the hook the application installs, then completes.
class AudioSystemLoader : public ImmediateSystemLoader {
 public:
  static std::function<void()>& install();
  bool Initalize() override {
    if (install()) install()();
    return ImmediateSystemLoader::Initalize();
  }
};
class FXSystemLoader : public ImmediateSystemLoader {};
class IOSAppTrackingLoader : public ImmediateSystemLoader {};
