// The tuning store's tables built from downloadable text assets.
#include <algorithm>
#include <utility>

#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

// The address is the identity of a registration: a second one for the same address replaces the
// first in its place, and a new address is appended.
void TuningData::RegisterTextAsset(TuningTextAssetRegistration registration) {
  std::lock_guard lock(loadLock);
  // Must come before the moves below, which empty the registration. An address "TextFiles/Story"
  // given without a slot fills the slot "TextFiles/Story".
  if (registration.slot.empty()) registration.slot = registration.address;
  const auto same = std::find_if(textAssets_.begin(), textAssets_.end(),
                                 [&](const auto& r) { return r.address == registration.address; });
  if (same != textAssets_.end()) {
    *same = std::move(registration);
  } else {
    textAssets_.push_back(std::move(registration));
  }
}

// The pointer leads into the vector, so a later registration may move or overwrite what it points
// to. Code that runs after a wait looks the address up again instead of keeping the pointer.
const TuningTextAssetRegistration* TuningData::TextAsset(const std::string& address) const {
  const auto it = std::find_if(textAssets_.begin(), textAssets_.end(), [&](const auto& r) { return r.address == address; });
  return it == textAssets_.end() ? nullptr : &*it;
}

void TuningData::LoadLocalizationTextAsset(std::function<void(bool)> onComplete) {
  LoadTextAsset(LocalizationAddress, std::move(onComplete));
}
void TuningData::LoadStoryTextAsset(std::function<void(bool)> onComplete) { LoadTextAsset(StoryAddress, std::move(onComplete)); }
void TuningData::LoadFilterWordsTextAsset(std::function<void(bool)> onComplete) {
  LoadTextAsset(FilterWordsAddress, std::move(onComplete));
}
void TuningData::LoadAvatarsTextAsset(std::function<void(bool)> onComplete) {
  LoadTextAsset(AvatarsAddress, std::move(onComplete));
}

void TuningData::LoadTextAsset(const std::string& address, std::function<void(bool)> onComplete) {
  const TuningTextAssetRegistration* r = TextAsset(address);
  if (!r) {
    // Nothing would ever finish it: tell the caller rather than leave start-up waiting.
    TuningLog::Error(" TuningData :: no table is registered for the text asset " + address);
    if (onComplete) onComplete(false);
    return;
  }
  if (!r->startLog.empty()) TuningLog::Info(r->startLog);
  const auto& hooks = CurrentHooks();
  // Holds the address rather than r, since a download may answer after the registrations have
  // changed. It also holds this, so the store must outlive a pending download.
  auto done = [this, address, onComplete](std::optional<std::string> text, const std::string& error) {
    OnTextAsset(address, onComplete, std::move(text), error);
  };
  if (hooks.loadTextAsset) {
    hooks.loadTextAsset(address, std::move(done));
  } else {
    // Without a download hook the built-in asset is read and everything, onComplete included, runs
    // before this method returns. The "not found" text is used only when there is no text.
    auto text = TuningResources::LoadText(address);
    done(std::move(text), "not found");
  }
}

void TuningData::OnTextAsset(const std::string& address, std::function<void(bool)> onComplete,
                             std::optional<std::string> text, const std::string& error) {
  const TuningTextAssetRegistration* r = TextAsset(address);
  if (!r) {
    if (onComplete) onComplete(false);
    return;
  }
  // Tests for presence, not length: an empty asset still goes to the builder.
  if (text) {
    StoreTextTable(*r, *text, onComplete);
    return;
  }
  TuningLog::Error("at:" + address + " " + error);
  // Stays empty when the registration has no fallback, which is how the error box learns that it
  // can offer only a retry.
  std::function<void()> close;
  if (r->fallback) {
    close = [this, address, onComplete] {
      const TuningTextAssetRegistration* reg = TextAsset(address);
      if (!reg) return;
      if (!reg->fallbackLog.empty()) TuningLog::Info(reg->fallbackLog);
      {
        std::lock_guard lock(loadLock);
        tables_[reg->slot] = Slot{reg->type, reg->fallback()};
        NoteTextAssetSlot(reg->slot);
      }
      // Closing the box counts as success, because the fallback table now fills the slot.
      if (onComplete) onComplete(true);
    };
  }
  const auto& hooks = CurrentHooks();
  if (hooks.showLoadError) {
    // A retry goes through the whole load again with the same onComplete, so the caller hears
    // nothing until a retry finishes or the box is closed.
    hooks.showLoadError(address, [this, address, onComplete] { LoadTextAsset(address, onComplete); }, close);
  } else if (close) {
    close();
  } else if (onComplete) {
    // No error box to retry from: the caller decides.
    onComplete(false);
  }
}

bool TuningData::StoreTextTable(const TuningTextAssetRegistration& r, std::string_view text,
                                const std::function<void(bool)>& onComplete) {
  TuningTextAssetRegistration::Table table;
  try {
    // Built before the lock is taken, so a slow or throwing builder neither holds up other users
    // of the lock nor touches the slot.
    table = r.build(text);
  } catch (const std::exception& e) {
    // Reported, and the caller hears of it instead of waiting for ever; the previous table stays.
    TuningLog::Exception(e);
    if (const auto& hooks = CurrentHooks(); hooks.reportException) hooks.reportException(e);
    if (onComplete) onComplete(false);
    return false;
  }
  if (!r.successLog.empty()) TuningLog::Info(r.successLog);
  {
    std::lock_guard lock(loadLock);
    tables_[r.slot] = Slot{r.type, table};
    NoteTextAssetSlot(r.slot);
  }
  // The order counts: the table is in its slot and the lock released before the hook runs, and the
  // hook is done before the caller is told.
  if (r.onStored) r.onStored(table);
  if (onComplete) onComplete(true);
  return true;
}

bool TuningData::LoadEssentialLocalization(const std::optional<std::string>& textAsset) {
  const TuningTextAssetRegistration* r = TextAsset(LocalizationAddress);
  if (!textAsset || !r) return false;
  // No callback is passed, as the result is known on return; a text that does not build gives
  // false and leaves the slot as it was.
  return StoreTextTable(*r, *textAsset, {});
}

}  // namespace Harrowind::TQV
