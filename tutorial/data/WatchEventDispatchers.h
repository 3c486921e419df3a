#pragma once
// The scene components that listen to named watch events. The base registers its watchTutEvents
// under ActionKey while it is enabled; the system loader listens from its start to its end and
// sends a player who has not yet passed the opening level straight into it; the manager's own
// listener ends the step display on "tut.skip".
#include <any>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "tutorial/data/Consts.h"

namespace Harrowind::TQV {

class BaseWatchEventDispatcher : public Engine::MonoBehaviour {
 public:
  std::string ActionKey = Consts::EVT_TUTORIAL;

  virtual bool watchTutEvents(const std::string& key, const std::any& data) = 0;

 protected:
  void OnEnable() override { RegisterWatch(); }
  void OnDisable() override { UnregisterWatch(); }
  void RegisterWatch();
  void UnregisterWatch();
};

class WatchEventDispatcher : public Engine::Cloneable<WatchEventDispatcher, BaseWatchEventDispatcher> {
 public:
  WatchEventDispatcher() { ActionKey = Consts::IDC_SKIP_TUT; }
  bool watchTutEvents(const std::string& key, const std::any& data) override;
};

class TutorialEventSystemLoader : public Engine::Cloneable<TutorialEventSystemLoader, BaseWatchEventDispatcher> {
 public:
  TutorialEventSystemLoader() { ActionKey = Consts::EVT_SYSTEM_LOADED_SUCCESS; }
  bool watchTutEvents(const std::string& key, const std::any& data) override;

 protected:
  void Start() override { RegisterWatch(); }
  void OnDestroy() override { UnregisterWatch(); }
  void OnEnable() override {}
  void OnDisable() override {}
};

class TutorialEventHabitat : public Engine::Cloneable<TutorialEventHabitat, BaseWatchEventDispatcher> {
 public:
  bool watchTutEvents(const std::string&, const std::any&) override { return false; }
};

class TutorialEventIntroStory : public Engine::Cloneable<TutorialEventIntroStory, BaseWatchEventDispatcher> {
 public:
  bool watchTutEvents(const std::string&, const std::any&) override { return false; }
};

}  // namespace Harrowind::TQV
