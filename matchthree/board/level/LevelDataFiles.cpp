// Where levels are loaded from and saved to, and how those entry points fail.
#include <exception>
#include <memory>
#include <stdexcept>

#include "foundation/assets/AssetLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/TextAsset.h"
#include "matchthree/board/cells/BoardResources.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/system/AtomicFile.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// Only a view: the string must outlive every use of the span.
ByteSpan AsBytes(const std::string& text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

bool LogBadName() {
  Engine::Debug::LogError("Invalid Level Name");
  return false;
}

// A level file's name and category may name nothing outside the level folder.
bool IsLevelFileName(const std::string& name, const std::string& category) {
  // An empty name gets a warning of its own; a name or category that is not plain is logged as an
  // error.
  if (name.empty()) {
    Engine::Debug::LogWarning("Invalid Level Name: Empty");
    return false;
  }
  if (!BoardResources::IsPlainName(name) || !BoardResources::IsPlainName(category)) return LogBadName();
  return true;
}

// A resource path below the level folder: relative, no "..", no backslashes.
bool IsSafeResourceName(const std::string& name) {
  // The test for ".." is a plain text search, so a name such as "a..b" is refused too. Forward
  // slashes inside are allowed, as in "Episodes/12".
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  // Turns a write exception into a logged error and false, which is how the save methods report
  // failure.
  try {
    System::AtomicFile::Write(path, bytes);
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogError(error.what());
    return false;
  }
}
}  // namespace

bool LevelData::LoadLevelAsync(const std::string& name, const std::function<void(bool, LevelData&)>& callback) {
  const std::string path = "Levels/" + name;
  std::string bytes;
  bool loaded = false;
  // The name is tested first, so a refused one never reaches the resource reader. The return value
  // does not tell success here; the flag given to the callback does.
  if (IsSafeResourceName(name) && BoardResources::Read(path, bytes)) {
    Engine::Debug::Log("Async load succeeded : " + path);
    loaded = LoadLevelBytes(AsBytes(bytes), name);
  } else {
    Engine::Debug::LogError("LevelName: " + path + ": " + name + " could not be loaded");
  }
  if (callback) callback(loaded, *this);
  return true;
}

bool LevelData::LoadLevelAsync(const std::string& name, Engine::GameObject* owner,
                               std::function<void(bool, LevelData&)> callback, Debugger::ErrorHandler::Response policy) {
  const std::string path = "Levels/" + name;
  // The shared loader is preferred. Without one, the owner's own loader component is used, and
  // added if it has none.
  HW::Core::AssetLoader* loader = HW::Core::AssetLoader::instance().get();
  if (loader == nullptr && owner != nullptr) {
    loader = owner->GetComponent<HW::Core::AssetLoader>();
    if (loader == nullptr) loader = owner->AddComponent<HW::Core::AssetLoader>();
  }
  // The owner keeps this level alive: nothing is written or called once it is gone.
  const Engine::Ref<Engine::GameObject> alive(owner);
  // Shared by every failure path below. It captures by value because it can run after this method
  // has returned. The callback hears false before the error handler gets the retry, and a retry
  // passes the same callback on, so one request can report false first and true later.
  const auto fail = [this, name, path, owner, alive, callback, policy](std::exception_ptr error) {
    if (!alive) return;
    Engine::Debug::LogError("LevelName: " + path + ": " + name + " could not be loaded");
    if (callback) callback(false, *this);
    Debugger::ErrorHandler::VerifyError(
        error, path,
        [this, name, owner, alive, callback, policy] {
          // The owner is tested again because the retry may be run long after the failure.
          if (alive) LoadLevelAsync(name, owner, callback, policy);
        },
        policy);
  };
  // In this case the failure is reported before the method returns, not on a later frame.
  if (loader == nullptr || !IsSafeResourceName(name)) {
    fail(std::make_exception_ptr(std::runtime_error(name + " could not be loaded")));
    return true;
  }
  const Engine::Ref<HW::Core::AssetLoader> source(loader);
  // Shared by the three handlers below, which outlive this call. It lets the completion handler
  // tell a load that delivered or failed from one that ended with nothing.
  auto received = std::make_shared<bool>(false);
  loader->LoadAssetAsync<Engine::TextAsset>(path).Subscribe(
      [this, path, name, alive, source, callback, received, fail](
          const HW::Core::AssetLoader::HolderPtr<Engine::TextAsset>& holder) {
        *received = true;
        if (!alive || !holder || !holder->assetType) return;
        Engine::Debug::Log("Async load succeeded : " + path);
        // The span only views the asset's bytes, so parsing has to finish before the asset is
        // released.
        const bool loaded = LoadLevelBytes(AsBytes(holder->assetType->bytes()), name);
        // Goes through the reference because the loader may be gone by now. The release comes
        // before the result is tested, so an unreadable file gives its asset back too.
        if (HW::Core::AssetLoader* releaser = source.get()) releaser->ReleaseAsset(holder->assetType);
        // A file that is there but cannot be read fails like one that is not there.
        if (!loaded) {
          fail(std::make_exception_ptr(std::runtime_error(name + " is not a level file that can be read")));
          return;
        }
        if (callback) callback(true, *this);
      },
      [fail, received](std::exception_ptr error) {
        *received = true;
        fail(error);
      },
      [fail, received, name] {
        // A load that completed without its asset failed too.
        if (!*received) fail(std::make_exception_ptr(std::runtime_error(name + " could not be loaded")));
      });
  return true;
}

bool LevelData::LoadLevel(const std::string& name) {
  if (name.empty()) {
    Engine::Debug::LogWarning("Invalid Level Name: Empty");
    return false;
  }
  Engine::Debug::Log("[ LevelData ] LoadLevel :: (" + name + ")");
  std::string bytes;
  // The checks run left to right, so the resource is read only when both names are plain. With
  // category "Episodes" and name "12" the path is "Levels/Episodes/12".
  if (!BoardResources::IsPlainName(name) || !BoardResources::IsPlainName(category) ||
      !BoardResources::Read(GetLoadPathFileName(category, name), bytes)) {
    Engine::Debug::LogWarning("Invalid Level Name: Does not exist");
    return false;
  }
  return LoadLevelBytes(AsBytes(bytes), name);
}

bool LevelData::LoadLevelJSON(const std::string& name, Json* extra, const std::optional<std::string>& path) {
  std::string file;
  if (path) {
    // A given path is used as it stands; name and category then play no part.
    file = *path;
  } else {
    if (!IsLevelFileName(name, category)) return false;
    file = GetJsonSavePathFileName(category, name + ".json");
  }
  std::string text;
  if (!System::AtomicFile::Read(file, text)) {
    Engine::Debug::LogWarning("No such level : " + file);
    return false;
  }
  if (text.empty()) return false;
  try {
    // A throw from here can leave the level partly replaced although the method returns false. On
    // success the level may also have taken over the category named in the file, which decides the
    // folder of later saves.
    const Json obj = LoadJSON(text);
    // The key is tested first because obj is const, and [] on a const object must not be used for
    // a missing key. Without the key, the caller's value stays as it was.
    if (extra != nullptr && obj.contains(EXTRA)) *extra = obj[EXTRA];
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogError(error.what());
    return false;
  }
}

bool LevelData::SaveLevel(const std::string& name) const {
  if (!IsLevelFileName(name, category)) return false;
  ByteList bytes;
  // Serialising throws when the level exceeds the format's limits. It is done before the file is
  // written, so such a failure leaves an existing file alone.
  try {
    bytes = GetLevelBytes();
  } catch (const std::exception& error) {
    Engine::Debug::LogError(error.what());
    return false;
  }
  return WriteFile(GetBytePathFileName(category, name + ".bytes"),
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool LevelData::SaveLevelJSON(const std::string& name, const std::optional<std::string>& path,
                              const Json* extra) const {
  std::string file;
  if (path) {
    file = *path;
  } else {
    if (!BoardResources::IsPlainName(name) || !BoardResources::IsPlainName(category)) return LogBadName();
    file = GetJsonSavePathFileName(category, name + ".json");
  }
  Json obj = GetJSON();
  // Stored under a key of its own beside the level's sections. LoadJSON ignores it, and
  // LoadLevelJSON hands it back to the caller.
  if (extra != nullptr) obj[EXTRA] = *extra;
  return WriteFile(file, obj.dump(2) + "\n");
}

// The trailing slash is needed because file names are appended directly. The JSON files share this
// folder and differ only by extension: "7.bytes" and "7.json" in "Bonus" both end up under
// "/Levels/Bonus/".
std::string LevelData::GetByteSavePath(const std::string& levelCategory) {
  return dataPath() + "/Levels/" + levelCategory + "/";
}

std::string LevelData::GetBytePathFileName(const std::string& levelCategory, const std::string& fileName) {
  return GetByteSavePath(levelCategory) + fileName;
}

std::string LevelData::GetJsonSavePath(const std::string& levelCategory) {
  return dataPath() + "/Levels/" + levelCategory + "/";
}

std::string LevelData::GetJsonSavePathFileName(const std::string& levelCategory, const std::string& fileName) {
  return GetJsonSavePath(levelCategory) + fileName;
}

// A resource path for BoardResources::Read, so unlike the save paths it does not start with
// dataPath.
std::string LevelData::GetLoadPathFileName(const std::string& levelCategory, const std::string& fileName) {
  return "Levels/" + levelCategory + "/" + fileName;
}

}  // namespace Harrowind::TQV::MatchThree
