#pragma once
// Developer test screens that prove downloaded content is complete: every habitat is made from its
// asset, then every act stage of the episode and event containers is started, each phase stopping
// at its first failure and telling which one failed.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/assets/AsyncOperationHandle.h"

namespace Engine {
class GameObject;
}

class TestModeAssetBundleDownloading : public Engine::MonoBehaviour {
 public:
  static inline bool IsEnabled = false;
  static constexpr const char* ComponentName = "TestModeAssetBundleDownloading";

  // Nothing while the mode runs; else the loading scene and the box whose "Ok" starts the test.
  static void StartTestMode();
  // Back to the map when the mode runs.
  static void ExitTestMode();

  void DestroyAssetBundle();

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<TestModeAssetBundleDownloading>(*this);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine TestRoutine();
  Engine::Routine HabitatLoad(std::string label, std::string habitatId, size_t habitat,
                              std::function<void(bool)> completed);
  Engine::Routine StageLoad(int32_t index, int32_t count, int32_t type, std::string label, bool& failed);
  // Destroys every shown child of the test's object.
  void ClearChildren();

  Engine::Ref<Engine::GameObject> spawned_;
  Engine::AsyncOperationHandle<Engine::GameObject> handle_;
  bool failed_ = false;
};
