#pragma once
// A labelled container of assets of any kind.
#include <memory>
#include <vector>

#include "foundation/assets/AssetContainerChunk.h"

namespace Harrowind::TQV {

class AssetReferenceContainer : public ChunkListContainer<Engine::AssetReference, Engine::AssetObject> {};

}  // namespace Harrowind::TQV
