#pragma once
// Test support: a player-data test whose account keeps its requests for the test to answer, with
// the given tables in the tuning store and the hub started.
#include <memory>

#include "session/hub/GameData.h"
#include "session/hub/testing/QueuedAccountService.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "tuning/titledata/TuningData.h"
#include "session/account/testing/OfflineTestAccount.h"

class QueuedHubTest : public PlayerDataTest {
 protected:
  explicit QueuedHubTest(const Harrowind::TQV::TitleDataMap& tables) {
    UseOfflineTestAccount<QueuedAccountService>(queued);
    Harrowind::TQV::TuningData::Instance().Load(tables, false);
    hub = StartHub();
  }

  QueuedAccountService* queued = nullptr;
  GameData* hub = nullptr;
};
