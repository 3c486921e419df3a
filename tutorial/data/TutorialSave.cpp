/*
 * Holds the tutorial variables in one instance and mirrors them to a CSV text file. A change goes
 * into the map first, and WriteFile then writes the whole map, so a failed write costs the file's
 * update but not the value in memory. Reading parses the whole file before it replaces the map.
 * Read and IsAvaiable look at `instance_` directly and so can find no instance, while the other
 * static methods that need one create it through Instance().
 */
#include "tutorial/data/TutorialSave.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/data/ConvertHelper.h"
#include "foundation/data/CsvUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Number.h"

namespace Harrowind::TQV {
namespace {

bool Has(const std::string& text, const char* chars) { return text.find_first_of(chars) != std::string::npos; }

// Doubles inner quotes: say "hi" becomes "say ""hi""".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The key comes first on its line: a quote, or a "#" that would make the line a comment, would
// not read back bare.
std::string KeyField(const std::string& key) {
  // The empty test guards key[0]. "#hash" is quoted, but "a#b" stays bare because only a leading
  // "#" makes a comment line.
  const bool bare = !Has(key, ",;\"\r\n") && (key.empty() || key[0] != '#');
  return bare ? key : Quoted(key);
}

// A lone quote ending the file reads back bare; anywhere else the reader would take the next
// record into it.
std::string ValueField(const std::string& value, bool lastRecord) {
  // As the last record the value is written as one quote; in any other place it becomes four, the
  // outer pair around the doubled inner one.
  if (value == "\"" && lastRecord) return value;
  return Has(value, ",;\"\r\n") ? Quoted(value) : value;
}

}  // namespace

int32_t TutorialSave::Variant::valueInt() const { return ::ConvertHelper::ToInt32(valueString, 0); }
void TutorialSave::Variant::setValueInt(int32_t value) { valueString = std::to_string(value); }
float TutorialSave::Variant::valueFloat() const { return ::ConvertHelper::ToFloat32(valueString, 0); }
void TutorialSave::Variant::setValueFloat(float value) { valueString = System::Number::ToString(value); }

TutorialSave& TutorialSave::Instance() {
  if (!instance_) instance_ = std::make_unique<TutorialSave>();
  return *instance_;
}

std::string TutorialSave::FilePath() { return Engine::Application::persistentDataPath() + "/tutorialSteps.txt"; }

std::string TutorialSave::Text(const std::map<std::string, Variant>& variables) {
  std::string text = "uid,valueString\n";
  size_t index = 0;
  for (const auto& [key, variant] : variables) {
    // The break goes before each record but the first, so the text does not end in one after the
    // last record. With no variables, only the header and its own break remain.
    if (index > 0) text += '\n';
    ++index;
    text += KeyField(variant.uid) + "," + ValueField(variant.valueString, index == variables.size());
  }
  return text;
}

// Replaces the whole set: a variable missing from the argument is gone from memory and from the
// file.
void TutorialSave::Write(const Map& variables) {
  TutorialSave& save = Instance();
  save.variables_.clear();
  for (const auto& [key, value] : variables) save.variables_[key] = Variant{key, value};
  WriteFile();
}

TutorialSave::Map TutorialSave::Read() {
  // The result is ignored on purpose of the fallback: when the file is missing or cannot be
  // parsed, the variables already held are returned. With no instance either, the map is empty.
  ReadFile();
  Map map;
  if (instance_)
    for (const auto& [key, variant] : instance_->variables_) map[key] = variant.valueString;
  return map;
}

void TutorialSave::Reset() {
  Instance().variables_.clear();
  std::error_code error;
  // With the error code this overload reports failures instead of throwing, and a file that is not
  // there is no error.
  std::filesystem::remove(FilePath(), error);
  if (error) Engine::Debug::LogError("[ TutorialSave ] " + FilePath() + " could not be deleted: " + error.message());
}

bool TutorialSave::ReadFile() {
  std::string text;
  if (!std::filesystem::exists(FilePath()) || !System::AtomicFile::Read(FilePath(), text)) return false;
  std::vector<Variant> records;
  try {
    records = Utilities::CsvUtil::LoadObjectsFromText<Variant>(text, true);
  } catch (const std::exception& e) {
    // A broken copy is only a copy: what is held stays.
    Engine::Debug::LogError("[ TutorialSave ] " + FilePath() + " cannot be read: " + e.what());
    return false;
  }
  TutorialSave& save = Instance();
  // Cleared only after parsing has succeeded, so a broken file cannot empty the map.
  save.variables_.clear();
  // Records without a uid are dropped, and the later of two with the same uid wins. std::move is
  // only a cast, so record.uid is still whole when it serves as the key.
  for (Variant& record : records)
    if (!record.uid.empty()) save.variables_[record.uid] = std::move(record);
  return true;
}

void TutorialSave::WriteFile() {
  try {
    System::AtomicFile::Write(FilePath(), Text(Instance().variables_));
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("[ TutorialSave ] the tutorial progress was not written: ") + e.what());
  }
}

// True when an instance exists and does not hold the key; without an instance the answer is false
// for any key.
bool TutorialSave::IsAvaiable(const std::string& key) { return instance_ && !instance_->variables_.contains(key); }

void TutorialSave::SetVariable(const std::string& key, const std::string& value) {
  variables_[key] = Variant{key, value};
  WriteFile();
}

// A missing key and a stored empty value both give an empty string.
std::string TutorialSave::GetVariable(const std::string& key) const {
  const auto it = variables_.find(key);
  return it == variables_.end() ? std::string() : it->second.valueString;
}

}  // namespace Harrowind::TQV
