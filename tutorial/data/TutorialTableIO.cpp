/*
 * Decodes the element forms of the tutorial tables and brings in a table's bytes, either at once
 * from the built-in resources or later through an asynchronous fetch. The fetch ends in a callback
 * that checks the owner, then the failure, then parses, and only then releases the handle and
 * reports.
 */
#include "tutorial/data/TutorialTableIO.h"

#include <bit>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/system/Exceptions.h"
#include "session/hub/ResourceManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TutorialList.h"

namespace Harrowind::TQV::TutorialTableIO {

// The bits are reinterpreted, not converted: 0x3FC00000 becomes 1.5, not 1069547520.
float ReadFloat(ByteTableReader& reader) { return std::bit_cast<float>(reader.ReadInt32()); }

std::vector<std::string> ReadTextList(ByteTableReader& reader) {
  const int16_t count = reader.ReadInt16();
  // The count is signed, so the bytes FF FF read as -1; the cast to size_t in the reserve below
  // would turn that into a huge number.
  if (count < 0) throw System::ArgumentOutOfRangeException("negative list length in a tutorial table");
  std::vector<std::string> list;
  list.reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) list.push_back(reader.ReadText());
  return list;
}

std::vector<float> ReadFloatList(ByteTableReader& reader) {
  const int16_t count = reader.ReadInt16();
  if (count < 0) throw System::ArgumentOutOfRangeException("negative list length in a tutorial table");
  std::vector<float> list;
  list.reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) list.push_back(ReadFloat(reader));
  return list;
}

void LogUnreadable(const std::string& kind, const std::string& fileName, const std::string& why) {
  Engine::Debug::LogError("[ " + kind + " ] " + fileName + " cannot be read: " + why);
}

bool IsListed(const std::string& fileName) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store != nullptr ? store->Get<TutorialList>() : nullptr;
  // Without a tuning store, or without a list in it, each file counts as unlisted.
  return list && list->IsContains(fileName);
}

bool ReadBuiltIn(const std::string& fileName, std::string& bytes) {
  // The built-in tables stand in "Data/", where their addresses point too.
  std::unique_ptr<std::istream> stream = ResourceManager::LoadBinaryStream(fileName);
  if (!stream) stream = ResourceManager::LoadBinaryStream("Data/" + fileName);
  if (!stream) return false;
  bytes.assign(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
  return true;
}

void FetchRemote(const std::string& fileName, const std::string& label, Engine::GameObject* owner,
                 std::function<bool(const std::string& bytes)> parse, std::function<void()> retry,
                 std::function<void(bool)> onDone) {
  const Engine::Ref<Engine::GameObject> alive(owner);
  // A null owner leaves `alive` empty from the start, so this flag tells a fetch that never had an
  // owner from one whose owner has gone.
  const bool owned = owner != nullptr;
  auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>("Data/" + fileName);
  handle.OnCompleted([alive, owned, label, parse = std::move(parse), retry = std::move(retry),
                      onDone = std::move(onDone)](Engine::AsyncOperationHandle<Engine::TextAsset> done) {
    if (owned && !alive) {
      Engine::Addressables::Release(done);
      return;
    }
    std::exception_ptr failure = done.OperationException();
    const auto asset = done.Result();
    // A fetch may end without an exception and still bring no asset; one is made here so that
    // VerifyError sees a failure in that case too.
    if (!failure && (done.Status() != Engine::AsyncOperationStatus::Succeeded || !asset))
      failure = std::make_exception_ptr(std::runtime_error("the tutorial table " + label + " did not arrive"));
    const bool fetched = Debugger::ErrorHandler::VerifyError(failure, label, retry,
                                                             Debugger::ErrorHandler::Response::NeverSkip);
    // Parsing comes before the release, while the handle still holds the asset.
    const bool parsed = fetched && parse(asset->bytes());
    Engine::Addressables::Release(done);
    // A failed fetch stays silent here, since the retry starts the load again. `onDone(false)`
    // therefore means that the bytes arrived but were not a table.
    if (fetched && onDone) onDone(parsed);
  });
}

}  // namespace Harrowind::TQV::TutorialTableIO
