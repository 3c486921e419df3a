// The level's byte form: the serialised records, the raw deflate around them and the scramble.
#include <zlib.h>

#include <stdexcept>
#include <string>

#include "platform/engine/Debug.h"
#include "matchthree/board/level/ByteCrypt.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// Far above any level the form can hold; a stream that inflates past it is corrupt.
constexpr size_t kMaxInflatedBytes = 64u * 1024u * 1024u;

// Guards values that are about to be narrowed to a byte or to 16 bits; unchecked, a width of 256
// would be stored as 0. A negative int cast to size_t becomes huge, so it is refused as well.
void RequireAtMost(size_t value, size_t limit, const char* what) {
  if (value > limit) {
    throw std::length_error(std::string("level cannot be stored: ") + what + " " + std::to_string(value) + " exceeds " +
                            std::to_string(limit));
  }
}

// The signed counterpart of RequireAtMost. Without it a goal count of 40000 would come back from
// 16 bits as -25536.
void RequireShort(int32_t value, const char* what) {
  if (value < -32768 || value > 32767) {
    throw std::length_error(std::string("level cannot be stored: ") + what + " " + std::to_string(value) +
                            " is outside 16 bits");
  }
}

// Writes the list framing that ReadRecords expects: size, count, then the records back to back.
// The reader steps by the size byte, so each record's GetBytes must yield exactly that many bytes.
// Three records of 20 bytes take 2 + 60 = 62 bytes, and an empty list still takes its two framing
// bytes.
template <class Record>
void PutRecords(ByteList& bytes, const std::vector<Record>& records, int32_t size, const char* what) {
  RequireAtMost(records.size(), 255, what);
  bytes.push_back(static_cast<uint8_t>(size));
  bytes.push_back(static_cast<uint8_t>(records.size()));
  for (const Record& record : records) {
    const ByteList one = record.GetBytes();
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
}

template <class Block>
void PutBlock(ByteList& bytes, const Block& block, const char* what) {
  // GetBytes reports the body length through this argument. ReadBlock moves on by the stored
  // length, so it has to match the body or everything after the block is read from the wrong
  // place.
  int32_t length = 0;
  const ByteList body = block.GetBytes(length);
  // The length is stored as a signed 16-bit number and the reader refuses negative ones, so 32767
  // is the largest body.
  RequireAtMost(static_cast<size_t>(length), 32767, what);
  PutInt16(bytes, length);
  bytes.insert(bytes.end(), body.begin(), body.end());
}

// Reads the records of one list: a size byte, a count byte, then count records of that size.
template <class Record>
std::vector<Record> ReadRecords(ByteSpan bytes, int64_t& at, int32_t pieceSize) {
  const int32_t size = ByteAt(bytes, at);
  const int32_t count = ByteAt(bytes, at + 1);
  at += 2;
  std::vector<Record> records;
  for (int32_t i = 0; i < count; ++i) {
    // The step comes from the file's own size byte, not from the record class, and the end is
    // checked before the span is cut because subspan does no bounds check of its own.
    const int64_t end = at + size;
    if (end > static_cast<int64_t>(bytes.size())) throw std::out_of_range("level records end early");
    records.push_back(Record::Create(bytes.subspan(static_cast<size_t>(at), static_cast<size_t>(size)), pieceSize));
    at = end;
  }
  return records;
}

// A block framed by its signed 16-bit length; reading goes on after the stated length.
template <class Block>
Block ReadBlock(ByteSpan bytes, int64_t& at) {
  const int32_t length = Int16At(bytes, at);
  if (length < 0) throw std::out_of_range("negative block length");
  at += 2;
  Block block;
  // Unmarshal gets the whole buffer and a start offset. Bytes of the block that it does not use
  // are skipped by the stated length below.
  block.Unmarshal(bytes, static_cast<int32_t>(at));
  at += length;
  return block;
}

std::string Named(std::string_view levelName) {
  return levelName.empty() ? std::string("level") : "level \"" + std::string(levelName) + "\"";
}
}  // namespace

// The order written here is the format: a zero byte, the setting with its size, the piece size,
// random pieces, goals, rates, the layer count, width and height, the cells, the fence, cloud and
// path blocks, and last the grid info. LoadBytesOrThrow reads the same order, so a change to one
// needs the same change in the other. The category and colorLevels are not stored.
ByteList LevelData::GetBytes() const {
  const int32_t width = gridData.background.Width();
  const int32_t height = gridData.background.Height();
  RequireAtMost(static_cast<size_t>(width), 255, "width");
  RequireAtMost(static_cast<size_t>(height), 255, "height");
  RequireAtMost(static_cast<size_t>(gridInfo.properties.Width()), 255, "grid-info width");
  RequireAtMost(static_cast<size_t>(gridInfo.properties.Height()), 255, "grid-info height");
  for (const VictoryCondition& goal : victoryConditions) RequireShort(goal.numValue, "goal count");
  for (const PuzzleRate& entry : rates) {
    // The limit is range-checked only for rates whose first extra byte is zero.
    if (entry.piece.GetExtra(0) == 0) RequireShort(entry.limits, "rate limit");
  }

  // The reader does not look at this byte; it starts with the setting size at offset 1.
  ByteList bytes{0};
  const ByteList settingBytes = setting.GetBytes();
  bytes.push_back(static_cast<uint8_t>(settingBytes.size()));
  bytes.insert(bytes.end(), settingBytes.begin(), settingBytes.end());
  bytes.push_back(static_cast<uint8_t>(StoredPieceSize));
  PutRecords(bytes, PuzzleRandoms, PuzzleRandom::ByteSize, "random pieces");
  PutRecords(bytes, victoryConditions, VictoryCondition::ByteSize, "goals");
  PutRecords(bytes, rates, PuzzleRate::ByteSize, "rates");
  bytes.push_back(static_cast<uint8_t>(StoredLayerCount));
  bytes.push_back(static_cast<uint8_t>(width));
  bytes.push_back(static_cast<uint8_t>(height));
  // The cells have no length of their own. The reader computes it from the three bytes before
  // them: 5 layers of 15-byte pieces on a 9 by 9 board make 6075 bytes.
  const ByteList cells = gridData.GetBytes();
  bytes.insert(bytes.end(), cells.begin(), cells.end());
  PutBlock(bytes, fenceData, "fence block length");
  PutBlock(bytes, cloudsData, "cloud block length");
  PutBlock(bytes, pathblockData, "path block length");
  const ByteList info = gridInfo.GetBytes();
  bytes.insert(bytes.end(), info.begin(), info.end());
  return bytes;
}

bool LevelData::LoadBytes(ByteSpan bytes, std::string_view levelName) {
  try {
    LoadBytesOrThrow(bytes, levelName);
    // Reached only when the whole level was read; a record or block reader that throws ends in the
    // handler below.
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogError("[ LevelData ] " + Named(levelName) + " could not be read: " + error.what());
    return false;
  }
}

void LevelData::LoadBytesOrThrow(ByteSpan bytes, std::string_view levelName) {
  const int32_t settingSize = ByteAt(bytes, 1);
  // A longer setting block is accepted and skipped in full, since reading resumes after the stated
  // size. With 25 bytes the piece size is at offset 27 and the first list starts at 28.
  if (settingSize < LevelSetting::ByteSize) throw std::out_of_range("setting block shorter than 25 bytes");
  if (bytes.size() < static_cast<size_t>(2 + settingSize)) throw std::out_of_range("setting block ends early");
  setting = LevelSetting::ToLevelSetting(bytes.subspan(2, static_cast<size_t>(settingSize)));
  int64_t at = 2 + settingSize;

  const int32_t pieceSize = ByteAt(bytes, at++);
  PuzzleRandoms = ReadRecords<PuzzleRandom>(bytes, at, pieceSize);
  victoryConditions = ReadRecords<VictoryCondition>(bytes, at, pieceSize);
  rates = ReadRecords<PuzzleRate>(bytes, at, pieceSize);
  // The colour count is not in the byte form, so it is worked out again from the rates just read.
  UpdateColorLevels();

  const int32_t layers = ByteAt(bytes, at);
  const int32_t width = ByteAt(bytes, at + 1);
  const int32_t height = ByteAt(bytes, at + 2);
  at += 3;
  // The cells are only ever written with 15-byte pieces in 5 layers; any other shape would be
  // misread, so it is refused.
  if (pieceSize != StoredPieceSize || layers != StoredLayerCount) {
    throw std::runtime_error(Named(levelName) + " has " + std::to_string(layers) + " layers of " +
                             std::to_string(pieceSize) + "-byte pieces; only " + std::to_string(StoredLayerCount) +
                             " layers of " + std::to_string(StoredPieceSize) + "-byte pieces can be read");
  }
  // Computed in 64 bits and compared with the buffer before the span is cut, so a short file ends
  // in an error rather than a read past its end.
  const int64_t cellBytes = static_cast<int64_t>(layers) * pieceSize * width * height;
  if (at + cellBytes > static_cast<int64_t>(bytes.size())) throw std::out_of_range("cells end early");
  gridData = LevelBocks::Create(bytes.subspan(static_cast<size_t>(at), static_cast<size_t>(cellBytes)), pieceSize,
                                width, height);
  at += cellBytes;

  fenceData = ReadBlock<LevelFences>(bytes, at);
  cloudsData = ReadBlock<LevelClouds>(bytes, at);
  pathblockData = ReadBlock<LevelPathGroups>(bytes, at);
  // Grid info comes last and has no length frame, so it is parsed from the offset where the path
  // block ended.
  gridInfo = GridInfo::Create(bytes, at);
}

ByteList LevelData::Compress(ByteSpan bytes) {
  z_stream stream{};
  // Negative window bits select raw deflate without a zlib header or checksum. Decompress has to
  // pass the same -15, or inflate would look for a header that is not there.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflate could not start");
  }
  // With deflateBound bytes of room, a single deflate call with Z_FINISH can take all the input,
  // so no output loop is needed. The buffer is cut to the written size afterwards.
  ByteList out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const size_t written = stream.total_out;
  // Runs before the result is tested, so the zlib state is freed on failure too.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
  out.resize(written);
  return out;
}

ByteList LevelData::Decompress(ByteSpan bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, -15) != Z_OK) throw std::runtime_error("inflate could not start");
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  ByteList out;
  uint8_t chunk[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = chunk;
    stream.avail_out = sizeof(chunk);
    result = inflate(&stream, Z_NO_FLUSH);
    // When the input runs out before the end marker, the next call can make no progress and
    // returns Z_BUF_ERROR. Empty input fails this way on the first call, so the loop cannot spin
    // forever.
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw std::runtime_error(result == Z_BUF_ERROR ? "level stream is truncated" : "level stream is corrupt");
    }
    out.insert(out.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
    // Tested after every chunk, so the output passes the limit by at most 16384 bytes before the
    // stream is refused.
    if (out.size() > kMaxInflatedBytes) {
      inflateEnd(&stream);
      throw std::runtime_error("level stream inflates beyond any level");
    }
  }
  inflateEnd(&stream);
  return out;
}

ByteList LevelData::GetLevelBytes() const {
  const ByteList serialised = GetBytes();
  ByteList stream = Compress(serialised);
  ByteCrypt::Instance().Encrypt(stream);
  return stream;
}

bool LevelData::LoadLevelBytes(ByteSpan fileBytes, std::string_view levelName) {
  // Decrypt works in place, so the caller's bytes are copied first. The steps undo GetLevelBytes
  // in reverse: unscramble, inflate, parse. If inflating fails, no field of the level has been
  // touched yet.
  ByteList stream(fileBytes.begin(), fileBytes.end());
  ByteCrypt::Instance().Decrypt(stream);
  ByteList serialised;
  try {
    serialised = Decompress(stream);
  } catch (const std::exception& error) {
    Engine::Debug::LogError("[ LevelData ] " + Named(levelName) + " could not be read: " + error.what());
    return false;
  }
  return LoadBytes(serialised, levelName);
}

}  // namespace Harrowind::TQV::MatchThree
