#pragma once
// The popup port answered by this framework: the back-button controller, the popup on top of the
// open-dialog stack and opening a popup by its address. Bound once at start-up.
#include "session/ports/PopupsPort.h"

namespace UISystem {

class PopupService : public Ports::IPopups {
 public:
  bool HasPopupManager() const override { return true; }
  std::optional<Ports::TopPopup> TopMostPopup() override;
  void ShowPopup(const std::string& popupClass, const ArgBundle& args) override;
  bool TryShowPopup(const std::string& popupClass, const ArgBundle& args) override;
  void OpenPopup(const std::string& popupClass, const ArgBundle* args,
                 std::function<void(Engine::GameObject*)> onShown) override;
  bool TryShowPopupWithDuplicates(const std::string& popupClass, const ArgBundle& args, bool allowDuplicates) override;
  bool ShowMessageBox(const std::string& title, const std::string& message, const std::string& buttonText,
                      std::function<void()> onClose, std::shared_ptr<ArgBundle> arg) override;
  bool IsShowingPopupOfType(const std::string& popupClass) override;
  void DismissTopMostPopup() override;
  void UnhideAllOpenPopups() override;
  bool TriggerBackButtonCallback() override;
  void AddBackbuttonController(Engine::GameObject& hub) override;
};

}  // namespace UISystem
