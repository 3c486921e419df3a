#pragma once
// The engagement and A/B-testing wrapper: named resources, each a list of attribute names and
// texts, that change rows of the registered data tables ("data.<class>" resources) and put the
// player in A/B groups of the session hub. Nothing fills the resources: the game holds no client
// of the engagement service and never creates this wrapper.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/Event.h"

namespace Engine {
class GameObject;
}
struct SwrveDataClass;

class QuenlowSwrve {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;
  using Resources = std::vector<std::pair<std::string, Attributes>>;
  using UpdatedEventHandler = System::Event<QuenlowSwrve*>::Handler;

  // The service's settings are taken and not used.
  QuenlowSwrve(Engine::GameObject* parent, const std::string& gameId, const std::string& apiKey, bool debug,
               const std::string& languageCode);
  QuenlowSwrve(const QuenlowSwrve&) = delete;
  QuenlowSwrve& operator=(const QuenlowSwrve&) = delete;

  std::optional<Resources> swrveResources;
  std::set<std::string> swrveRegisteredEvents;
  bool reloadingData = false;  // while set, table loads are not patched
  System::Event<QuenlowSwrve*> OnDataUpdated;

  bool IsDisplayingMessage() const { return false; }
  void UpdateTestData() {}
  std::optional<std::string> GetSwrveValue(const std::string& resourceName, const std::string& attribute) const;
  // Every class addressed by a "data." resource, once each, in the order of its first resource.
  void ApplySwrveDataChanges();
  void ApplySwrveDataChanges(const std::string& className);
  // Adds (resource name, value) of each "ABGroup" attribute to the session hub's A/B groups.
  void RetreiveSWRVEControlGroups();
  void DataClassLoadHandler(const std::string& className, const std::string& fileTag, const std::string& languageId);
  std::string GetChangedResourceNames() const;

  // Cuts the first tag opened by `open` out of the name: the text up to the first `close`, with
  // `rest` the name without it. None (rest the whole name) when nothing opens one; raises when
  // it is never closed.
  static std::optional<std::string> getTagValue(const std::string& name, char open, char close, std::string& rest);
  static std::optional<std::string> getTagValue(const std::string& name, char open, char close);

 private:
  void ApplyAttribute(const SwrveDataClass& dataClass, const std::string& attribute, const std::string& value,
                      std::vector<int32_t>& deleted);

  // Load handlers registered with the tables outlive this wrapper; they hold this only weakly.
  std::shared_ptr<QuenlowSwrve*> self_;
};
