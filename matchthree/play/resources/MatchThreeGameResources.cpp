/*
 * Loads the level's sound clips and template names from a JSON asset and looks clips up by text
 * id. Load parses the asset through FromJsonText and hands each caller a copy; Initialize must
 * then run on that copy, because FindAudioContainer and GetAudioClip search the map it fills.
 * BlockBreakClip reads its list directly and works without it.
 */
#include "matchthree/play/resources/MatchThreeGameResources.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/system/RecordJson.h"

namespace Harrowind::TQV::MatchThree {

namespace {

// Uses the field's own name as its text id, so renaming a field also changes the JSON key and the
// id it is asked for by. It expects a local named r.
#define DW_CLIP(name) {#name, &r.name}

}  // namespace

// The pointers lead into this very object, so they must not outlive it or be used for a copy.
std::vector<std::pair<std::string, MatchThreeGameResources::Clip*>> MatchThreeGameResources::NamedClips() {
  MatchThreeGameResources& r = *this;
  return {DW_CLIP(blockLandingSound), DW_CLIP(swipeGood), DW_CLIP(swipeBad), DW_CLIP(tileConvertSound),
          DW_CLIP(matchFourSound), DW_CLIP(matchFiveSound), DW_CLIP(matchIntersectionSound),
          DW_CLIP(powerSoundPotionBottle), DW_CLIP(powerSoundSpellBook), DW_CLIP(powerSoundTNTFling),
          DW_CLIP(powerSoundTNTExplode), DW_CLIP(rocketSound), DW_CLIP(birdsFly), DW_CLIP(gameStartSound),
          DW_CLIP(gameWinSound), DW_CLIP(gameLostSound), DW_CLIP(partyTimeSound), DW_CLIP(clearRubbleSound),
          DW_CLIP(gardenSeed), DW_CLIP(gardenHalfGrown), DW_CLIP(gardenFullGrown), DW_CLIP(gardenHarvest),
          DW_CLIP(clearFloodSound), DW_CLIP(clearAntsSound), DW_CLIP(clearFlowerSound), DW_CLIP(clearHourglass),
          DW_CLIP(collectItem), DW_CLIP(dwimbletteCry), DW_CLIP(mordquillSmile), DW_CLIP(boosterEatCake),
          DW_CLIP(boosterUseHammer), DW_CLIP(boosterDrinkShake), DW_CLIP(boosterUseAxe), DW_CLIP(earnedStar1Snd),
          DW_CLIP(earnedStar2Snd), DW_CLIP(earnedStar3Snd), DW_CLIP(uiFlyStarSnd), DW_CLIP(bloomAppear),
          DW_CLIP(bloomGrow), DW_CLIP(youWinSound)};
}

#undef DW_CLIP

std::shared_ptr<MatchThreeGameResources> MatchThreeGameResources::Load() {
  // The text is fetched on the first call only. A missing asset is remembered as null too, so
  // later calls log the error and return empty resources without looking again.
  static const std::shared_ptr<const std::string> text = [] {
    const auto asset = Engine::Resources::LoadText(AssetPath);
    return asset ? std::make_shared<const std::string>(asset->text()) : nullptr;
  }();
  if (!text) {
    Engine::Debug::LogError(std::string("[ MatchThreeGameResources ] missing ") + AssetPath);
    return std::make_shared<MatchThreeGameResources>();
  }
  // Each level asks for the resources twice: the asset is read into one set and each caller gets
  // its own copy. The clips are shared anyway (the clip cache hands out one per name), so the set
  // lives as long as that cache does. An asset that did not read whole is read again each time, as
  // before, so its clips are looked for and its errors logged again.
  static std::shared_ptr<const MatchThreeGameResources> parsed;
  // The static initialiser registers the handler once, however often Load runs; the handler drops
  // the parsed set, and the next Load parses the text afresh.
  static const bool hooked = [] {
    Engine::Runtime::AddResetHandler([] { parsed.reset(); });
    return true;
  }();
  (void)hooked;
  if (!parsed || parsed->readAgain_) parsed = FromJsonText(*text);
  // The shared set is never initialised itself, so each copy starts with an empty soundMap and
  // needs its own Initialize.
  return std::make_shared<MatchThreeGameResources>(*parsed);
}

std::shared_ptr<MatchThreeGameResources> MatchThreeGameResources::FromJsonText(const std::string& text) {
  auto res = std::make_shared<MatchThreeGameResources>();
  System::Json json;
  try {
    json = System::Json::parse(text);
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
    // Marks the set as incomplete, so Load parses again on its next call instead of keeping the
    // empty result.
    res->readAgain_ = true;
    return res;
  }
  auto clip = [&res](const System::Json& value) -> Clip {
    // An entry that is not a string counts as no clip and does not ask for another read; only a
    // named clip that fails to load does.
    if (!value.is_string()) return nullptr;
    Clip loaded = Engine::AudioClip::Load(value.get<std::string>());
    if (!loaded) res->readAgain_ = true;
    return loaded;
  };
  if (json.contains("timedAudioClip")) res->timedAudioClip = json["timedAudioClip"].get<std::string>();
  if (json.contains("stingerAudioClip")) res->stingerAudioClip = json["stingerAudioClip"].get<std::string>();
  if (json.contains("particleScoreDisplay")) res->particleScoreDisplay = json["particleScoreDisplay"].get<std::string>();
  for (auto& [name, field] : res->NamedClips())
    if (json.contains(name)) *field = clip(json[name]);
  // Clips that did not load are left out, so later ones move up: if the second of three is absent,
  // the third gets index 1.
  if (json.contains("blockBreakSound"))
    for (const auto& entry : json["blockBreakSound"])
      if (Clip c = clip(entry)) res->blockBreakSound.push_back(c);
  if (json.contains("_audioClipContainers")) {
    for (const auto& [name, list] : json["_audioClipContainers"].items()) {
      auto container = std::make_shared<AudioClipContainer>();
      container->name = name;
      for (const auto& entry : list)
        if (Clip c = clip(entry)) container->clips.push_back(c);
      res->_audioClipContainers.push_back(container);
    }
  }
  return res;
}

void MatchThreeGameResources::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // The asset's own lists go in first, so a list that shares its name with a clip field wins over
  // that field.
  for (const Container& list : _audioClipContainers) {
    if (!list) continue;
    if (!soundMap.emplace(list->name, list).second)
      Engine::Debug::LogError("[ MatchThreeGameResources ] two clip lists named " + list->name);
  }
  for (auto& [name, field] : NamedClips()) {
    if (!*field || soundMap.contains(name)) continue;
    // A single clip is wrapped in a list of one, so callers reach fields and lists by the same
    // look-up.
    auto single = std::make_shared<AudioClipContainer>();
    single->name = name;
    single->clips.push_back(*field);
    soundMap.emplace(name, single);
  }
  if (!blockBreakSound.empty() && !soundMap.contains("blockBreakSound")) {
    auto breaks = std::make_shared<AudioClipContainer>();
    breaks->name = "blockBreakSound";
    breaks->clips = blockBreakSound;
    soundMap.emplace("blockBreakSound", breaks);
  }
}

MatchThreeGameResources::Container MatchThreeGameResources::FindAudioContainer(const std::string& id) const {
  const auto found = soundMap.find(id);
  return found != soundMap.end() ? found->second : nullptr;
}

// Gives the first clip of the list; an unknown id and an empty list both give null.
MatchThreeGameResources::Clip MatchThreeGameResources::GetAudioClip(const std::string& id) const {
  const Container list = FindAudioContainer(id);
  return list && list->Count() > 0 ? list->clips.front() : nullptr;
}

MatchThreeGameResources::Clip MatchThreeGameResources::BlockBreakClip(int32_t chain) const {
  // This test must come first: with no clips last would be -1, and clamp requires its lower bound
  // not to exceed the upper.
  if (blockBreakSound.empty()) return nullptr;
  const int32_t last = static_cast<int32_t>(blockBreakSound.size()) - 1;
  // With four clips, chain 2 plays index 2, chain 6 stays on the last, index 3, and a negative
  // chain plays index 0.
  return blockBreakSound[static_cast<size_t>(std::clamp(chain, 0, last))];
}

}  // namespace Harrowind::TQV::MatchThree
