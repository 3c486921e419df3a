#include "events/screens/WidgetSeasonalEvent.h"

#include <memory>
#include <utility>

#include "events/engine/TQVBaseEvent.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "foundation/core/Timer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/rewardpanels/UIAnimationHelper.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV::UI {

void WidgetSeasonalEvent::RemapReferences(const Engine::CloneMap& map) {
  WidgetBase::RemapReferences(map);
  map.Remap(mainMenuTimer, buttonIcon);
}

bool WidgetSeasonalEvent::IsInsideHabitat() const { return HabitatManager::IsCurrentHabitat(habitat.GroupId); }

void WidgetSeasonalEvent::Start() {
  if (IsInsideHabitat()) {
    if (container) container->ExecuteInvoke("show exit");
    if (buttonIcon) {
      const std::shared_ptr<const Habitat> home = Ports::Habitats().ReturnHabitat();
      if (home && !home->spriteCharacterIcon.empty()) buttonIcon->sprite = Engine::SpriteCatalog::Find(home->spriteCharacterIcon);
    }
  }
  // Inside its own decoration habitat the widget is the way home: that habitat's message hides
  // the other widgets, not this one.
  Rx::MessageBroker::Default()
      .Receive<SeasonalDecorationEnter>()
      .Subscribe([this](const SeasonalDecorationEnter&) {
        if (!IsInsideHabitat()) ToggleFrame(false);
      })
      .AddTo(this);
  if (button) button->onClick.AddListener([this] { OnClick(); });
}

void WidgetSeasonalEvent::OnClick() {
  using EventSystem::TQVBaseEvent;
  TQVBaseEvent* event = seasonalEvents.find ? seasonalEvents.find(Id) : nullptr;
  if (event == nullptr) {
    Engine::Debug::LogError(System::Format("{0} event id null", TQVBaseEvent::TypeName(Id)));
    return;
  }
  if (IsInsideHabitat()) {
    if (seasonalEvents.exitEvent) seasonalEvents.exitEvent(event);
    return;
  }
  OpenEventPopup(infoPopup(), false);
}

void WidgetSeasonalEvent::StartTimer(int32_t time, bool isActive) {
  WidgetBase::StartTimer(time, isActive);
  if (mainMenuTimer && HabitatManager::IsCurrentHabitat(habitat.GroupId)) mainMenuTimer->StartTimer(time, isActive);
}

void WidgetSeasonalEvent::CloseEventView(std::function<void()> callback) {
  if (mainMenuTimer) mainMenuTimer->gameObject()->SetActive(false);
  if (!isActiveAndEnabled()) {
    if (callback) callback();
    return;
  }
  // A second close while the widget flies waits for the same landing.
  flyCallbacks_.push_back(std::move(callback));
  if (flyCallbacks_.size() > 1) return;
  if (container && container->GetNode("canvas override") != nullptr) container->ExecuteInvoke("canvas override");
  UILockHandler* lock = UIManager::SpawnUILockPanel(true);
  flyLock_ = lock != nullptr ? lock->gameObject() : nullptr;
  flyHolder_ = Engine::Templates::Has(IconCollectorHolder)
                   ? Engine::Object::Instantiate(std::string(IconCollectorHolder), flyLock_ ? flyLock_->transform() : nullptr)
                   : nullptr;
  const Engine::Ref<WidgetSeasonalEvent> self(this);
  // Not bound to the widget: a widget hidden before the end of the frame still lands and unlocks.
  Utilities::Timer::WaitEndOfFrame([self] {
    if (self) self->FlyOut();
  });
}

void WidgetSeasonalEvent::ReleaseFlyLock() {
  if (flyHolder_) Engine::Object::Destroy(flyHolder_.get());
  if (flyLock_) Engine::Object::Destroy(flyLock_.get());
  flyHolder_ = nullptr;
  flyLock_ = nullptr;
}

void WidgetSeasonalEvent::OnDestroy() {
  // Gone mid-flight (the menu unloaded): the input must not stay locked.
  ReleaseFlyLock();
  WidgetBase::OnDestroy();
}

void WidgetSeasonalEvent::FlyOut() {
  const Engine::Vector3 home = transform()->localPosition();
  const Engine::Ref<WidgetSeasonalEvent> self(this);
  auto release = [self] {
    if (self) self->ReleaseFlyLock();
  };
  // Hidden, it stands back in its place and fully drawn, so that a later pop-in shows it there.
  auto finish = [self, home](Engine::GameObject* flight) {
    if (flight != nullptr) Engine::Object::Destroy(flight);
    if (!self) return;
    self->ReleaseFlyLock();
    self->ToggleFrame(false);
    self->transform()->SetLocalPosition(home);
    if (auto* group = self->GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f;
    if (auto* lifted = self->GetComponent<Engine::Canvas>()) lifted->overrideSorting = false;
    const std::vector<std::function<void()>> callbacks = std::move(self->flyCallbacks_);
    self->flyCallbacks_.clear();
    for (const auto& callback : callbacks)
      if (callback) callback();
  };
  const ActionNodeContainer* collectors = flyHolder_ ? flyHolder_->GetComponent<ActionNodeContainer>() : nullptr;
  Engine::GameObject* anchor = UIAnimationHelper::FindAnchorDest(collectors, WidgetIconType);
  // The flight lives beside the widget's canvas, not under the lock panel that goes on arrival.
  const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
  Engine::GameObject* owner = canvas != nullptr ? canvas->rootCanvas()->gameObject() : nullptr;
  ActionNodeContainer* flight = UIAnimationHelper::MoveToAnchor(owner, anchor, WidgetIconType, gameObject(), release);
  ActionBehaviour::BaseNode* process = flight != nullptr ? flight->GetNode("process") : nullptr;
  if (process == nullptr || process->state() == ActionBehaviour::ActionState::Success) {
    // Without its flight (or one already over) the widget goes at once.
    finish(flight != nullptr ? flight->gameObject() : nullptr);
    return;
  }
  const Engine::Ref<Engine::GameObject> flightRef(flight->gameObject());
  auto done = std::make_shared<bool>(false);
  process->AddListener([flightRef, done, finish](ActionBehaviour::ActionState) {
    if (*done) return;
    *done = true;
    finish(flightRef.get());
  });
}

}  // namespace Harrowind::TQV::UI
