#pragma once
// The older world-map overlay: a life button, a message button whose badge counts unread
// messages, a new-stuff button and a highlight backdrop. The facade drives it by name through the
// map HUD component; its presses go back to that component.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "ui/legacy/ScaleformOperations.h"

class MapHUDSF : public Harrowind::Utilities::SingletonMono<MapHUDSF>, public ScaleformPanel {
 public:
  // Set on the template.
  Engine::Text* heartNumText = nullptr;
  Engine::Text* starText = nullptr;
  Engine::Text* heartText = nullptr;
  Engine::Text* coinsTxt = nullptr;
  Engine::Button* coinsBtn = nullptr;
  Engine::Button* lifeBtn = nullptr;
  Engine::Button* starBtn = nullptr;
  Engine::Image* heartIcon = nullptr;
  std::vector<std::shared_ptr<const Engine::Sprite>> heartIcons;
  Engine::Button* messageBtn = nullptr;
  Engine::Text* messageNumTxt = nullptr;  // its parent object is the badge
  Engine::Button* newStuffBtn = nullptr;
  Engine::Image* fadeBG = nullptr;

  void SetNumMessages(int32_t param1);
  void HideBottomPanel(bool) {}
  void HideDressButton(bool param1);
  void ShowNewStuffButton(bool param1);
  void SetupMapHUD(bool hideDressBtn, bool hideWhatsNewBtn, int32_t numMessages, int32_t timeToNextLife, bool fullLives,
                   int32_t numLives, int32_t starterPackTimeLeft, int32_t numCoins, int32_t numStars);
  void HighlightDressButton(bool param1);
  std::shared_ptr<const Engine::Sprite> GetheartIcon(const std::string& name) const;
  void LifeButtonClicked();
  void MessageButtonClicked();
  void OnNewStuffBtnClicked() {}

  std::string PanelClassName() const override { return "MapHUDSF"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
