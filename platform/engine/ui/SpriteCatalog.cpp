#include "platform/engine/ui/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/UiStyle.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FolderFiles.h"

namespace Engine {
namespace {

// Every picture a screen builds looks its sprite up by name; nothing walks the catalogue in order.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using SpritesByName = std::unordered_map<std::string, std::shared_ptr<const Sprite>, NameHash, std::equal_to<>>;

struct CatalogState {
  SpritesByName sprites;
  SpritesByName unknown;
  bool dataLoaded = false;
};

CatalogState& State() {
  // Never destroyed: the catalogue lives to the process's end, which frees it faster than its
  // hundreds of nodes one by one.
  static CatalogState& state = *new CatalogState;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { state = CatalogState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (const char c : text) {
    value <<= 4;
    if (c >= '0' && c <= '9') {
      value |= static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
  }
  if (text.size() == 6) value = (value << 8) | 0xFFu;
  return Color(Color32(static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                       static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)));
}

// One field of a catalogue entry, as far as an entry's fields are read: a text, a number, the
// direct members of a list (each a number or not), or anything else.
struct Field {
  enum class Kind { Text, Number, List, Other } kind = Kind::Other;
  std::string text;
  float number = 0.0f;
  std::vector<std::optional<float>> members;
};

// A list member's number, or the fallback when the field is no list, the list is shorter or the
// member is not a number.
float Member(const Field* field, size_t i, float fallback) {
  if (field == nullptr || field->kind != Field::Kind::List || i >= field->members.size() || !field->members[i]) return fallback;
  return *field->members[i];
}

// The fields an entry is read for; any other field is passed over.
enum class Key { File, Color, Shape, Size, Rect, Border, PixelsPerUnit, Pressed, Pivot, Count };
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeys = {
    "file", "color", "shape", "size", "rect", "border", "pixelsPerUnit", "pressed", "pivot"};
using Fields = std::array<std::optional<Field>, static_cast<size_t>(Key::Count)>;

int KeyIndex(std::string_view name) {
  for (size_t i = 0; i < kKeys.size(); ++i)
    if (kKeys[i] == name) return static_cast<int>(i);
  return -1;
}

Sprite FromFields(const std::string& name, const Fields* fields) {
  Sprite s;
  s.name = name;
  s.color = UiStyle::standInColor;
  if (fields == nullptr) return s;
  const auto find = [&](Key key) -> const Field* {
    const auto& f = (*fields)[static_cast<size_t>(key)];
    return f ? &*f : nullptr;
  };
  const auto text = [&](Key key) -> const std::string* {
    const Field* f = find(key);
    return f != nullptr && f->kind == Field::Kind::Text ? &f->text : nullptr;
  };
  if (const std::string* file = text(Key::File)) s.texturePath = *file;
  if (const std::string* color = text(Key::Color)) {
    if (auto c = ParseHex(*color)) s.color = *c;
  }
  if (const std::string* shape = text(Key::Shape)) {
    s.shape = *shape == "rect" ? SpriteShape::Rect : *shape == "circle" ? SpriteShape::Circle : SpriteShape::RoundedRect;
  }
  if (const Field* size = find(Key::Size)) s.rect = {0.0f, 0.0f, Member(size, 0, 100.0f), Member(size, 1, 100.0f)};
  if (const Field* rect = find(Key::Rect)) {
    s.rect = {Member(rect, 0, 0.0f), Member(rect, 1, 0.0f), Member(rect, 2, s.rect.width), Member(rect, 3, s.rect.height)};
  }
  if (const Field* border = find(Key::Border)) {
    s.border = {Member(border, 0, 0.0f), Member(border, 1, 0.0f), Member(border, 2, 0.0f), Member(border, 3, 0.0f)};
  }
  if (const Field* ppu = find(Key::PixelsPerUnit); ppu != nullptr && ppu->kind == Field::Kind::Number && ppu->number > 0.0f) {
    s.pixelsPerUnit = ppu->number;
  }
  if (const std::string* pressed = text(Key::Pressed)) s.pressed = *pressed;
  if (const Field* pivot = find(Key::Pivot)) s.pivot = {Member(pivot, 0, 0.5f), Member(pivot, 1, 0.5f)};
  return s;
}

// Reads a catalogue straight into its sprites, without building the document first: a catalogue
// is hundreds of small entries, and their document cost several times the reading. An entry
// repeated takes its last form, as in a document; a value that is no object gives the stand-in.
class CatalogReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<Sprite> sprites;
  bool topIsObject = false;

  bool null() override { return Scalar(Field{}); }
  bool boolean(bool) override { return Scalar(Field{}); }
  bool number_integer(number_integer_t v) override { return Number(static_cast<float>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Number(static_cast<float>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Number(static_cast<float>(v)); }
  bool string(string_t& v) override {
    Field f;
    f.kind = Field::Kind::Text;
    f.text = std::move(v);
    return Scalar(std::move(f));
  }
  bool binary(binary_t&) override { return Scalar(Field{}); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    if (depth_ == 1) {
      entry_ = std::move(k);
    } else if (depth_ == 2) {
      field_ = KeyIndex(k);
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool Number(float v) {
    Field f;
    f.kind = Field::Kind::Number;
    f.number = v;
    return Scalar(std::move(f));
  }
  // A value that opens nothing, at the depth it stands.
  bool Scalar(Field f) {
    if (depth_ == 1) {
      sprites.push_back(FromFields(entry_, nullptr));
    } else if (depth_ == 2) {
      if (field_ >= 0) fields_[static_cast<size_t>(field_)] = std::move(f);
    } else if (depth_ == 3 && inList_) {
      list_.members.push_back(f.kind == Field::Kind::Number ? std::optional<float>(f.number) : std::nullopt);
    }
    return true;
  }
  bool Open(bool object) {
    if (depth_ == 0) {
      topIsObject = object;
    } else if (depth_ == 1) {
      inEntry_ = object;
      fields_ = Fields{};
    } else if (depth_ == 2) {
      inList_ = !object;
      list_ = Field{};
      list_.kind = object ? Field::Kind::Other : Field::Kind::List;
    } else if (depth_ == 3 && inList_) {
      list_.members.push_back(std::nullopt);  // a member that is itself an object or a list
    }
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    if (depth_ == 1) {
      sprites.push_back(FromFields(entry_, inEntry_ ? &fields_ : nullptr));
    } else if (depth_ == 2) {
      if (field_ >= 0) fields_[static_cast<size_t>(field_)] = std::move(list_);
      inList_ = false;
    }
    return true;
  }

  int depth_ = 0;
  std::string entry_;
  int field_ = -1;
  bool inEntry_ = false;
  bool inList_ = false;
  Fields fields_;
  Field list_;
};

void EnsureDataLoaded() {
  auto& state = State();
  if (state.dataLoaded) return;
  state.dataLoaded = true;
  const std::filesystem::path folder = std::filesystem::path(Application::dataPath()) / "Sprites";
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) SpriteCatalog::LoadFolder(folder.string());
}

}  // namespace

std::shared_ptr<const Sprite> SpriteCatalog::Find(std::string_view name) {
  EnsureDataLoaded();
  auto& state = State();
  if (auto it = state.sprites.find(name); it != state.sprites.end()) return it->second;
  if (auto it = state.unknown.find(name); it != state.unknown.end()) return it->second;
  Debug::LogWarning("Sprite \"" + std::string(name) + "\" is in no sprite catalogue; drawing a stand-in");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->color = UiStyle::unknownSpriteColor;
  sprite->known = false;
  state.unknown.emplace(std::string(name), sprite);
  return sprite;
}

bool SpriteCatalog::Contains(std::string_view name) {
  EnsureDataLoaded();
  return State().sprites.contains(name);
}

void SpriteCatalog::Register(Sprite sprite) {
  auto& state = State();
  const std::string name = sprite.name;
  state.unknown.erase(name);
  state.sprites[name] = std::make_shared<const Sprite>(std::move(sprite));
}

bool SpriteCatalog::LoadFile(const std::string& path) {
  std::string text;
  if (!System::AtomicFile::Read(path, text)) {
    Debug::LogWarning("Sprite catalogue " + path + " cannot be read");
    return false;
  }
  CatalogReader reader;
  if (!nlohmann::json::sax_parse(text, &reader) || !reader.topIsObject) {
    Debug::LogWarning("Sprite catalogue " + path + " is not a JSON object of sprites");
    return false;
  }
  for (Sprite& sprite : reader.sprites) Register(std::move(sprite));
  return true;
}

void SpriteCatalog::LoadFolder(const std::string& folder) {
  // By name, a fixed order, so later files override the same way each run.
  for (const std::string& name : System::FolderFiles::Names(folder))
    if (System::FolderFiles::Extension(name) == ".json") LoadFile((std::filesystem::path(folder) / name).string());
}

void SpriteCatalog::Clear() { State() = CatalogState{}; }

}  // namespace Engine
