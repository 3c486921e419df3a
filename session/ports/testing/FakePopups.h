#pragma once
// Test support: the popups port answered by the test. Each answer the test gives replaces the
// fake's own; the fake's own answers as no popup manager would (nothing opens), except that an
// open without its own answer goes to onShow, as the game's popup manager opens them all alike.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "session/hub/ArgBundle.h"
#include "session/ports/PopupsPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakePopups : public IPopups {
 public:
  std::function<void(const std::string& popupClass, const ArgBundle& args)> onShow;
  std::function<bool(const std::string& popupClass, const ArgBundle& args)> onTryShow;
  std::function<bool(const std::string& popupClass, const ArgBundle& args, bool allowDuplicates)> onTryShowWithDuplicates;
  std::function<void(const std::string& popupClass, const ArgBundle* args, std::function<void(Engine::GameObject*)>)>
      onOpen;
  // Set: a popup manager is placed, and this answers its top-most dialog.
  std::function<std::optional<TopPopup>()> onTopMostPopup;
  std::function<bool(const std::string& title, const std::string& message, const std::string& buttonText,
                     std::function<void()> onClose, std::shared_ptr<ArgBundle> arg)>
      onMessageBox;
  std::function<bool()> onBackButtonCallback;
  std::function<void(Engine::GameObject& hub)> onAddBackbuttonController;

  bool HasPopupManager() const override { return static_cast<bool>(onTopMostPopup); }
  std::optional<TopPopup> TopMostPopup() override { return onTopMostPopup ? onTopMostPopup() : std::nullopt; }
  void ShowPopup(const std::string& popupClass, const ArgBundle& args) override {
    if (onShow) onShow(popupClass, args);
  }
  // Without its own answer it opens through onShow and reports nothing opened.
  bool TryShowPopup(const std::string& popupClass, const ArgBundle& args) override {
    if (onTryShow) return onTryShow(popupClass, args);
    ShowPopup(popupClass, args);
    return false;
  }
  void OpenPopup(const std::string& popupClass, const ArgBundle* args,
                 std::function<void(Engine::GameObject*)> onShown) override {
    if (onOpen) onOpen(popupClass, args, std::move(onShown));
    else ShowPopup(popupClass, args != nullptr ? *args : ArgBundle());
  }
  bool TryShowPopupWithDuplicates(const std::string& popupClass, const ArgBundle& args, bool allowDuplicates) override {
    return onTryShowWithDuplicates && onTryShowWithDuplicates(popupClass, args, allowDuplicates);
  }
  bool ShowMessageBox(const std::string& title, const std::string& message, const std::string& buttonText,
                      std::function<void()> onClose, std::shared_ptr<ArgBundle> arg) override {
    return onMessageBox && onMessageBox(title, message, buttonText, std::move(onClose), std::move(arg));
  }
  bool IsShowingPopupOfType(const std::string&) override { return false; }
  void DismissTopMostPopup() override {}
  void UnhideAllOpenPopups() override {}
  bool TriggerBackButtonCallback() override { return onBackButtonCallback && onBackButtonCallback(); }
  void AddBackbuttonController(Engine::GameObject& hub) override {
    if (onAddBackbuttonController) onAddBackbuttonController(hub);
  }
};

using ScopedFakePopups = ScopedFake<FakePopups, IPopups>;

}  // namespace Ports::Testing
