#pragma once
// Makes the asset containers loadable as data assets of the addressable-asset system: a catalogue
// entry whose type is one of these class names is read from its JSON file. Call once at start-up
// (again is harmless). Sprites are named by their sprite-catalogue name, clips by their clip
// name, aliases of a sprite table by the path of the alias's JSON file below data/.
namespace Harrowind::TQV {

class AssetDataTypes {
 public:
  static void Register();
};

}  // namespace Harrowind::TQV
