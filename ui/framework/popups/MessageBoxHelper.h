#pragma once
// The entry through which every part of the game opens a message box. Each form fills the bundle
// (the caller's, or a new one) with the keys it needs, wires the buttons and returns the new box,
// or null when the popup manager could make none (then nothing shows and no callback runs).
// A caller's bundle must not already hold a key that the form fills.
#include <functional>
#include <memory>
#include <string>

#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIPopupManager.h"

class MessageBox;

namespace Harrowind::TQV {

class MessageBoxHelper {
 public:
  using PopupCanvas = UISystem::UIPopupManager::PopupCanvas;

  struct RequestParams {
    std::string title;
    std::string message;
    std::string buttonYes;
    std::string buttonNo;
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;
    ArgBundle::Callback onDestroy;
    std::shared_ptr<ArgBundle> arg;
    PopupCanvas popupCanvas = PopupCanvas::Error;
  };

  // One button that closes the box; `onDestroy` becomes its "OnClose" listener.
  static MessageBox* Show(const std::string& title, const std::string& message, const std::string& buttonText,
                          ArgBundle::Callback onDestroy, std::shared_ptr<ArgBundle> arg);
  // One button that closes the box and then runs `onOk`; `onClose` runs when the close button is used.
  static MessageBox* Show(const std::string& title, const std::string& message, const std::string& buttonText,
                          std::function<void()> onOk, std::function<void()> onClose, std::shared_ptr<ArgBundle> arg);
  // Yes and no buttons, each running its callback and then closing.
  static MessageBox* Show(const std::string& title, const std::string& message, const std::string& yesText,
                          const std::string& noText, std::function<void()> onYes, std::function<void()> onNo,
                          ArgBundle::Callback onDestroy, std::shared_ptr<ArgBundle> arg, PopupCanvas canvas);
  // No buttons but the close button.
  static MessageBox* Show(const std::string& title, const std::string& message, std::shared_ptr<ArgBundle> arg);
  static MessageBox* Show(const RequestParams& request);

  // The first open box whose bundle holds the text value under the key.
  static MessageBox* Find(const std::string& key, const std::string& value);

 private:
  static std::shared_ptr<ArgBundle> Fill(const std::string& title, const std::string& message,
                                         std::shared_ptr<ArgBundle> arg);
  static MessageBox* Create(PopupCanvas canvas);
};

}  // namespace Harrowind::TQV
