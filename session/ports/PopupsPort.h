#pragma once
// The popup manager as the rest of the game asks it: opening a popup by its class, the popup on
// top of the open-dialog stack and the back key's registered callbacks. The popup framework
// answers it; a run without one binds NullPopups, which opens nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "session/ports/Port.h"

class ArgBundle;
namespace Engine {
class GameObject;
}

namespace Ports {

// The popup on top of the open-dialog stack, as the back key sees it.
struct TopPopup {
  std::string className;
  int32_t BackButtonType = 0;  // None 0, CloseOk 1, CloseCancel 2, Custom 3
  std::function<void()> CloseAnimation;  // only the popups that close with an animation
  std::function<void()> CloseOnBackButton;
  std::function<void()> ClosePopupClicked;
};

class IPopups {
 public:
  static constexpr const char* kPortName = "Popups";
  virtual ~IPopups() = default;

  // False when no popup manager is placed: the back key then has nothing to close or open.
  virtual bool HasPopupManager() const = 0;
  // The top-most open dialog, if any.
  virtual std::optional<TopPopup> TopMostPopup() = 0;
  // Opens the popup unless one of its class is open already.
  virtual void ShowPopup(const std::string& popupClass, const ArgBundle& args) = 0;
  // The same, true only when the popup opened (none when it is open already or cannot be made).
  virtual bool TryShowPopup(const std::string& popupClass, const ArgBundle& args) = 0;
  // The same; `onShown` hears the popup's object before it shows (not for a refused popup).
  virtual void OpenPopup(const std::string& popupClass, const ArgBundle* args,
                         std::function<void(Engine::GameObject*)> onShown) = 0;
  // The same with the duplicates rule given: allowed, a second one of an open class may open (an
  // error popup only where the title constants let error popups stack).
  virtual bool TryShowPopupWithDuplicates(const std::string& popupClass, const ArgBundle& args,
                                          bool allowDuplicates) = 0;
  // A message box with one button; onClose runs when it closes. True when a box opened.
  virtual bool ShowMessageBox(const std::string& title, const std::string& message, const std::string& buttonText,
                              std::function<void()> onClose, std::shared_ptr<ArgBundle> arg) = 0;
  // The top-most open dialog is of this class (full name).
  virtual bool IsShowingPopupOfType(const std::string& popupClass) = 0;
  virtual void DismissTopMostPopup() = 0;
  // Shows the content of the popups hidden behind a cover again.
  virtual void UnhideAllOpenPopups() = 0;
  // True when a registered back-key callback ran.
  virtual bool TriggerBackButtonCallback() = 0;
  // Adds the back-button controller to the hub's object.
  virtual void AddBackbuttonController(Engine::GameObject& hub) = 0;
};

class NullPopups : public IPopups {
 public:
  bool HasPopupManager() const override { return false; }
  std::optional<TopPopup> TopMostPopup() override { return std::nullopt; }
  void ShowPopup(const std::string&, const ArgBundle&) override {}
  bool TryShowPopup(const std::string&, const ArgBundle&) override { return false; }
  void OpenPopup(const std::string&, const ArgBundle*, std::function<void(Engine::GameObject*)>) override {}
  bool TryShowPopupWithDuplicates(const std::string&, const ArgBundle&, bool) override { return false; }
  bool ShowMessageBox(const std::string&, const std::string&, const std::string&, std::function<void()>,
                      std::shared_ptr<ArgBundle>) override {
    return false;
  }
  bool IsShowingPopupOfType(const std::string&) override { return false; }
  void DismissTopMostPopup() override {}
  void UnhideAllOpenPopups() override {}
  bool TriggerBackButtonCallback() override { return false; }
  void AddBackbuttonController(Engine::GameObject&) override {}
};

inline IPopups& Popups() { return Port<IPopups>::Get(); }

}  // namespace Ports
