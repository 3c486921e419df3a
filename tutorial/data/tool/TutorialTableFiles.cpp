/*
 * Converts tutorial step and block tables between records, byte tables and JSON. Writing appends
 * the fields in one fixed order through Writer; reading hands the bytes to the Parse functions of
 * TutorialData and TutorialBlocks, so the order here must match theirs. JSON steps first have
 * their enumeration names swapped for numbers, then fill the records. A number too large for its
 * byte or 16-bit field throws instead of wrapping, so no damaged table is returned.
 */
#include "tutorial/data/tool/TutorialTableFiles.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"

namespace Harrowind::TQV::TutorialTableFiles {
namespace {

// Collects the table in one string. Numbers go low byte first, texts as a 16-bit length and raw
// bytes without a terminator, lists as a 16-bit count and their elements.
class Writer {
 public:
  void Byte(int32_t value) {
    // Without the check the cast would keep the low eight bits, and 256 would be written as 0.
    if (value < 0 || value > 255) throw System::ArgumentOutOfRangeException("a byte field holds 0 to 255");
    bytes_.push_back(static_cast<char>(value));
  }
  // Takes 64 bits so that a size is checked before it is narrowed. The field is signed, so a text
  // or list ends at 32767; 300 is written as 2C 01.
  void Int16(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
      throw System::ArgumentOutOfRangeException("a count or number does not fit 16 bits");
    // Going through the unsigned type makes the shift below yield the plain high byte: -2 becomes
    // FFFE and is written FE FF.
    const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
    bytes_.push_back(static_cast<char>(bits & 0xFF));
    bytes_.push_back(static_cast<char>(bits >> 8));
  }
  void Float(float value) {
    // The bit pattern is kept exactly: 1.0f is 3F800000 and is written 00 00 80 3F.
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xFF));
  }
  void Text(const std::string& text) {
    // The length counts bytes, not characters, so a two-byte UTF-8 letter counts as 2.
    Int16(static_cast<int64_t>(text.size()));
    bytes_ += text;
  }
  void Texts(const std::vector<std::string>& list) {
    Int16(static_cast<int64_t>(list.size()));
    for (const std::string& text : list) Text(text);
  }
  void Floats(const std::vector<float>& list) {
    Int16(static_cast<int64_t>(list.size()));
    for (const float value : list) Float(value);
  }
  // Moves the buffer out, so it is the last call on a writer.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Replaces a name by its number inside the JSON object. A field that is absent or not a string is
// left alone, so a source may also give the number itself.
template <typename E>
void NameToNumber(System::Json& step, const char* field) {
  const auto it = step.find(field);
  if (it == step.end() || !it->is_string()) return;
  const std::string name = it->get<std::string>();
  E value{};
  // _Count closes the enumeration and is no value of it, so it is refused even where the parse
  // accepts it.
  if (!System::Enum::TryParse(name, value) || value == E::_Count)
    throw System::FormatException(std::string(field) + " \"" + name + "\" is no name of its kind");
  *it = static_cast<int32_t>(value);
}

}  // namespace

// The order of these calls is the format: nothing in the bytes names a field, so moving one line
// shifts whatever the reader takes after it.
std::string StepsToBytes(const std::vector<TutorialData::Data>& steps) {
  Writer w;
  w.Int16(static_cast<int64_t>(steps.size()));
  for (const TutorialData::Data& d : steps) {
    w.Text(d.filter);
    w.Byte(d.trigger);
    w.Texts(d.args);
    w.Byte(d.dimm);
    w.Float(d.blockInput);
    w.Byte(d.dialogType);
    w.Byte(d.dismiss);
    w.Text(d.uid);
    w.Text(d.description);
    w.Text(d.text);
    w.Texts(d.arrow);
    w.Texts(d.highlightUI);
    w.Texts(d.highlightGameObjects);
    w.Texts(d.highlightCoverTiles);
    w.Texts(d.highlightChildTiles);
    w.Float(d.delay);
    w.Texts(d.preCommands);
    w.Texts(d.clickActions);
    w.Texts(d.highlightTiles);
    w.Texts(d.highlightBackTiles);
    w.Texts(d.highlightForegroundTiles);
    w.Texts(d.movableTiles);
    w.Floats(d.fingerPositions);
    w.Floats(d.fingerTravelTime);
    w.Floats(d.fingerRotation);
    w.Float(d.fingerScale);
    w.Byte(d.fingerType);
  }
  return w.Take();
}

std::string BlocksToBytes(const std::vector<TutorialBlocks::Data>& blocks) {
  Writer w;
  w.Int16(static_cast<int64_t>(blocks.size()));
  for (const TutorialBlocks::Data& d : blocks) {
    // A block takes 1 + 2 + 1 bytes, so a table of three blocks is 2 + 12 = 14 bytes long.
    w.Byte(d.blockType);
    w.Int16(d.number);
    w.Byte(d.colorType);
  }
  return w.Take();
}

std::vector<TutorialData::Data> StepsFromBytes(const std::string& bytes) {
  ByteTableReader reader(bytes);
  return TutorialData::Parse(reader);
}

std::vector<TutorialBlocks::Data> BlocksFromBytes(const std::string& bytes) {
  ByteTableReader reader(bytes);
  return TutorialBlocks::Parse(reader);
}

std::string StepsToJson(const std::vector<TutorialData::Data>& steps) { return System::ToJsonText(steps, 2); }
std::vector<TutorialData::Data> StepsFromJson(std::string_view text) {
  System::Json json;
  try {
    json = System::Json::parse(text);
  } catch (const std::exception& error) {
    // Parser errors are turned into FormatException, the same type the checks below raise.
    throw System::FormatException(error.what());
  }
  if (!json.is_array()) throw System::FormatException("a step table is a JSON array");
  // Sources name the enumerations; the byte form keeps their numbers.
  for (System::Json& step : json) {
    // An element that is no object has no fields to translate; it is left for the record
    // conversion at the end.
    if (!step.is_object()) continue;
    NameToNumber<TutorialTriggerType>(step, "trigger");
    NameToNumber<TutorialData::DialogType>(step, "dialogType");
    NameToNumber<TutorialDismissType>(step, "dismiss");
    NameToNumber<TutorialData::FingerType>(step, "fingerType");
  }
  return System::FromJson<std::vector<TutorialData::Data>>(json);
}
std::string BlocksToJson(const std::vector<TutorialBlocks::Data>& blocks) { return System::ToJsonText(blocks, 2); }
// Unlike steps, blocks get no translation of names here; the text goes straight to the record
// conversion.
std::vector<TutorialBlocks::Data> BlocksFromJson(std::string_view text) {
  return System::FromJsonText<std::vector<TutorialBlocks::Data>>(text);
}

}  // namespace Harrowind::TQV::TutorialTableFiles
