#pragma once
// The main-menu scene object of the older screen layer: on its first activation it brings up the
// quick-navigation screen with every screen's input off and puts the facade in its menu state.
// The game's own menu ("WorldMap") does not use it; a scene built on the older screens does.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

class GameData;
class IScaleformUI;

class Menu : public Engine::Cloneable<Menu, Engine::MonoBehaviour> {
 public:
  GameData* pGameData = nullptr;
  bool loggedIn = false;

  IScaleformUI* sfUI() const;

 protected:
  void Start() override;
};
