#include "platform/engine/assets/Addressables.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/assets/DataAssets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/Exceptions.h"

namespace Engine {

namespace {

using Detail::OperationState;
using StatePtr = std::shared_ptr<OperationState>;

struct Cached {
  AssetObject object;
  int32_t refs = 0;
  // The loads that hold it; kept alive here, as the engine keeps a load until it is released.
  std::vector<StatePtr> holders;
};

struct Store {
  std::map<std::string, Cached> cache;
  std::map<int32_t, std::weak_ptr<OperationState>> instances;
  std::set<std::string> fetched;
};

Store& S() {
  static Store store;
  static const bool resetHooked = [] {
    Runtime::AddResetHandler([] { S() = Store(); });
    return true;
  }();
  (void)resetHooked;
  return store;
}

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::optional<std::type_index> KindOfEntry(const AddressableEntry& entry) {
  if (entry.type == "Template") return std::type_index(typeid(Template));
  if (entry.type == "Sprite") return std::type_index(typeid(Sprite));
  if (entry.type == "AudioClip") return std::type_index(typeid(AudioClip));
  if (entry.type == "TextAsset") return std::type_index(typeid(TextAsset));
  return DataAssets::KindOf(entry.type);
}

AssetObject Provide(const AddressableEntry& entry) {
  const auto missing = [&](const std::string& what) {
    return System::InvalidOperationException("the " + what + " '" + entry.source + "' of key '" + entry.key +
                                             "' is missing");
  };
  if (entry.type == "Template") {
    const Template* t = Templates::Get(entry.source);
    if (t == nullptr) throw missing("template");
    return AssetObject(std::make_shared<Template>(*t), t->name);
  }
  if (entry.type == "Sprite") {
    if (!SpriteCatalog::Contains(entry.source)) throw missing("sprite");
    return AssetObject(std::make_shared<Sprite>(*SpriteCatalog::Find(entry.source)), entry.source);
  }
  if (entry.type == "AudioClip") {
    const auto clip = AudioClip::Load(entry.source);
    if (clip == nullptr) throw missing("audio clip");
    return AssetObject(std::make_shared<AudioClip>(*clip), clip->name());
  }
  auto text = Resources::ReadFile(entry.source);
  if (!text) throw missing("file");
  if (entry.type == "TextAsset") {
    return AssetObject(std::make_shared<TextAsset>(StemOf(entry.source), std::move(*text)), StemOf(entry.source));
  }
  System::Json json;
  try {
    json = System::Json::parse(*text);
  } catch (const std::exception& e) {
    throw System::FormatException("the data asset '" + entry.source + "' is not valid JSON: " + e.what());
  }
  return DataAssets::Create(entry.type, json, StemOf(entry.source));
}

// One hold on the asset of an entry, for the operation `holder`.
AssetObject Acquire(const AddressableEntry& entry, std::type_index kind, const StatePtr& holder) {
  const auto entryKind = KindOfEntry(entry);
  if (!entryKind) {
    throw System::InvalidOperationException("the asset type '" + entry.type + "' of key '" + entry.key +
                                            "' is unknown");
  }
  if (kind != std::type_index(typeid(AssetObject)) && kind != *entryKind) {
    throw System::InvalidOperationException("the asset of key '" + entry.key + "' is a " + entry.type +
                                            ", not of the kind asked for");
  }
  auto it = S().cache.find(entry.key);
  if (it == S().cache.end()) it = S().cache.emplace(entry.key, Cached{Provide(entry), 0, {}}).first;
  ++it->second.refs;
  it->second.holders.push_back(holder);
  return it->second.object;
}

void Unhold(const std::string& key, const OperationState* holder) {
  auto it = S().cache.find(key);
  if (it == S().cache.end()) return;
  auto& holders = it->second.holders;
  for (auto h = holders.rbegin(); h != holders.rend(); ++h) {
    if (h->get() == holder) {
      holders.erase(std::next(h).base());
      break;
    }
  }
  if (--it->second.refs <= 0) S().cache.erase(it);
}

std::function<void()> Unholder(std::vector<std::string> keys, const StatePtr& state) {
  const OperationState* raw = state.get();
  return [keys = std::move(keys), raw] {
    for (const auto& k : keys) Unhold(k, raw);
  };
}

struct Pending {
  StatePtr state;
  int32_t frames = 1;
  int32_t elapsed = 0;
  bool autoRelease = false;
  std::function<void(const StatePtr&)> work;
};

void Tick(std::shared_ptr<Pending> p) {
  MainThread::Post([p] {
    const StatePtr& s = p->state;
    if (!s->valid) return;  // released before it ended: it holds nothing and tells no one
    if (++p->elapsed < p->frames) {
      s->percent = static_cast<float>(p->elapsed) / static_cast<float>(p->frames);
      Tick(p);
      return;
    }
    try {
      p->work(s);
      s->Finish(AsyncOperationStatus::Succeeded);
    } catch (...) {
      // A failed operation holds nothing.
      if (auto give = std::exchange(s->release, nullptr)) give();
      s->result = AssetObject();
      const auto error = std::current_exception();
      Debug::LogError("Addressables: " + s->debugName + " failed: " + ExceptionMessage(error));
      s->Finish(AsyncOperationStatus::Failed, error);
    }
    if (p->autoRelease && s->valid) s->Release();
  });
}

StatePtr Schedule(std::string debugName, int32_t frames, std::function<void(const StatePtr&)> work,
                  bool autoRelease = false) {
  auto state = std::make_shared<OperationState>();
  state->debugName = std::move(debugName);
  auto pending = std::make_shared<Pending>();
  pending->state = state;
  pending->frames = std::max(1, frames);
  pending->autoRelease = autoRelease;
  pending->work = std::move(work);
  Tick(std::move(pending));
  return state;
}

std::vector<const AddressableEntry*> ResolveOrThrow(const AssetKey& key) {
  auto entries = key.IsAbsent() ? std::vector<const AddressableEntry*>{} : AddressablesCatalog::Resolve(key.ToString());
  if (entries.empty()) throw InvalidKeyException("No location found for key '" + key.ToString() + "'");
  return entries;
}

int32_t FramesOf(const AssetKey& key) {
  int32_t frames = 1;
  if (key.IsAbsent()) return frames;
  for (const auto* e : AddressablesCatalog::Resolve(key.ToString())) frames = std::max(frames, e->loadFrames);
  return frames;
}

}  // namespace

StatePtr Addressables::StartLoad(const AssetKey& key, std::type_index kind) {
  const AssetKey k = key;
  return Schedule(key.ToString(), FramesOf(key), [k, kind](const StatePtr& s) {
    const AddressableEntry* entry = k.IsAbsent() ? nullptr : AddressablesCatalog::Find(k.ToString());
    if (entry == nullptr) throw InvalidKeyException("No location found for key '" + k.ToString() + "'");
    s->result = Acquire(*entry, kind, s);
    s->release = Unholder({entry->key}, s);
  });
}

StatePtr Addressables::StartLoadAll(const AssetKey& keyOrLabel, std::type_index kind,
                                    std::function<AssetObject(const std::vector<AssetObject>&)> collect) {
  const AssetKey k = keyOrLabel;
  return Schedule(keyOrLabel.ToString(), FramesOf(keyOrLabel), [k, kind, collect](const StatePtr& s) {
    std::vector<const AddressableEntry*> matching;
    for (const auto* e : ResolveOrThrow(k)) {
      if (const auto entryKind = KindOfEntry(*e); entryKind && *entryKind == kind) matching.push_back(e);
    }
    if (matching.empty()) throw InvalidKeyException("No location of the kind asked for under '" + k.ToString() + "'");
    std::vector<std::string> held;
    std::vector<AssetObject> assets;
    s->release = Unholder({}, s);
    for (const auto* e : matching) {
      assets.push_back(Acquire(*e, kind, s));
      held.push_back(e->key);
      s->release = Unholder(held, s);
    }
    s->result = collect(assets);
  });
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const AssetKey& key, Transform* parent,
                                                                bool /*instantiateInWorldSpace*/, bool /*trackHandle*/) {
  const AssetKey k = key;
  const Ref<Transform> parentRef(parent);
  const bool hadParent = parent != nullptr;
  auto state = Schedule(key.ToString(), FramesOf(key), [k, parentRef, hadParent](const StatePtr& s) {
    const AddressableEntry* entry = k.IsAbsent() ? nullptr : AddressablesCatalog::Find(k.ToString());
    if (entry == nullptr) throw InvalidKeyException("No location found for key '" + k.ToString() + "'");
    const auto templ = Acquire(*entry, typeid(Template), s).As<Template>();
    s->release = Unholder({entry->key}, s);
    if (hadParent && parentRef.get() == nullptr) {
      throw System::InvalidOperationException("the parent of the instance of '" + k.ToString() + "' is gone");
    }
    GameObject* go = Object::Instantiate(*templ, parentRef.get());
    if (go == nullptr) throw System::InvalidOperationException("the template '" + templ->name + "' made no object");
    const int32_t id = go->GetInstanceID();
    S().instances[id] = s;
    s->instance = go;
    s->release = [give = Unholder({entry->key}, s), goRef = Ref<GameObject>(go), id] {
      S().instances.erase(id);
      if (GameObject* live = goRef.get()) Object::Destroy(live);
      give();
    };
  });
  return AsyncOperationHandle<GameObject>(std::move(state));
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  if (instance == nullptr) return false;
  const auto it = S().instances.find(instance->GetInstanceID());
  if (it == S().instances.end()) return false;
  const auto state = it->second.lock();
  if (!state || !state->valid) {
    S().instances.erase(it);
    return false;
  }
  state->Release();
  return true;
}

bool Addressables::ReleaseInstance(const AsyncOperationHandle<>& handle) {
  if (!handle.IsValid() || handle.state()->instance.get() == nullptr) return false;
  handle.state()->Release();
  return true;
}

AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(const AssetKey& keyOrLabel) {
  const AssetKey k = keyOrLabel;
  return AsyncOperationHandle<int64_t>(Schedule(k.ToString(), 1, [k](const StatePtr& s) {
    int64_t bytes = 0;
    for (const auto* e : ResolveOrThrow(k)) {
      if (!S().fetched.contains(e->key)) bytes += e->downloadSize;
    }
    s->number = bytes;
  }));
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const AssetKey& keyOrLabel, bool autoReleaseHandle) {
  const AssetKey k = keyOrLabel;
  return AsyncOperationHandle<>(Schedule(
      k.ToString(), FramesOf(k),
      [k](const StatePtr&) {
        for (const auto* e : ResolveOrThrow(k)) S().fetched.insert(e->key);
      },
      autoReleaseHandle));
}

void Addressables::Release(const AsyncOperationHandle<>& handle) {
  if (!handle.IsValid()) {
    Debug::LogError("Addressables: Release was given an invalid operation handle");
    return;
  }
  handle.state()->Release();
}

void Addressables::Release(const AssetObject& asset) { ReleaseAddress(asset.address()); }

void Addressables::ReleaseAddress(const void* address) {
  if (address != nullptr) {
    for (auto& [key, cached] : S().cache) {
      if (cached.object.address() != address) continue;
      for (auto h = cached.holders.rbegin(); h != cached.holders.rend(); ++h) {
        const StatePtr live = *h;
        if (live->valid && live->result.address() == address) {
          live->Release();
          return;
        }
      }
    }
  }
  Debug::LogWarning("Addressables: Release was given an asset that no load holds");
}

int32_t Addressables::ReferenceCount(const std::string& key) {
  const auto it = S().cache.find(key);
  return it == S().cache.end() ? 0 : it->second.refs;
}

}  // namespace Engine
