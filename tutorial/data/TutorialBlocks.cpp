/*
 * Keeps the forced tiles of one tutorial in static state and turns them into board pieces. Bytes
 * come from the remote fetch or from the built-in resources, and both ways pass through the load
 * overload that takes a reader. Only when that succeeds does Loaded store the name for reload and
 * call the handlers. Edits and deletions change the loaded records in place, so Pieces converts
 * whatever they hold when it is called.
 */
#include "tutorial/data/TutorialBlocks.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "tutorial/data/TutorialTableIO.h"

namespace Harrowind::TQV {

TutorialBlocks::Data* TutorialBlocks::editData(int32_t index) {
  return TutorialTableIO::RecordAt(records_, count_, index);
}

void TutorialBlocks::deleteData(int32_t index) {
  TutorialTableIO::EraseAt(records_, count_, index);
}

// True means only that the fetch was handed on; the outcome goes to the callback. On false the
// callback is not called, so the caller must deal with that case itself. A retry runs this whole
// method again, list check included.
bool TutorialBlocks::loadAsync(const std::string& name, Engine::GameObject* owner, std::function<void(bool)> callback) {
  const std::string fileName = BuildFileName(name);
  if (!TutorialTableIO::IsListed(fileName)) return false;
  const Engine::Ref<Engine::GameObject> alive(owner);
  TutorialTableIO::FetchRemote(
      fileName, name, owner,
      [fileName, name](const std::string& bytes) {
        Engine::Debug::Log(System::Format("[ TutorialData ] Async Tutorial Block '{0}': success", fileName));
        ByteTableReader reader(bytes);
        if (!load(reader, fileName)) return false;
        Loaded(name);
        return true;
      },
      [name, alive, callback] { loadAsync(name, alive.get(), callback); },
      [callback](bool parsed) {
        if (callback) callback(parsed);
      });
  return true;
}

bool TutorialBlocks::load(const std::string& name) {
  const std::string fileName = BuildFileName(name) + ".bytes";
  std::string bytes;
  if (!TutorialTableIO::ReadBuiltIn(fileName, bytes)) return false;
  ByteTableReader reader(std::move(bytes));
  if (!load(reader, fileName)) return false;
  Loaded(name);
  return true;
}

void TutorialBlocks::reload() {
  if (fileLoaded_.empty()) return;
  // A copy, because load takes its name by reference and Loaded assigns fileLoaded_, which a
  // handler may also clear through unload.
  const std::string name = fileLoaded_;
  load(name);
}

std::vector<TutorialBlocks::Data> TutorialBlocks::Parse(ByteTableReader& reader) {
  const int16_t count = reader.ReadInt16();
  // A count of -1 cast to size_t would ask reserve for an impossible size. A count of 0 is valid
  // and gives an empty table.
  if (count < 0) throw System::ArgumentOutOfRangeException("negative record count");
  std::vector<Data> records;
  records.reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) {
    Data d;
    d.blockType = reader.ReadByte();
    d.number = reader.ReadInt16();
    d.colorType = reader.ReadByte();
    records.push_back(d);
  }
  return records;
}

bool TutorialBlocks::load(ByteTableReader& reader, const std::string& fileName) {
  return TutorialTableIO::LoadTable(reader, "TutorialBlocks", fileName, records_, count_, &Parse);
}

void TutorialBlocks::unload() {
  records_.clear();
  count_ = 0;
  fileLoaded_.clear();
}


void TutorialBlocks::Loaded(const std::string& name) {
  fileLoaded_ = name;
  // Iterates over a copy, so a handler may add or remove handlers during the calls. The name is
  // already stored by then.
  const auto handlers = handlers_;
  for (const LoadHandler& handler : handlers)
    if (handler) handler("TutorialBlocks", name);
}

bool TutorialBlocks::ToPiece(const Data& record, MatchThree::PuzzlePiece& piece) {
  // The codes are the table's own: the board's enumerations are matched by member name.
  ::EBlockType block{};
  ::EColorType color{};
  const std::string blockName = System::Enum::ToString(static_cast<EBlockType>(record.blockType));
  const std::string colorName = System::Enum::ToString(static_cast<EColorType>(record.colorType));
  // The range check also keeps out _Count, which is a named member and would otherwise be looked
  // up on the board like a real colour. piece is left untouched on failure.
  if (record.blockType < 0 || record.blockType >= static_cast<int32_t>(EBlockType::_Count) ||
      record.colorType < 0 || record.colorType >= static_cast<int32_t>(EColorType::_Count) ||
      !System::Enum::TryParse(blockName, block) || !System::Enum::TryParse(colorName, color)) {
    Engine::Debug::LogWarning(System::Format("[ TutorialBlocks ] no board piece for type {0} colour {1}",
                                             record.blockType, record.colorType));
    return false;
  }
  piece = MatchThree::PuzzlePiece(block, record.number, color, ::ETagType::None, 0, 0);
  return true;
}

std::vector<MatchThree::PuzzlePiece> TutorialBlocks::Pieces() {
  std::vector<MatchThree::PuzzlePiece> pieces;
  for (const Data& record : records_)
    if (MatchThree::PuzzlePiece piece; ToPiece(record, piece)) pieces.push_back(piece);
  return pieces;
}

}  // namespace Harrowind::TQV
