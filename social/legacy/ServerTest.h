#pragma once
// A scene component for trying the social client by hand; it does nothing by itself. Its table is
// the first 100 bytes of the session's random-data table.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

class SaveManager;
class ServerOptions;
class SocialManager;

class ServerTest : public Engine::Cloneable<ServerTest, Engine::MonoBehaviour> {
 public:
  std::shared_ptr<SaveManager> saveManager;
  std::shared_ptr<ServerOptions> serverOptions;
  std::shared_ptr<SocialManager> socialManager;
  bool friendsUpdated = false;
  std::vector<uint8_t> randomData;

  ServerTest();

 protected:
  void Start() override {}
  void Update() override {}
};
