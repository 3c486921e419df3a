#pragma once
// An effect canvas above the screens on which one short presentation plays (the spell books or
// the mini-game key arriving after a level, a gift box flying to the daily-quest widget). It
// spawns the presentation by its label, calls "OnComplete" of its bundle and then its callers
// when the presentation's "result" node succeeds, and destroys itself.
//
//   FxCanvasHolder::Spawn()->ShowAnimation_SpellBookAcquire(args, [task] { task->Done(); });
#include <functional>
#include <memory>
#include <string>

#include "foundation/view/CanvasHandler.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Event.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV::UI {

class FxCanvasHolder : public Engine::Cloneable<FxCanvasHolder, Engine::MonoBehaviour> {
 public:
  static constexpr const char* TemplateName = "_FxCanvasHolder";
  static constexpr const char* SpellBookLabel = "Spellbook Presentation";
  static constexpr const char* MiniGameKeyLabel = "MiniGameKey Presentation";
  static constexpr const char* GiftBoxLabel = "giftbox-dailyqeust Presentation";
  // The most a presentation repeats its arrivals.
  static constexpr int32_t MaxRepeats = 10;

  std::shared_ptr<ArgBundle> argBundle;
  System::Event<> onClose;


  // A new holder from the UI manager's template at every call; none without the template.
  static FxCanvasHolder* Spawn();
  module::camera::CanvasHandler* canvasHandler() const {
    return GetComponent<module::camera::CanvasHandler>();
  }

  // The labelled template stretched over the holder; none without it.
  Engine::GameObject* Create(const std::string& spawnLabel, std::shared_ptr<ArgBundle> arg);
  ActionNodeContainer* ShowAnimation_SpellBookAcquire(std::shared_ptr<ArgBundle> arg, std::function<void()> callbackClose);
  ActionNodeContainer* ShowAnimation_MiniGameKeyAcquire(std::shared_ptr<ArgBundle> arg, std::function<void()> callbackClose);
  ActionNodeContainer* ShowAnimation_GiftBoxToDailyQuestWidget(std::shared_ptr<ArgBundle> arg,
                                                               std::function<void()> callbackClose);
  void Close();

  // The holder template and the presentations, and the menu's arrival presentations played on
  // them.
  static void RegisterTemplates();

 private:
  ActionNodeContainer* ShowArrival(const char* label, std::shared_ptr<ArgBundle> arg, std::function<void()> callbackClose,
                                   bool withNumber);
  void CloseOnResult(ActionNodeContainer* container);
};

}  // namespace Harrowind::TQV::UI
