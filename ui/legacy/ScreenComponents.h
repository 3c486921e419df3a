#pragma once
// The six screen components that stand between the screen facade and the legacy panels. The
// facade knows a screen by its bit and calls it by name; the component finds its panel through
// the UI manager, looks the name up in the panel's table of operations and runs it. The panels'
// button presses come back here as handlers that raise the flags the facade passes on.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "session/hub/AudioData.h"
#include "session/hub/IScaleformUI.h"
#include "ui/legacy/ScaleformOperations.h"

class ScaleformUI;

class IScaleformCallInvoker {
 public:
  virtual ~IScaleformCallInvoker() = default;
  virtual IScaleformUI::UIScreen UIType() const = 0;
  virtual void SetVisible(bool value) = 0;
  virtual bool IsVisible() const = 0;
  virtual bool CallScaleformMethod(const std::string& methodToInvoke) = 0;
  virtual bool CallScaleformMethod(const std::string& methodToInvoke, const ScaleformArgs* objs) = 0;
};

class ScreenComponent : public Engine::MonoBehaviour, public IScaleformCallInvoker {
 public:
  bool isVisible = false;
  bool isMovieReady = false;
  ScaleformUI* parent = nullptr;
  bool IsFocused = false;

  void SetVisible(bool value) override { isVisible = value; }
  bool IsVisible() const override { return isVisible; }
  bool AcceptInput() const { return IsFocused; }
  void SetAcceptInput(bool value) { IsFocused = value; }
  virtual bool isReady() const { return isMovieReady; }

  // Plays one of the sound table's clips (index 0), through the session hub.
  static void PlayClip(EAudioClips kind);

  bool CallScaleformMethod(const std::string& methodToInvoke) override;
  bool CallScaleformMethod(const std::string& methodToInvoke, const ScaleformArgs* objs) override;

 protected:
  void Awake() override { isMovieReady = true; }
  // The panel from the UI manager, or none.
  virtual IScaleformPanel* Panel() const = 0;
  // The name the not-found log shows: the formed one, except where a screen shows the received.
  virtual std::string NotFoundName(const std::string& received, const std::string& formed) const { (void)received; return formed; }
  virtual std::string MissingPanelMessage(const std::string& formed) const;
};

class GameHUD : public ScreenComponent {
 public:
  bool isWinComplete = false;
  bool isQuitRequested = false;
  int32_t boosterIndexClicked = -1;

  static GameHUD* Instance();
  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::GameHUD; }
  bool isReady() const override;

  void OnBoosterClicked(int32_t boosterIndex);
  void OnWinAnimationComplete(int32_t placeholder);
  void ObjectiveCompleteSound(int32_t) { PlayClip(EAudioClips::Audio_BloomTime1); }
  void PlayFlowerEarnedSound(int32_t) { PlayClip(EAudioClips::Audio_FlowerEarnedInGame); }

 protected:
  IScaleformPanel* Panel() const override;
  std::string NotFoundName(const std::string& received, const std::string&) const override { return received; }
};

class MapHUD : public ScreenComponent {
 public:
  bool isMessageCenterRequested = false;
  bool isLifeUIRequested = false;

  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::MapHUD; }
  bool isReady() const override;

  void SetLifeButtonClicked(int32_t placeholder);
  void MessageButtonClicked(int32_t param);
  void OnBoosterShopBtnClicked(int32_t placeholder);

 protected:
  IScaleformPanel* Panel() const override;
};

class LoadingUI : public ScreenComponent {
 public:
  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::Loading; }

 protected:
  IScaleformPanel* Panel() const override;
};

class Tutorial : public ScreenComponent {
 public:
  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::Tutorial; }

 protected:
  IScaleformPanel* Panel() const override;
};
