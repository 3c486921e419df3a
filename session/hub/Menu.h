#pragma once
// The main-menu scene object of the older screen layer: on its first activation it brings up the
// quick-navigation screen with every screen's input off and puts the facade in its menu state.
// The game's own menu ("WorldMap") does not use it; a scene built on the older screens does.
#include <memory>

#include "platform/engine/Component.h"

class GameData;
class IScaleformUI;

class Menu : public Engine::MonoBehaviour {
 public:
  GameData* pGameData = nullptr;
  bool loggedIn = false;

  IScaleformUI* sfUI() const;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Menu>(*this); }

 protected:
  void Start() override;
};
