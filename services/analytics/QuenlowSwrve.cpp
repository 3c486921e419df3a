/*
 * Applies named text overrides to the registered data tables and copies A/B groups to the session
 * hub. The parameterless ApplySwrveDataChanges picks class names out of the resource names, its
 * overload walks the resources of one class, and ApplyAttribute takes each attribute name apart
 * with getTagValue and writes through the functions of the SwrveDataClass entry. ApplyAttribute
 * also hooks table loads, so a later load of that class runs the overload again. swrveResources is
 * the shared input: while it is unset, no table or group changes.
 */
#include "services/analytics/QuenlowSwrve.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "services/analytics/SwrveDataClasses.h"
#include "session/hub/GameDataEngagement.h"

namespace {
constexpr const char* DataPrefix = "data.";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

// self_ is a cell holding this wrapper's address and is owned here alone, so weak handles to it
// expire with the wrapper. The address stays right because copying is deleted.
QuenlowSwrve::QuenlowSwrve(Engine::GameObject* /*parent*/, const std::string& /*gameId*/,
                           const std::string& /*apiKey*/, bool /*debug*/, const std::string& /*languageCode*/)
    : self_(std::make_shared<QuenlowSwrve*>(this)) {}

std::optional<std::string> QuenlowSwrve::GetSwrveValue(const std::string& resourceName,
                                                       const std::string& attribute) const {
  if (!swrveResources) return std::nullopt;
  for (const auto& [name, attributes] : *swrveResources) {
    if (name != resourceName) continue;
    for (const auto& [key, value] : attributes)
      if (key == attribute) return value;
    // The first resource with the name decides; a second one of the same name is not searched.
    return std::nullopt;
  }
  return std::nullopt;
}

void QuenlowSwrve::ApplySwrveDataChanges() {
  if (!swrveResources) return;
  std::vector<std::string> classes;
  for (const auto& [name, attributes] : *swrveResources) {
    if (!StartsWith(name, DataPrefix)) continue;
    const std::string rest = name.substr(std::char_traits<char>::length(DataPrefix));
    // "data.SWRVETriggers.texts" gives "SWRVETriggers". Without a second dot, find returns npos
    // and the whole rest is the class name.
    const std::string className = rest.substr(0, rest.find('.'));
    if (std::find(classes.begin(), classes.end(), className) == classes.end()) classes.push_back(className);
  }
  // The overload visits every resource of its class, so the names are made unique first. Calling
  // it once per resource would apply a class with two resources twice, deletions included.
  for (const std::string& className : classes) ApplySwrveDataChanges(className);
}

void QuenlowSwrve::ApplySwrveDataChanges(const std::string& className) {
  const SwrveDataClass* dataClass = FindSwrveDataClass(className);
  if (!dataClass) {
    Engine::Debug::LogWarning("Swrve: Data class \"" + className + "\" doesn't exist.");
    return;
  }
  if (!swrveResources) return;
  const std::string exact = DataPrefix + className;
  for (const auto& [name, attributes] : *swrveResources) {
    // The added dot keeps a class from taking the resources of another whose name merely begins
    // the same way.
    if (name != exact && !StartsWith(name, exact + ".")) continue;
    // Starts empty for each resource, so the indexes in a later resource of the class count the
    // rows as they stand by then.
    std::vector<int32_t> deleted;
    for (const auto& [attribute, value] : attributes) {
      // Caught per attribute, so one bad entry costs only itself and the rest of the resource
      // still applies.
      try {
        ApplyAttribute(*dataClass, attribute, value, deleted);
      } catch (const std::exception& e) {
        Engine::Debug::LogError("Could not set Swrve data for " + className + "." + attribute + ": " + e.what());
      }
    }
  }
}

void QuenlowSwrve::ApplyAttribute(const SwrveDataClass& dataClass, const std::string& attribute,
                                  const std::string& value, std::vector<int32_t>& deleted) {
  // A lone dot means no change. It is tested before the name is parsed, so the name may then be
  // malformed without an error.
  if (value == ".") return;
  std::string field;
  const auto fileTag = getTagValue(attribute, '(', ')', field);
  const auto languageTag = getTagValue(field, '<', '>', field);
  const auto indexTag = getTagValue(field, '[', ']', field);

  // Hooked before the tags are compared: a class whose loaded file doesn't match now must still be
  // patched when the matching one loads. The set keeps it to one handler per class and wrapper.
  if (dataClass.AddOnLoadHandler && !swrveRegisteredEvents.contains(dataClass.name)) {
    std::weak_ptr<QuenlowSwrve*> self = self_;
    dataClass.AddOnLoadHandler([self](const std::string& name, const std::string& file, const std::string& language) {
      if (const auto wrapper = self.lock()) (*wrapper)->DataClassLoadHandler(name, file, language);
    });
    swrveRegisteredEvents.insert(dataClass.name);
  }
  // A tag for another file or language skips the attribute silently; a tag on a class that can't
  // tell what it has loaded is an error.
  if (fileTag) {
    if (!dataClass.fileLoaded) throw System::InvalidOperationException("Data class is missing the __fileLoaded field");
    if (*fileTag != dataClass.fileLoaded()) return;
  }
  if (languageTag) {
    if (!dataClass.languageLoaded)
      throw System::InvalidOperationException("Data class is missing the __languageLoaded field");
    if (*languageTag != dataClass.languageLoaded()) return;
  }

  SwrveDataClass::FieldSetter target;
  if (dataClass.hasRows) {
    if (!indexTag) throw System::ArgumentException("Data index not specified");
    int32_t index = 0;
    if (!System::Number::TryParse(*indexTag, System::NumberStyles::None, index))
      throw System::FormatException("Input string '" + *indexTag + "' was not in a correct format.");
    // Rows deleted earlier in this resource moved the later ones up.
    int32_t row = index;
    // Indexes mean positions before any deletion in this resource. After index 3 is deleted, index
    // 5 is row 4, and a further attribute for index 3 is dropped.
    for (const int32_t gone : deleted) {
      if (gone == index) return;
      if (gone < index) --row;
    }
    if (value == "~") {
      if (!dataClass.deleteData) throw System::InvalidOperationException("deleteData method not found.");
      dataClass.deleteData(row);
      Engine::Debug::Log("Deleted " + dataClass.name + "[" + std::to_string(row) + "]");
      // The original index is recorded, not the shifted row, because later attributes are compared
      // by original index. It is added only once deleteData has returned.
      deleted.push_back(index);
      return;
    }
    if (!dataClass.getData) throw System::InvalidOperationException("getData method not found.");
    auto setter = dataClass.getData(row);
    if (!setter) throw System::InvalidOperationException("getData(" + std::to_string(row) + ") failed");
    target = std::move(*setter);
  } else {
    // A class without rows writes straight to its static fields; an index tag has been cut from
    // the name by now and is ignored.
    if (!dataClass.staticFields) throw System::ArgumentException("Couldn't find field: " + field);
    target = dataClass.staticFields;
  }
  // The setter raises on an unknown field or an unsuitable text, so the line below is logged only
  // for a value that was set.
  target(field, value);
  Engine::Debug::Log("Set " + dataClass.typeName + "." + field + " to: " + value);
}

void QuenlowSwrve::RetreiveSWRVEControlGroups() {
  if (!swrveResources) return;
  auto& groups = GameDataEngagement::Session().SWRVEABTestGroups;
  for (const auto& [name, attributes] : *swrveResources) {
    for (const auto& [attribute, value] : attributes) {
      if (attribute != "ABGroup") continue;
      // emplace keeps the group already stored under the name, so a repeated call logs errors and
      // changes no value.
      if (!groups.emplace(name, value).second)
        Engine::Debug::LogError("An item with the same key has already been added. Key: " + name);
    }
  }
}

// Runs when a hooked table loads and patches the whole class again; ApplyAttribute asks the class
// itself for the loaded file and language.
void QuenlowSwrve::DataClassLoadHandler(const std::string& className, const std::string& /*fileTag*/,
                                        const std::string& /*languageId*/) {
  if (!reloadingData) ApplySwrveDataChanges(className);
}

std::string QuenlowSwrve::GetChangedResourceNames() const {
  std::string names;
  if (!swrveResources) return names;
  for (const auto& [name, attributes] : *swrveResources) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

std::optional<std::string> QuenlowSwrve::getTagValue(const std::string& name, char open, char close,
                                                     std::string& rest) {
  const size_t start = name.find(open);
  if (start == std::string::npos) {
    rest = name;
    return std::nullopt;
  }
  // Searched from the beginning of the name, so a close standing before the open raises below even
  // if another follows it.
  const size_t end = name.find(close);
  if (end == std::string::npos) throw System::FormatException(std::string("Missing tag close: ") + close);
  if (end < start) throw System::FormatException(std::string("Tag closed before it opens: ") + close);
  // ApplyAttribute passes the same string as name and rest, so the tag is copied out before rest
  // is overwritten. "text(Other)[0]" has start 4 and end 10, giving "Other" and "text[0]".
  const std::string tag = name.substr(start + 1, end - start - 1);
  rest = name.substr(0, start) + name.substr(end + 1);
  return tag;
}

std::optional<std::string> QuenlowSwrve::getTagValue(const std::string& name, char open, char close) {
  std::string rest;
  return getTagValue(name, open, close, rest);
}
