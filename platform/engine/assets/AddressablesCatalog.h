#pragma once
// The keys and labels of the addressable-asset system, from the catalogue file
// data/Addressables/catalog.json (read on first use, and again after a runtime reset):
//   { "entries": [
//       { "key": "Popup_Settings", "type": "Template", "source": "Popup_Settings", "labels": ["Popups"] },
//       { "key": "Icon_CO", "type": "Sprite", "source": "CO" },
//       { "key": "Sfx_Win", "type": "AudioClip", "source": "Sfx/Win" },
//       { "key": "Story_1", "type": "TextAsset", "source": "TextFiles/Story_1.txt" },
//       { "key": "Sprites_Main", "type": "AssetSpriteContainer", "source": "Addressables/Containers/Sprites_Main.json" } ] }
// "type" is Template (an object template by name), Sprite (a sprite-catalogue name), AudioClip
// (a clip name), TextAsset (a file below data/) or a registered data-asset class (its JSON file
// below data/). "downloadSize" (bytes, default 0) marks content that is not yet on the device;
// "loadFrames" (default 1) is how many frames a load of it takes; "bundle" names the file of remote
// content below the content address (Addressables::SetContentAddress), fetched on its download;
// "crc" (the bundle's CRC-32, default 0: not checked) tells a whole bundle from a torn one. Keys
// and labels are compared ordinally and case-sensitively.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct AddressableEntry {
  std::string key;
  std::string type;
  std::string source;
  std::vector<std::string> labels;
  int64_t downloadSize = 0;
  int32_t loadFrames = 1;
  std::string bundle;
  uint32_t crc = 0;
};

// Where one asset is read from: its source, the loader of its type, and what must be there first
// (the remote bundle it comes in, when it has one).
struct ResourceLocation {
  std::string InternalId;
  std::string ProviderId;
  std::vector<ResourceLocation> Dependencies;
};

class AddressablesCatalog {
 public:
  static const AddressableEntry* Find(const std::string& key);
  // The entry of that key; else every entry with that label, in catalogue order; else none.
  static std::vector<const AddressableEntry*> Resolve(const std::string& keyOrLabel);
  static std::vector<std::string> Keys();
  // The locations of what Resolve finds, in its order; none for an unknown key.
  static std::vector<ResourceLocation> Locations(const std::string& keyOrLabel);
  // Adds an entry, or replaces the one of the same key (content made in code, and tests).
  static void Add(AddressableEntry entry);
  // A bundle name that stays below the content address: a relative path of letters, digits, '.',
  // '_', '-' and '/', without ".." or an empty step.
  static bool IsPlainBundleName(const std::string& bundle);
  // Reads a catalogue's text (a remote catalogue) into the catalogue; false (and logged) when it
  // cannot be read, and then nothing of it is added. An entry whose bundle name is not plain is
  // left out with one warning line, and the others are read.
  static bool LoadText(const std::string& text, const std::string& origin);
  // Reads a catalogue file into the catalogue; false (and logged) when it cannot be read.
  static bool LoadFile(const std::string& path);
  // Why the data folder's catalogue could not be read ("" when it was); it is read first if not yet.
  static std::string BuiltInError();
  // Forgets every entry; the data folder's catalogue is read again on next use.
  static void Clear();
};

}  // namespace Engine
