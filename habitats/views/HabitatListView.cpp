/*
 * Builds and runs the scrolling list of habitat cards, and holds the small adapter and the popup
 * for viewing a completed habitat. Awake subscribes to downloads and upgrades, and Initialize
 * creates the cards. The start routine marks the list ready a frame later, then scrolls and runs
 * the callbacks that were waiting. Two flags keep these stages apart: isLoaded means the cards
 * exist, which the unlock presentation waits for, and isInitialized means scrolling may happen.
 * Download events carry only an id, so progressViews links that id to habitats and habitatItems
 * links habitats to their cards.
 */
#include "habitats/views/HabitatListView.h"

#include <algorithm>
#include <utility>

#include "backend/loader/RemoteContentDownloader.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "foundation/view/CameraHandler.h"
#include "foundation/view/CameraManager.h"
#include "foundation/view/RectTransformExtensions.h"
#include "foundation/view/ScrollRectExtensions.h"
#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/PlayerData.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "session/ports/ContentDownloadsPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MenuTexts.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

// The name under which the downloader's key container for habitats has to be registered; with
// another name, label lookups would not find it.
constexpr const char* kHabitatsContainer = "Habitats";

// Null while there is no hub or no player data. The pointer leads into the player data, so methods
// ask for it when they need it instead of storing it.
HabitatProgress* Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

// References that are not set are skipped, so a card lacking one of its parts still works. This
// overload takes game objects; the template below takes components and switches the object they
// sit on.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <typename T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Falls back to the id itself when there is no game manager or no translation, so a title is never
// blank for want of a text.
std::string Localized(const std::string& id) {
  const GameManager* app = GameManager::Instance();
  return app ? app->GetlocalizeString(id, id).value_or(id) : id;
}

std::vector<std::string> LabelsOf(const std::string& habitatId) {
  return Ports::ContentDownloads().LabelsOf(kHabitatsContainer, habitatId);
}

}  // namespace

// --- card

void HabitatListItemView::Start() {
  // The lock reports back to the card through responder, which is how OnLockOpened and
  // OnUnlockComplete are reached.
  if (lockView) lockView->responder = this;
}

// Unlocking also shows the progress bar and the current mark, even for a finished habitat. Callers
// that unlock a card follow up with UpdateHabitatProgress where completion matters.
void HabitatListItemView::SetIsLocked(bool value) {
  isLocked = value;
  SetShown(lockView, value);
  SetIsCurrent(!value);
}

// Judged by the progress bar, not by the current mark. After SetCurrentFlag(false) alone, a card
// still counts as current here.
bool HabitatListItemView::IsCurrent() const { return progressBar && progressBar->gameObject()->activeSelf(); }

void HabitatListItemView::SetIsCurrent(bool value) {
  SetShown(progressBar, value);
  SetCurrentFlag(value);
}

// Changes the mark without touching the progress bar, so the unlock presentation can move the mark
// from card to card.
void HabitatListItemView::SetCurrentFlag(bool value) { SetShown(CurrentContainer, value); }

// The view button's interactable state doubles as the record that the habitat is complete. The
// download code reads it to decide whether the button may come back, so nothing else should switch
// it for another purpose.
void HabitatListItemView::SetIsComplete(bool value) {
  SetShown(CompletedContainer, value);
  if (viewButton) {
    viewButton->SetInteractable(value);
    viewButton->gameObject()->SetActive(value);
  }
  SetIsCurrent(!value);
}

void HabitatListItemView::SetVisible(bool value) { SetShown(Context, value); }

// Only starts the lock's opening. The card stays locked until the lock calls OnUnlockComplete, and
// the unlock presentation waits for that.
void HabitatListItemView::Unlock() {
  if (lockView) lockView->Unlock();
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::unlockHabitat, HabitatId);
}

void HabitatListItemView::OnLockOpened(LockView*) {
  // If the unlocked sprite has not arrived by now, the icon keeps the picture it has.
  if (HabitatIcon && UnlockedSprite) HabitatIcon->sprite = UnlockedSprite;
}

void HabitatListItemView::OnUnlockComplete(LockView*) {
  SetShown(lockView, false);
  SetIsLocked(false);
  // Published last, so that listeners find the card already unlocked.
  Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatUnlockedEvent{HabitatId});
}

// --- list

void HabitatListView::Awake() {
  // A fresh list has no unlock pending, so the first request for any habitat is accepted.
  pendingHabitatUnlock.reset();
  Ports::IContentDownloads& downloads = Ports::ContentDownloads();
  // Each event may be absent, hence the three checks. The tokens are kept because OnDestroy needs
  // them to remove exactly these handlers.
  if (auto* started = downloads.DownloadStarted())
    startedToken_ = started->Add(
        [this](System::Guid guid, const std::vector<std::string>& labels) { OnRemoteDownloadStarted(guid, labels); });
  if (auto* progress = downloads.DownloadProgress())
    progressToken_ = progress->Add([this](System::Guid guid, float p) { OnRemoteDownloadProgress(guid, p); });
  if (auto* complete = downloads.DownloadComplete())
    completeToken_ = complete->Add([this](System::Guid guid, bool ok) { OnRemoteDownloadComplete(guid, ok); });
  Rx::MessageBroker::Default()
      .Receive<HabitatProgress::HabitatUpgradedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatUpgradedEvent& e) {
        // An upgrade of a habitat that has no card in this list is ignored.
        if (HabitatListItemView* card = GetItem(e.HabitatId)) UpdateHabitatProgress(card, e.HabitatId);
      })
      .AddTo(*subscriptions_);
}

// The handlers capture this, and the downloads service can outlive the list. Leaving one
// registered would call into a destroyed object.
void HabitatListView::OnDestroy() {
  subscriptions_->Dispose();
  Ports::IContentDownloads& downloads = Ports::ContentDownloads();
  if (auto* started = downloads.DownloadStarted()) started->Remove(startedToken_);
  if (auto* progress = downloads.DownloadProgress()) progress->Remove(progressToken_);
  if (auto* complete = downloads.DownloadComplete()) complete->Remove(completeToken_);
}

void HabitatListView::Start() { StartRoutine(StartRoutineBody()); }

Engine::Routine HabitatListView::StartRoutineBody() {
  // -1 means that no position was asked for. A scroll request made before this point has already
  // stored its own position and wins over the current habitat.
  if (lastHabitatPositiion == -1)
    if (const HabitatProgress* progress = Progress()) lastHabitatPositiion = progress->GetCurrentHabitatIndex();
  co_await Engine::Wait::NextFrame();
  isInitialized = true;
  // The callbacks are moved out first, so one that calls back into the list cannot change the
  // vector being walked. The flag is already set, so such a call scrolls at once instead of being
  // queued.
  auto callbacks = std::move(callbackInitialized);
  callbackInitialized.clear();
  // Scrolls before the callbacks run, so they see the list in its final position. Of several early
  // requests the last position is used, but all their callbacks run.
  ScrollToCurrentHabitatView(lastHabitatPositiion, nullptr);
  for (auto& callback : callbacks)
    if (callback) callback();
}

// Creates a card for each habitat in progression order and wires its buttons, pictures and
// download state. Without player progress, a prefab or a container it creates none, yet still sets
// isLoaded, so a waiting unlock presentation can go on and end.
void HabitatListView::Initialize() {
  Ports::IContentDownloads& downloads = Ports::ContentDownloads();
  const bool hasContainer = downloads.HasContainer(kHabitatsContainer);
  if (AsyncHabitatLockedSprites) AsyncHabitatLockedSprites->PreloadAll();
  if (AsyncHabitatUnlockedSprites) AsyncHabitatUnlockedSprites->PreloadAll();
  HabitatProgress* progress = Progress();
  // The built-in habitats need no download: without a key container every habitat is on the device.
  if (progress != nullptr && !habitatItemPrefab.empty() && habitatListContainer) {
    const TuningData* store = TuningData::InstanceOrNull();
    const auto list = store ? store->HabitatList() : nullptr;
    for (const Habitat& habitat : progress->ProgressionOrder) {
      Engine::GameObject* object = Engine::Object::Instantiate(habitatItemPrefab, habitatListContainer.get());
      auto* card = object ? object->GetComponent<HabitatListItemView>() : nullptr;
      if (card == nullptr) continue;
      // Copies, because the listeners and load callbacks below keep the id long after this pass of
      // the loop.
      const std::string id = habitat.Id;
      const std::string nameKey = habitat.NameLocKey;
      // Written again whenever the card shows and at each change of language.
      if (card->titleText) MenuTexts::Bind(object, card->titleText.get(), nameKey, id);
      card->HabitatId = id;
      object->name = id;

      bool locked = !progress->GetHabitatIsUnlocked(id);
      // The current habitat may have no record yet, since nothing has been built in it. It is
      // shown unlocked all the same, provided the habitat list knows it as an episode habitat.
      if (locked && progress->CurrentHabitat == id && list && list->GetEpisodeHabitat(id) != nullptr) locked = false;
      // A habitat whose unlock is about to be presented starts out locked, whatever the progress
      // says. Otherwise there would be no lock left to open.
      if (pendingHabitatUnlock == id) locked = true;

      if (auto sprites = GetAssetContainer(locked); sprites && card->HabitatIcon) sprites->SetSpriteAsync(card->HabitatIcon.get(), id);
      // Loaded for locked cards too, so that the picture can be swapped when the lock opens. The
      // load may finish after the card is gone, so the callback checks its reference first.
      if (AsyncHabitatUnlockedSprites) {
        const Engine::Ref<HabitatListItemView> ref(card);
        AsyncHabitatUnlockedSprites->LoadAsync(
            id,
            [ref](bool ok, std::shared_ptr<const Engine::Sprite> sprite) {
              if (ok && ref && sprite) ref->UnlockedSprite = sprite;
            },
            Harrowind::Debugger::ErrorHandler::Response::None);
      }
      // The order matters: unlocking turns the current mark on, and the progress update then turns
      // it off again for a finished habitat. The other way round, completed cards would look
      // current.
      card->SetIsLocked(locked);
      if (!locked) UpdateHabitatProgress(card, id);

      // Tilts repeat in turn. With angles 1, 2, 3 and five habitats the cards get 1, 2, 3, 1, 2.
      // An empty list leaves the rotation of the prefab.
      if (!zRotationList.empty()) {
        object->transform()->SetLocalRotation(zRotationList[static_cast<size_t>(currentZRotation)]);
        currentZRotation = (currentZRotation + 1) % static_cast<int32_t>(zRotationList.size());
      }

      const std::vector<std::string> labels = downloads.LabelsOf(kHabitatsContainer, id);
      // A download may already be running when the list is built. Linking its id to the card now
      // lets later progress and completion events find it.
      const System::Guid active = downloads.ActiveDownload(labels);
      TrackDownloadProgress(id, active);

      if (card->viewButton)
        card->viewButton->onClick.AddListener([id] {
          Rx::MessageBroker::Default().Publish(HabitatListViewEvents::HabitatListShowCompletedHabitat{id});
        });
      // Shared by the download and retry buttons. Every press stores the id of the new download,
      // so the card stops following the failed one.
      const auto download = [this, id, labels] {
        TrackDownloadProgress(id, Ports::ContentDownloads().DownloadAssets(labels));
      };
      if (card->downloadRetryButton) card->downloadRetryButton->onClick.AddListener(download);
      if (card->downloadButton) card->downloadButton->onClick.AddListener(download);
      if (card->itemButton) card->itemButton->onClick.AddListener([this, id] { OnItemClicked(id); });

      // Asked only when nothing is being fetched for this card, because a positive answer would
      // show the download button in the middle of a download. The answer can come late, so the
      // card is checked again then.
      if (active == System::Guid::Empty) {
        const Engine::Ref<HabitatListItemView> ref(card);
        const auto answer = [this, ref](bool required) {
          if (ref) ShowDownload(ref.get(), required);
        };
        // With no key container the answer is no at once, and the card shows no download controls.
        if (hasContainer) downloads.CheckDownloadRequired(labels, answer);
        else answer(false);
      }
      // Each card goes in front of the earlier ones, so the first habitat ends up as the last
      // child. ScrollToCurrentHabitatView relies on this reversed order.
      object->transform()->SetAsFirstSibling();
      // If a habitat appears twice in the order, both cards stay in the container but only the
      // later one can be found by id. totalHabitats therefore counts different ids.
      habitatItems[id] = card;
    }
  }
  totalHabitats = static_cast<int32_t>(habitatItems.size());
  isLoaded = true;
  // Moved after the loop, so it lands in front of every card as child 0.
  if (comingSoonThumbnail) comingSoonThumbnail->transform()->SetAsFirstSibling();
}

// Applies the answer to whether the content must be fetched. If it must, the download button
// replaces the view button; if not, the download controls go and a finished card gets its view
// button.
void HabitatListView::ShowDownload(HabitatListItemView* card, bool required) {
  const bool retryShown = card->downloadRetryButton && card->downloadRetryButton->gameObject()->activeSelf();
  SetShown(card->downloadContainer, required);
  SetShown(card->downloadButton, required);
  // An unfinished card has nothing to view: its button shows with the completed mark only.
  SetShown(card->viewButton, !required && card->viewButton && card->viewButton->interactable());
  // A retry button belongs to a failed download: a card with nothing to fetch never shows one.
  SetShown(card->downloadRetryButton, retryShown && required);
}

void HabitatListView::Release() {
  if (AsyncHabitatLockedSprites) AsyncHabitatLockedSprites->ReleaseAssetAll();
  if (AsyncHabitatUnlockedSprites) AsyncHabitatUnlockedSprites->ReleaseAssetAll();
}

// Shows or hides card contents by whether the card is inside the UI camera's view. Without that
// camera the cards keep the state they have.
void HabitatListView::UpdateVisibleCards() {
  const auto* cameras = module::camera::CameraManager::Instance();
  const module::camera::CameraHandler* ui = cameras ? cameras->UICamera() : nullptr;
  if (ui == nullptr || !ui->Camera) return;
  for (auto& [id, card] : habitatItems) {
    if (!card) continue;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(card->transform()))
      card->SetVisible(module::extension::RectTransformExtensions::IsVisibleFrom(rect, ui->Camera.get()));
  }
}

HabitatListItemView* HabitatListView::GetItem(const std::string& key) const {
  const auto it = habitatItems.find(key);
  return it == habitatItems.end() ? nullptr : it->second.get();
}

std::shared_ptr<AssetSpriteContainer> HabitatListView::GetAssetContainer(bool locked) const {
  return locked ? AsyncHabitatLockedSprites : AsyncHabitatUnlockedSprites;
}

// The value is a fraction: at 0.75 the card stays current, and from 1.0 it switches to complete
// and gains its view button. Also run for the card being unlocked and after each upgrade.
void HabitatListView::UpdateHabitatProgress(HabitatListItemView* view, const std::string& habitatId) {
  const HabitatProgress* progress = Progress();
  if (view == nullptr || !view->progressBar || progress == nullptr) return;
  const float fraction = progress->GetHabitatProgressPercentage(habitatId);
  view->progressBar->SetPercentage(fraction);
  view->SetIsComplete(fraction >= 1.0f);
}

// A habitat follows one download at a time, and a newer id replaces the older. An empty id means
// that nothing was started and leaves the entry alone.
void HabitatListView::TrackDownloadProgress(const std::string& habitatId, const System::Guid& guid) {
  if (guid == System::Guid::Empty) return;
  progressViews[habitatId] = guid;
}

// Several habitats can follow the same download, so the result is a list. Habitats without a card
// are left out, and an unknown id gives an empty list.
std::vector<HabitatListItemView*> HabitatListView::Tracking(const System::Guid& guid) const {
  std::vector<HabitatListItemView*> cards;
  for (const auto& [id, tracked] : progressViews)
    if (tracked == guid)
      if (HabitatListItemView* card = GetItem(id)) cards.push_back(card);
  return cards;
}

void HabitatListView::OnRemoteDownloadStarted(const System::Guid& guid, const std::vector<std::string>& labels) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->HabitatList() : nullptr;
  // The download may have been started elsewhere than on a card, so habitats are matched by label:
  // each one whose labels are contained in those of the download starts to follow it.
  if (list)
    for (const Habitat& habitat : list->Habitats())
      if (RemoteContentDownloader::ListOneContainsListTwo(labels, LabelsOf(habitat.Id))) TrackDownloadProgress(habitat.Id, guid);
  // While the download runs the card shows progress only. Hiding both download buttons keeps the
  // player from starting it a second time.
  for (HabitatListItemView* card : Tracking(guid)) {
    SetShown(card->downloadContainer, true);
    SetShown(card->downloadProgress, true);
    SetShown(card->downloadRetryButton, false);
    SetShown(card->downloadButton, false);
    SetShown(card->viewButton, false);
  }
}

void HabitatListView::OnRemoteDownloadProgress(const System::Guid& guid, float progress) {
  for (HabitatListItemView* card : Tracking(guid))
    if (card->downloadProgress) card->downloadProgress->SetPercentage(progress);
}

void HabitatListView::OnRemoteDownloadComplete(const System::Guid& guid, bool success) {
  for (HabitatListItemView* card : Tracking(guid)) {
    if (success) {
      // Only a finished habitat gets its view button back; an unfinished one just loses the
      // download controls.
      SetShown(card->viewButton, card->viewButton && card->viewButton->interactable());
      SetShown(card->downloadContainer, false);
      continue;
    }
    // After a failure the container stays open, with the retry button in place of the progress
    // bar, so the player can try again from the same card.
    SetShown(card->downloadContainer, true);
    SetShown(card->downloadProgress, false);
    SetShown(card->downloadRetryButton, true);
    SetShown(card->downloadButton, false);
    SetShown(card->viewButton, false);
  }
}

// The pending id is kept after the presentation, so repeated calls for the same habitat do nothing
// until another is presented. If this is called before Initialize, the id also makes the new card
// start locked.
void HabitatListView::PresentUnlockHabitat(const std::string& habitatId, const std::string& lastActiveId) {
  if (pendingHabitatUnlock == habitatId) return;
  pendingHabitatUnlock = habitatId;
  StartRoutine(UnlockPresentation(habitatId, lastActiveId));
}

// The ids are taken by value because the routine pauses across frames; references to the caller's
// strings could be dangling by the time it resumes.
Engine::Routine HabitatListView::UnlockPresentation(std::string habitatId, std::string lastActiveId) {
  while (!isLoaded) co_await Engine::Wait::NextFrame();
  // No card can be pressed while the presentation runs. Each way out of the routine has to switch
  // the buttons on again.
  for (auto& [id, card] : habitatItems)
    if (card && card->itemButton) card->itemButton->SetInteractable(false);
  if (HabitatListItemView* last = GetItem(lastActiveId)) last->SetCurrentFlag(true);
  HabitatListItemView* card = GetItem(habitatId);
  if (card == nullptr) {
    // No card to unlock: the buttons must not stay dead.
    RecoveryButtons();
    co_return;
  }
  card->Unlock();
  // Updating an unfinished card turns its current mark on, so the mark is cleared straight
  // afterwards. It stays with the last active card for 2 seconds and then moves to the new one.
  UpdateHabitatProgress(card, habitatId);
  card->SetCurrentFlag(false);
  co_await Engine::Wait::Seconds(2.0f);
  const Engine::Ref<HabitatListItemView> fresh(card);
  for (auto& [id, other] : habitatItems)
    if (other) other->SetCurrentFlag(other.get() == fresh.get());
  while (fresh && fresh->IsLocked()) co_await Engine::Wait::NextFrame();
  // Reached only after the lock has finished or the card has gone, so the new card cannot be
  // pressed while it still counts as locked.
  for (auto& [id, other] : habitatItems)
    if (other && other->itemButton) other->itemButton->SetInteractable(true);
}

void HabitatListView::RecoveryButtons() {
  for (auto& [id, card] : habitatItems) {
    if (!card) continue;
    if (card->itemButton) card->itemButton->SetInteractable(true);
    card->SetCurrentFlag(card->progressBar && card->progressBar->Percentage() >= 1.0f);
  }
}

// The position counts habitats from the first one. Before the list is ready the request is stored;
// afterwards it scrolls and calls back at once. An out-of-range position then does nothing, and
// its callback is dropped.
void HabitatListView::ScrollToCurrentHabitatView(int32_t currentHabitatPosition, std::function<void()> callback) {
  if (!isInitialized) {
    // Kept for the end of initialisation, where it runs once.
    lastHabitatPositiion = currentHabitatPosition;
    if (callback) callbackInitialized.push_back(std::move(callback));
    return;
  }
  if (currentHabitatPosition < 0 || !habitatListContainer || currentHabitatPosition >= habitatListContainer->childCount()) return;
  lastHabitatPositiion = currentHabitatPosition;
  // Turns the position round to match the reversed children. With six children, position 0 is
  // child 5 and position 4 is child 1; position 5 is child 0, the coming soon thumbnail.
  Engine::Transform* child = habitatListContainer->GetChild(habitatListContainer->childCount() - 1 - currentHabitatPosition);
  ScrolItemToCenterView(dynamic_cast<Engine::RectTransform*>(child));
  if (callback) callback();
}

void HabitatListView::ScrolItemToCenterView(Engine::RectTransform* activedItem) {
  if (activedItem == nullptr || !scrollbar || !scrollbar->content) return;
  // Stops any movement left from a drag, which would otherwise carry the content away from the new
  // position.
  scrollbar->StopMovement();
  Engine::Vector2 position = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scrollbar.get(), activedItem);
  // Half the viewport's height is added to the snap position: with a viewport 800 high, y grows by
  // 400.
  if (scrollbar->viewport) position.y += scrollbar->viewport->rect().height / 2.0f;
  scrollbar->content->SetAnchoredPosition(position);
}

void HabitatListView::OnItemClicked(const std::string& habitatId) {
  // The sound plays for any card, including locked ones. The popup opens only for the current
  // habitat and while the main menu is open.
  Ports::Audio().PlayButtonSound();
  HabitatProgress* progress = Progress();
  if (progress == nullptr || !Ports::MainMenu().IsOpen() || progress->CurrentHabitat != habitatId) return;
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->HabitatList() : nullptr;
  const Habitat* habitat = list ? list->GetHabitat(habitatId) : nullptr;
  if (habitat == nullptr) return;
  // Without a record the first set is offered; past the last set nothing is.
  const HabitatProgress::Data empty;
  const HabitatProgress::Data* record = progress->GetHabitatProgress(habitatId);
  auto args = std::make_shared<ArgBundle>();
  args->PutString("title", Localized(habitat->NameLocKey));
  // The offer depends on what is built: for T with nothing built it holds a1 and a2, while a3
  // waits for a1.
  args->PutObject("actionItems", HabitatProgress::GetOfferedActions(*habitat, record ? *record : empty));
  args->PutObject("habitat", *habitat);
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup("Harrowind.TQV.EpisodeProgress", nullptr, args, false);
  Ports::MainMenu().HomeButtonClick();
}

// --- adapter

Engine::RectTransform* HabitatListAdapter::GetItem(const std::string& habitatId) {
  // No list, an unknown habitat and a card without a rect transform all give null, so callers must
  // check the result.
  HabitatListItemView* card = list_ ? list_->GetItem(habitatId) : nullptr;
  return card ? dynamic_cast<Engine::RectTransform*>(card->transform()) : nullptr;
}

// --- completed-habitat view

void HabitatViewPopup::OnShow() {
  Open();
  if (ContinueButton) {
    // Cleared first, so that showing the popup again does not leave two listeners on the button.
    ContinueButton->onClick.RemoveAllListeners();
    const Engine::Ref<HabitatViewPopup> self(this);
    ContinueButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
  }
  Rx::MessageBroker::Default().Publish(HabitatListViewEvents::HideHomeHud{});
}

void HabitatViewPopup::DestroyPanel() {
  // Called before the base class takes the panel down, so the listener runs while the popup still
  // exists.
  CallListener("OnClose");
  NoticePopup::DestroyPanel();
}

}  // namespace Harrowind::TQV
