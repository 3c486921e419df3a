#pragma once
// The backend loader's answer to level play: leaving the first level for the map fetches the remote
// tables and catalogues again, and the map's load waits until the loader says it is done.
#include "session/ports/ContentReloadPort.h"

class ContentReloadService final : public Ports::IContentReload {
 public:
  // Waits frame by frame until the loader has both again; a failed fetch keeps the tables held.
  bool ReloadTuningAndCatalog(std::function<void(bool success)> done) override;
};
