#pragma once
// One habitat of the meta-game: its build actions in ordered sets, each paid for in stars, the
// habitat that follows it in the episode chain, the level that closes its episode, the bundle its
// completion grants and the scene that shows it. Event habitats (seasonal events, the end-game
// loop) carry the group id of their event.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetReference.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

struct Habitat {
  struct HabitatAction {
    std::string Id;
    int32_t Cost = 1;
    std::optional<std::vector<std::string>> required;
    static constexpr auto Schema = System::Record<HabitatAction>(
        System::Field("Id", &HabitatAction::Id), System::Field("Cost", &HabitatAction::Cost),
        System::Field("required", &HabitatAction::required, System::FieldOptions::OmitWhenEmpty));
  };
  struct HabitatSet {
    std::vector<HabitatAction> Actions;
    static constexpr auto Schema = System::Record<HabitatSet>(System::Field("Actions", &HabitatSet::Actions));
  };

  std::string Id;
  std::string NameLocKey;
  std::string AddressableAsset;
  std::shared_ptr<Engine::AssetReferenceGameObject> asset;
  std::shared_ptr<Engine::AssetReferenceSprite> spriteUnlockedIcon;
  std::shared_ptr<Engine::AssetReferenceSprite> spriteLockedIcon;
  std::string spriteCharacterIcon;  // a sprite-catalogue name; empty for none
  std::string NextHabitat;
  std::optional<std::string> CompleteLevel;
  std::string Reward = "HabitatBundle";
  std::string CurrentDwimble;
  std::string GroupId;
  bool isAutoBuild = false;
  std::vector<HabitatSet> Sets;

  bool isSupported() const { return GroupId.empty(); }
  // True when CompleteLevel names a level.
  bool HasCompleteLevel() const { return CompleteLevel && !CompleteLevel->empty(); }
  // The action of that id in any set, or nothing; setIndex receives its set.
  const HabitatAction* FindAction(const std::string& actionId, int32_t* setIndex = nullptr) const;

  // The asset's own form. The title data's list form ("HabitatList" JSON) reads the same members.
  static constexpr auto Schema = System::Record<Habitat>(
      System::Field("Id", &Habitat::Id), System::Field("NameLocKey", &Habitat::NameLocKey),
      System::Field("AddressableAsset", &Habitat::AddressableAsset), System::Field("asset", &Habitat::asset),
      System::Field("spriteUnlockedIcon", &Habitat::spriteUnlockedIcon),
      System::Field("spriteLockedIcon", &Habitat::spriteLockedIcon),
      System::Field("spriteCharacterIcon", &Habitat::spriteCharacterIcon),
      System::Field("NextHabitat", &Habitat::NextHabitat), System::Field("CompleteLevel", &Habitat::CompleteLevel),
      System::Field("Reward", &Habitat::Reward), System::Field("CurrentDwimble", &Habitat::CurrentDwimble),
      System::Field("GroupId", &Habitat::GroupId), System::Field("isAutoBuild", &Habitat::isAutoBuild),
      System::Field("Sets", &Habitat::Sets));
};

}  // namespace Harrowind::TQV
