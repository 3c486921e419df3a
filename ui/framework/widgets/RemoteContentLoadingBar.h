#pragma once
// A progress bar for the download of one addressable asset: asked to load an entry of an asset
// container, it publishes the entry's size and then its completion on the message broker, and it
// shows every such message: the readable size (or "N %" for content of size 0) and the fill,
// hidden once the fill reaches 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/assets/AssetReferenceContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/widgets/ProgressBarView.h"

namespace Harrowind::TQV {

class RemoteContentLoadingBar : public Engine::MonoBehaviour {
 public:
  struct UpdateProgress {
    std::string label;
    float Progress = 0.0f;
    int64_t Bytes = 0;

    explicit UpdateProgress(std::string label, int64_t bytes = 0) : label(std::move(label)), Bytes(bytes) {}
    UpdateProgress(float progress, int64_t bytes) : Progress(progress), Bytes(bytes) {}
  };

  Engine::Text* label = nullptr;
  ProgressBarView* contentUpdateProgressView = nullptr;
  double lastPercent = 0.0;

  // False when the container has no entry for the label.
  bool LoadAsync(const AssetReferenceContainer& container, const std::string& entryLabel, std::function<void()> callback);
  void OnUpdateProgress(const UpdateProgress& message);

 protected:
  void Start() override;
  void OnDestroy() override { subscription_.Dispose(); }

 private:
  Engine::Routine ShowProgress(std::shared_ptr<Engine::AssetReference> reference, std::string entryLabel);

  Rx::Disposable subscription_;
};

}  // namespace Harrowind::TQV
