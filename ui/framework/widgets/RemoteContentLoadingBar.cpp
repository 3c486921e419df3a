/*
 * Joins a download to its display through the default message broker. LoadAsync starts the load
 * and the ShowProgress routine, which publishes messages; the subscription made in Start passes
 * them to OnUpdateProgress. Since the broker is shared, a message of this type published elsewhere
 * is shown here too.
 */
#include "ui/framework/widgets/RemoteContentLoadingBar.h"

#include <cmath>

#include "foundation/data/TextUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {

void RemoteContentLoadingBar::Start() {
  subscription_ = Rx::MessageBroker::Default().Receive<UpdateProgress>().Subscribe(
      [this](const UpdateProgress& message) { OnUpdateProgress(message); });
  if (contentUpdateProgressView) contentUpdateProgressView->gameObject()->SetActive(false);
}

void RemoteContentLoadingBar::OnUpdateProgress(const UpdateProgress& message) {
  // Messages built from a progress value carry an empty label, so the text set by the first
  // message stays in place.
  if (label && !message.label.empty()) label->text = message.label;
  if (!contentUpdateProgressView) return;
  contentUpdateProgressView->InfoText(message.Bytes != 0 ? TextUtils::GetReadableFileSize(message.Bytes)
                                                            : System::Format("{0} %", message.Progress * 100.0f));
  contentUpdateProgressView->SetPercentage(message.Progress);
  contentUpdateProgressView->gameObject()->SetActive(message.Progress < 1.0f);
}

bool RemoteContentLoadingBar::LoadAsync(const AssetReferenceContainer& container, const std::string& entryLabel,
                                        std::function<void()> callback) {
  const auto entry = container.Find(entryLabel);
  const auto reference = entry ? entry->GetAssetReference() : nullptr;
  // The lambda drops the result flag and the asset, so the caller's callback is not told whether
  // the load succeeded.
  AssetReferenceContainer::LoadAsync(
      entry, [callback](bool, AssetReferenceContainer::Asset) { if (callback) callback(); },
      AssetReferenceContainer::Response::None);
  if (!reference) return false;
  StartRoutine(ShowProgress(reference, entryLabel));
  return true;
}

// Both parameters are taken by value because the routine runs on after LoadAsync has returned.
Engine::Routine RemoteContentLoadingBar::ShowProgress(std::shared_ptr<Engine::AssetReference> reference,
                                                      std::string entryLabel) {
  auto query = Engine::Addressables::GetDownloadSizeAsync(Engine::AssetKey(reference->AssetGUID()));
  // An invalid handle counts as answered, so the wait cannot hang on it.
  const std::function<bool()> answered = [query] { return !query.IsValid() || query.IsDone(); };
  co_await Engine::Wait::Until(answered);
  if (query.Status() != Engine::AsyncOperationStatus::Succeeded) co_return;
  const int64_t size = query.Result();
  // This message has a progress of 0, so it brings up the bar, empty, with its label before any
  // completion is known.
  Rx::MessageBroker::Default().Publish(UpdateProgress(entryLabel, size));
  while (!reference->IsDone()) {
    const float fraction = reference->OperationHandle().PercentComplete();
    // Rounded to 3 decimals, halves to even.
    const double rounded = std::nearbyint(static_cast<double>(fraction) * 1000.0) / 1000.0;
    // Publishes when the completion has moved by a rounded tenth of a percent, not on every frame:
    // 0.5004 and 0.50049 both round to 0.5 and are announced once.
    if (rounded != lastPercent) {
      lastPercent = rounded;
      Rx::MessageBroker::Default().Publish(UpdateProgress(fraction, size));
      Engine::Debug::Log(System::Format("Loading: {0:0.0} %", lastPercent * 100.0));
    }
    co_await Engine::Wait::NextFrame();
  }
}

}  // namespace Harrowind::TQV
