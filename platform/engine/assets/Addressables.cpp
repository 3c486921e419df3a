/*
 * Loads assets by key or label, counts who holds them, and fetches remote bundles into an on-disk
 * cache. A request makes an operation state whose work runs later through MainThread::Post; the
 * work takes holds with Acquire and leaves in the state's release function the code that gives
 * them back. Loads and instances share one cache entry per catalogue key, which goes when its last
 * hold does. Remote entries pass through FetchBundles first, and the set of fetched keys tells
 * later calls what needs no download. All of it shares one unlocked Store.
 */
#include "platform/engine/assets/Addressables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "platform/engine/Application.h"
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

// One loaded asset. Each Acquire adds one to refs and one holder, and Unhold takes them away
// again; at zero the whole entry is erased.
struct Cached {
  AssetObject object;
  int32_t refs = 0;
  // The loads that hold it; kept alive here, as the engine keeps a load until it is released.
  std::vector<StatePtr> holders;
};

// The cache and the fetched set go by catalogue key, instances by the object's instance ID.
// Instances are weak so that this map keeps no operation alive; the holders in the cache do that.
struct Store {
  std::map<std::string, Cached> cache;
  std::map<int32_t, std::weak_ptr<OperationState>> instances;
  std::set<std::string> fetched;
  std::string contentAddress;
  Addressables::Fetch fetch;
};

Store& S() {
  // Never destroyed: the process's end frees the cache at once.
  static Store& store = *new Store;
  // Hooked once, at the first use of the store. The reset assigns an empty Store, so the content
  // address and the fetch function go along with the cache and have to be set again.
  static const bool resetHooked = [] {
    Runtime::AddResetHandler([] { S() = Store(); });
    return true;
  }();
  (void)resetHooked;
  return store;
}

// The file name without folders or last extension, used as the asset's name: "data/waves.json"
// gives "waves".
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Where a fetched bundle is kept: its name in hex, so that no catalogue text chooses a path.
std::filesystem::path CachePath(const std::string& bundle) {
  static const char* const digits = "0123456789abcdef";
  std::string name;
  // Two digits per byte, so "a.b" becomes "612e62" and different bundle names never share a file.
  // The byte is read as unsigned because a negative char would index outside the digits.
  for (const unsigned char c : bundle) {
    name += digits[c >> 4];
    name += digits[c & 15];
  }
  return std::filesystem::path(Application::persistentDataPath()) / "ContentCache" / name;
}

// A bundle with a known CRC must match it; one without can only be taken as it is.
bool Whole(const AddressableEntry& entry, const std::string& body) {
  // Zero stands for no known CRC, so such a bundle passes whatever its content.
  if (entry.crc == 0) return true;
  const auto crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return static_cast<uint32_t>(crc) == entry.crc;
}

// Read as binary so that the bytes, and with them the CRC, are the same on every platform. An
// empty file gives an empty string; only one that can't be opened gives none.
std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The kept bundle of a remote entry; none when it is not there or torn, and then it no longer
// counts as on the device, so that its next download fetches it again.
std::optional<std::string> ReadCached(const AddressableEntry& entry) {
  auto text = ReadFileText(CachePath(entry.bundle));
  if (text && !Whole(entry, *text)) {
    Debug::LogWarning("Addressables: the kept bundle '" + entry.bundle + "' is torn; it is fetched again");
    text.reset();
  }
  // Covers both a file that is gone and one that failed its check: the fetched mark must go, or
  // IsOnDevice would keep answering true and nothing would download the bundle again.
  if (!text) S().fetched.erase(entry.key);
  return text;
}

// Answers from the fetched set when it can. Otherwise a remote entry's kept file is read in full
// and checked, and a good one is remembered. Local content has no kept file, so it counts as on
// the device only once a download has marked it.
bool IsOnDevice(const AddressableEntry& entry) {
  if (S().fetched.contains(entry.key)) return true;
  if (entry.bundle.empty()) return false;
  // With an error code the check doesn't throw; a path that can't be examined counts as not there.
  std::error_code error;
  if (!std::filesystem::exists(CachePath(entry.bundle), error)) return false;
  // Checked once a run: from then on it is known to be here.
  if (!ReadCached(entry)) return false;
  S().fetched.insert(entry.key);
  return true;
}

// The C++ type behind a catalogue type name. The four built-in names are tried first, then the
// registered data assets; Acquire refuses an entry whose type gives no kind.
std::optional<std::type_index> KindOfEntry(const AddressableEntry& entry) {
  if (entry.type == "Template") return std::type_index(typeid(Template));
  if (entry.type == "Sprite") return std::type_index(typeid(Sprite));
  if (entry.type == "AudioClip") return std::type_index(typeid(AudioClip));
  if (entry.type == "TextAsset") return std::type_index(typeid(TextAsset));
  return DataAssets::KindOf(entry.type);
}

// Makes the asset itself, without touching the cache or any count. Templates, sprites and audio
// clips are copied into an object of their own, and that object's address is what ReleaseAddress
// later looks for. Anything that can't be found or parsed is thrown, which fails the operation
// that asked.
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
  // From here on the asset is made from text: a local entry reads its source file, a remote one
  // its kept bundle. The source still gives the asset its name in both cases.
  auto text = entry.bundle.empty() ? Resources::ReadFile(entry.source) : ReadCached(entry);
  if (!text) throw missing(entry.bundle.empty() ? "file" : "downloaded bundle");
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
  // The type checks come before the cache is touched, so a refused request leaves no entry and no
  // count behind.
  const auto entryKind = KindOfEntry(entry);
  if (!entryKind) {
    throw System::InvalidOperationException("the asset type '" + entry.type + "' of key '" + entry.key +
                                            "' is unknown");
  }
  // Asking for AssetObject itself means any kind will do; any other kind must match the entry's
  // exactly.
  if (kind != std::type_index(typeid(AssetObject)) && kind != *entryKind) {
    throw System::InvalidOperationException("the asset of key '" + entry.key + "' is a " + entry.type +
                                            ", not of the kind asked for");
  }
  auto it = S().cache.find(entry.key);
  // Provide runs before the entry is added, so when it throws nothing is cached and the next load
  // tries again. The count starts at 0 because the hold is added just below, for new and existing
  // entries alike.
  if (it == S().cache.end()) it = S().cache.emplace(entry.key, Cached{Provide(entry), 0, {}}).first;
  ++it->second.refs;
  it->second.holders.push_back(holder);
  return it->second.object;
}

// Gives back one hold. An operation may hold a key more than once, so a single matching holder is
// removed, the newest first. A key that is no longer cached, as after a reset, is ignored.
void Unhold(const std::string& key, const OperationState* holder) {
  auto it = S().cache.find(key);
  if (it == S().cache.end()) return;
  auto& holders = it->second.holders;
  for (auto h = holders.rbegin(); h != holders.rend(); ++h) {
    if (h->get() == holder) {
      // A reverse iterator's base points one past its element; stepping on first makes the base
      // point at the holder itself, which is what erase needs.
      holders.erase(std::next(h).base());
      break;
    }
  }
  if (--it->second.refs <= 0) S().cache.erase(it);
}

// Captures a bare pointer, as the returned function is stored in the state itself: a shared
// pointer there would make the state own itself and never be freed. The pointer is only compared,
// never followed.
std::function<void()> Unholder(std::vector<std::string> keys, const StatePtr& state) {
  const OperationState* raw = state.get();
  return [keys = std::move(keys), raw] {
    for (const auto& k : keys) Unhold(k, raw);
  };
}

// A scheduled operation between its steps. The work runs at the step where elapsed reaches frames.
struct Pending {
  StatePtr state;
  int32_t frames = 1;
  int32_t elapsed = 0;
  bool autoRelease = false;
  std::function<void(const StatePtr&)> work;
};

// Runs one step and posts itself again until the frames are used up. With 4 frames, the first
// three steps report 0.25, 0.5 and 0.75 and the fourth does the work. Whatever the work throws is
// caught here and becomes the operation's failed status.
void Tick(std::shared_ptr<Pending> p) {
  MainThread::Post([p] {
    const StatePtr& s = p->state;
    if (!s->valid) return;  // released before it ended: it holds nothing and tells no one
    if (++p->elapsed < p->frames) {
      s->percent = static_cast<float>(p->elapsed) / static_cast<float>(p->frames);
      s->downloadedBytes = static_cast<int64_t>(static_cast<double>(s->totalBytes) * s->percent);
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
    // Checked again because a completion callback may already have released the operation.
    if (p->autoRelease && s->valid) s->Release();
  });
}

// The work never runs inside this call: even one frame goes through a post. Callers can therefore
// still fill in the returned state, as DownloadDependenciesAsync does with its total size.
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

// A key or label that matches nothing is an error here, so callers never see an empty list.
std::vector<const AddressableEntry*> ResolveOrThrow(const AssetKey& key) {
  auto entries = key.IsAbsent() ? std::vector<const AddressableEntry*>{} : AddressablesCatalog::Resolve(key.ToString());
  if (entries.empty()) throw InvalidKeyException("No location found for key '" + key.ToString() + "'");
  return entries;
}

// The slowest entry decides: a label over entries of 2 and 5 load frames takes 5. An unknown key
// takes 1, so its failure still arrives through the operation.
int32_t FramesOf(const AssetKey& key) {
  int32_t frames = 1;
  if (key.IsAbsent()) return frames;
  for (const auto* e : AddressablesCatalog::Resolve(key.ToString())) frames = std::max(frames, e->loadFrames);
  return frames;
}

AsyncOperationHandle<> StartDownload(const std::vector<std::string>& keysOrLabels, std::string debugName,
                                     bool autoRelease);

}  // namespace

// Loads a single entry by key. Content that is local or already kept goes straight to a scheduled
// load; other remote content is downloaded first and loaded when that completes.
StatePtr Addressables::StartLoad(const AssetKey& key, std::type_index kind) {
  const AssetKey k = key;
  const auto load = [k, kind](const StatePtr& s) {
    // The key is looked up again when the load runs, so no pointer into the catalogue is kept from
    // one frame to the next.
    const AddressableEntry* entry = k.IsAbsent() ? nullptr : AddressablesCatalog::Find(k.ToString());
    if (entry == nullptr) throw InvalidKeyException("No location found for key '" + k.ToString() + "'");
    s->result = Acquire(*entry, kind, s);
    s->release = Unholder({entry->key}, s);
  };
  const AddressableEntry* entry = k.IsAbsent() ? nullptr : AddressablesCatalog::Find(k.ToString());
  // An unknown key is scheduled too, so that it fails through the handle instead of throwing at
  // the caller.
  if (entry == nullptr || entry->bundle.empty() || IsOnDevice(*entry)) return Schedule(key.ToString(), FramesOf(key), load);

  // Remote content not on the device (never fetched, or torn) is fetched first.
  auto state = std::make_shared<OperationState>();
  state->debugName = key.ToString();
  // The download is an operation of its own that releases itself when it ends; the caller's state
  // lives on and is finished from its completion callback.
  const AsyncOperationHandle<> download = StartDownload({k.ToString()}, k.ToString(), true);
  download.state()->AddCompleted([state, load](const StatePtr& done) {
    // The caller may have released the load during the download. The bundle stays kept, but no
    // hold is taken.
    if (!state->valid) return;
    if (done->status != AsyncOperationStatus::Succeeded) {
      state->Finish(AsyncOperationStatus::Failed, done->exception);
      return;
    }
    try {
      load(state);
      state->Finish(AsyncOperationStatus::Succeeded);
    } catch (...) {
      if (auto give = std::exchange(state->release, nullptr)) give();
      state->result = AssetObject();
      const auto error = std::current_exception();
      Debug::LogError("Addressables: " + state->debugName + " failed: " + ExceptionMessage(error));
      state->Finish(AsyncOperationStatus::Failed, error);
    }
  });
  return state;
}

// Loads every entry under the key that has the wanted kind and lets collect turn the assets into
// one result. Entries of another or an unknown kind are passed over; it fails only when none is
// left.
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
      // Renewed after each Acquire so that it names exactly the holds taken so far: if the third
      // asset throws, the failure path gives back the first two.
      s->release = Unholder(held, s);
    }
    s->result = collect(assets);
  });
}

// Loads the template and makes an object from it. One operation owns both the object and the hold
// on the template, so releasing it destroys the one and gives back the other.
AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const AssetKey& key, Transform* parent,
                                                                bool /*instantiateInWorldSpace*/, bool /*trackHandle*/) {
  const AssetKey k = key;
  const Ref<Transform> parentRef(parent);
  // Tells a parent that was destroyed while waiting, which is an error, from no parent having been
  // given, which makes a root object.
  const bool hadParent = parent != nullptr;
  auto state = Schedule(key.ToString(), FramesOf(key), [k, parentRef, hadParent](const StatePtr& s) {
    const AddressableEntry* entry = k.IsAbsent() ? nullptr : AddressablesCatalog::Find(k.ToString());
    if (entry == nullptr) throw InvalidKeyException("No location found for key '" + k.ToString() + "'");
    const auto templ = Acquire(*entry, typeid(Template), s).As<Template>();
    // Set before the object exists, so that a failure in the steps below still gives the template
    // back.
    s->release = Unholder({entry->key}, s);
    if (hadParent && parentRef.get() == nullptr) {
      throw System::InvalidOperationException("the parent of the instance of '" + k.ToString() + "' is gone");
    }
    GameObject* go = Object::Instantiate(*templ, parentRef.get());
    if (go == nullptr) throw System::InvalidOperationException("the template '" + templ->name + "' made no object");
    const int32_t id = go->GetInstanceID();
    S().instances[id] = s;
    s->instance = go;
    // Replaces the plain unholder and includes its work, so the template is still given back once.
    // The object is held by Ref because it may have been destroyed by other code before the
    // release.
    s->release = [give = Unholder({entry->key}, s), goRef = Ref<GameObject>(go), id] {
      S().instances.erase(id);
      if (GameObject* live = goRef.get()) Object::Destroy(live);
      give();
    };
  });
  return AsyncOperationHandle<GameObject>(std::move(state));
}

// Returns true only for a living object made by InstantiateAsync whose operation is still held;
// others are left alone.
bool Addressables::ReleaseInstance(GameObject* instance) {
  if (instance == nullptr) return false;
  const auto it = S().instances.find(instance->GetInstanceID());
  if (it == S().instances.end()) return false;
  const auto state = it->second.lock();
  // The operation has ended its life but its ID is still listed: the stale entry is dropped here.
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

namespace {

// The entries of several keys or labels, each once, in the order first named.
std::vector<const AddressableEntry*> ResolveAll(const std::vector<std::string>& keysOrLabels) {
  // Compared by pointer, so an entry reached both by its key and by a label is fetched and counted
  // once. One unknown key fails the whole list.
  std::vector<const AddressableEntry*> all;
  for (const std::string& k : keysOrLabels) {
    for (const auto* e : ResolveOrThrow(AssetKey(k))) {
      if (std::find(all.begin(), all.end(), e) == all.end()) all.push_back(e);
    }
  }
  return all;
}

// Local content that no download has marked yet counts with its catalogue size. For sizes 300 and
// 200 with the first on the device, the answer is 200.
int64_t BytesToFetch(const std::vector<const AddressableEntry*>& entries) {
  int64_t bytes = 0;
  for (const auto* e : entries) {
    if (!IsOnDevice(*e)) bytes += e->downloadSize;
  }
  return bytes;
}

// Fetches the remote bundles of the entries one after another into the cache, then ends the
// operation; local content is only marked as on the device.
void FetchBundles(StatePtr s, std::vector<AddressableEntry> entries, size_t next, bool autoRelease) {
  // The single way out for success and failure. A released operation is neither finished nor
  // logged.
  const auto finish = [s, autoRelease](AsyncOperationStatus status, std::exception_ptr error) {
    if (!s->valid) return;
    if (status == AsyncOperationStatus::Failed) {
      Debug::LogError("Addressables: " + s->debugName + " failed: " + ExceptionMessage(error));
    }
    s->Finish(status, error);
    if (autoRelease && s->valid) s->Release();
  };
  // Passes over everything that needs no transfer. Local content not yet marked was part of
  // totalBytes, so its size is added here; entries already on the device were not.
  while (next < entries.size() && (entries[next].bundle.empty() || IsOnDevice(entries[next]))) {
    if (!IsOnDevice(entries[next])) s->downloadedBytes += entries[next].downloadSize;
    S().fetched.insert(entries[next].key);
    ++next;
  }
  if (next >= entries.size()) {
    s->downloadedBytes = s->totalBytes;
    finish(AsyncOperationStatus::Succeeded, nullptr);
    return;
  }
  const AddressableEntry& entry = entries[next];
  // The bundle name becomes part of the requested address, so it must be a plain name as well as
  // there being somewhere to fetch from.
  if (S().contentAddress.empty() || !S().fetch || !AddressablesCatalog::IsPlainBundleName(entry.bundle)) {
    finish(AsyncOperationStatus::Failed, std::make_exception_ptr(System::InvalidOperationException(
                                             "the bundle '" + entry.bundle + "' of key '" + entry.key +
                                             "' has no content address to come from")));
    return;
  }
  S().fetch(S().contentAddress + "/" + entry.bundle,
            [s, entries = std::move(entries), next, autoRelease, finish](std::optional<std::string> body,
                                                                         const std::string& error) mutable {
              // Released during the transfer: the body is dropped and the rest of the list is not
              // fetched.
              if (!s->valid) return;
              const AddressableEntry& done = entries[next];
              if (!body) {
                finish(AsyncOperationStatus::Failed, std::make_exception_ptr(System::InvalidOperationException(
                                                         "the bundle '" + done.bundle + "' could not be fetched: " + error)));
                return;
              }
              // Checked before anything is written, so a damaged body never reaches the cache
              // folder.
              if (!Whole(done, *body)) {
                finish(AsyncOperationStatus::Failed, std::make_exception_ptr(System::InvalidOperationException(
                                                         "the bundle '" + done.bundle + "' arrived torn")));
                return;
              }
              const std::filesystem::path path = CachePath(done.bundle);
              std::error_code ignored;
              std::filesystem::create_directories(path.parent_path(), ignored);
              // A half-written bundle must never read as on the device: write aside, then rename.
              const std::filesystem::path partial = path.string() + ".part";
              {
                // Truncating overwrites what an interrupted write left behind. The block closes
                // the file before it is renamed.
                std::ofstream out(partial, std::ios::binary | std::ios::trunc);
                out << *body;
                // Flushed so that a full disk shows up in the stream's state now, before the file
                // gets its final name.
                out.flush();
                if (!out) {
                  finish(AsyncOperationStatus::Failed, std::make_exception_ptr(System::InvalidOperationException(
                                                           "the bundle '" + done.bundle + "' could not be stored")));
                  return;
                }
              }
              std::filesystem::rename(partial, path, ignored);
              S().fetched.insert(done.key);
              s->downloadedBytes += done.downloadSize;
              // With 1000 bytes in total and two bundles of 250 done, this is 0.5. A total of zero
              // would divide by zero, so it reports 0.
              s->percent = s->totalBytes > 0 ? static_cast<float>(static_cast<double>(s->downloadedBytes) /
                                                                  static_cast<double>(s->totalBytes))
                                             : 0.0f;
              // The next entry starts only from the previous one's callback, so one bundle is in
              // transfer at a time.
              FetchBundles(s, std::move(entries), next + 1, autoRelease);
            });
}

AsyncOperationHandle<> StartDownload(const std::vector<std::string>& keysOrLabels, std::string debugName,
                                     bool autoRelease) {
  auto state = std::make_shared<OperationState>();
  state->debugName = std::move(debugName);
  // The entries are copied because the fetches run over many frames, during which the catalogue
  // may be loaded anew.
  std::vector<AddressableEntry> entries;
  std::exception_ptr error;
  try {
    for (const auto* e : ResolveAll(keysOrLabels)) entries.push_back(*e);
    state->totalBytes = BytesToFetch(ResolveAll(keysOrLabels));
  } catch (...) {
    // Kept and delivered by the posted step, so a bad key gives the caller a failed handle and not
    // an exception.
    error = std::current_exception();
  }
  // Like every operation, it ends on a later frame.
  MainThread::Post([state, entries = std::move(entries), error, autoRelease]() mutable {
    if (!state->valid) return;
    if (error) {
      Debug::LogError("Addressables: " + state->debugName + " failed: " + ExceptionMessage(error));
      state->Finish(AsyncOperationStatus::Failed, error);
      if (autoRelease && state->valid) state->Release();
      return;
    }
    FetchBundles(state, std::move(entries), 0, autoRelease);
  });
  return AsyncOperationHandle<>(std::move(state));
}

// The keys as one name for the log: "ui" and "sfx" give "ui,sfx".
std::string JoinedName(const std::vector<std::string>& keys) {
  std::string name;
  for (const auto& k : keys) name += (name.empty() ? "" : ",") + k;
  return name;
}

}  // namespace

AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(const AssetKey& keyOrLabel) {
  return GetDownloadSizeAsync(std::vector<std::string>{keyOrLabel.IsAbsent() ? std::string() : keyOrLabel.ToString()});
}

AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(const std::vector<std::string>& keysOrLabels) {
  return AsyncOperationHandle<int64_t>(Schedule(JoinedName(keysOrLabels), 1, [keysOrLabels](const StatePtr& s) {
    // Sizes are worked out when the operation runs, so bundles that arrived since the call are no
    // longer counted.
    s->number = BytesToFetch(ResolveAll(keysOrLabels));
  }));
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const AssetKey& keyOrLabel, bool autoReleaseHandle) {
  const AssetKey k = keyOrLabel;
  // Local content takes its load frames; remote bundles take their fetches.
  bool remote = false;
  if (!k.IsAbsent()) {
    // One remote entry is enough to send the whole key through StartDownload, which handles the
    // local entries beside it.
    for (const auto* e : AddressablesCatalog::Resolve(k.ToString())) remote = remote || !e->bundle.empty();
  }
  if (remote) return StartDownload({k.ToString()}, k.ToString(), autoReleaseHandle);
  auto state = Schedule(
      k.ToString(), FramesOf(k),
      [k](const StatePtr& s) {
        for (const auto* e : ResolveOrThrow(k)) S().fetched.insert(e->key);
        s->downloadedBytes = s->totalBytes;
      },
      autoReleaseHandle);
  // The size only serves progress, so a failure to work it out is swallowed; a bad key is reported
  // by the scheduled work.
  try {
    if (!k.IsAbsent()) state->totalBytes = BytesToFetch(AddressablesCatalog::Resolve(k.ToString()));
  } catch (...) {
  }
  return AsyncOperationHandle<>(std::move(state));
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const std::vector<std::string>& keysOrLabels,
                                                               bool autoReleaseHandle) {
  return StartDownload(keysOrLabels, JoinedName(keysOrLabels), autoReleaseHandle);
}

// Trailing slashes are cut because the fetches add their own: "content//" is kept as "content".
void Addressables::SetRemoteContent(std::string contentAddress, Fetch fetch) {
  while (!contentAddress.empty() && contentAddress.back() == '/') contentAddress.pop_back();
  S().contentAddress = std::move(contentAddress);
  S().fetch = std::move(fetch);
}

const std::string& Addressables::ContentAddress() { return S().contentAddress; }

// Loads the remote catalogue. With no content address or fetch function there is nothing to load,
// and the operation succeeds with the present catalogue.
AsyncOperationHandle<> Addressables::LoadContentCatalogAsync() {
  auto state = std::make_shared<OperationState>();
  state->debugName = "catalog.json";
  MainThread::Post([state] {
    if (!state->valid) return;
    if (S().contentAddress.empty() || !S().fetch) {
      state->Finish(AsyncOperationStatus::Succeeded);
      return;
    }
    S().fetch(S().contentAddress + "/catalog.json", [state](std::optional<std::string> body, const std::string& error) {
      // A catalogue that arrives after the handle was released is not loaded.
      if (!state->valid) return;
      if (body && AddressablesCatalog::LoadText(*body, S().contentAddress + "/catalog.json")) {
        state->Finish(AsyncOperationStatus::Succeeded);
        return;
      }
      const std::string why = body ? "it is not a catalogue" : error;
      Debug::LogError("Addressables: the remote catalogue failed: " + why);
      state->Finish(AsyncOperationStatus::Failed,
                    std::make_exception_ptr(System::InvalidOperationException("the remote catalogue failed: " + why)));
    });
  });
  return AsyncOperationHandle<>(std::move(state));
}

void Addressables::Release(const AsyncOperationHandle<>& handle) {
  if (!handle.IsValid()) {
    Debug::LogError("Addressables: Release was given an invalid operation handle");
    return;
  }
  handle.state()->Release();
}

void Addressables::Release(const AssetObject& asset) { ReleaseAddress(asset.address()); }

// Releases one load, not all of them: the newest valid one whose result is this very object.
// Instances hold their template without having it as result, so they are passed over and keep
// their hold.
void Addressables::ReleaseAddress(const void* address) {
  if (address != nullptr) {
    for (auto& [key, cached] : S().cache) {
      if (cached.object.address() != address) continue;
      for (auto h = cached.holders.rbegin(); h != cached.holders.rend(); ++h) {
        // A copy, because Release removes this holder from the list and may erase the cache entry.
        // The iterators are dead after that, hence the immediate return.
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

// The number of holds on a catalogue key, instances included; 0 when it is not loaded. Labels are
// not resolved here.
int32_t Addressables::ReferenceCount(const std::string& key) {
  const auto it = S().cache.find(key);
  return it == S().cache.end() ? 0 : it->second.refs;
}

}  // namespace Engine
