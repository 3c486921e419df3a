/*
 * Turns a typed trigger into an event text, finds the sheet row with exactly that text and hands
 * its actions to the event dispatcher. RegisterEventTriggers must run first, because
 * DispatchTrigger answers false for a type without a handler. Some handlers build the text from
 * the key they are given, others from the level being entered or from a fixed event.
 */
#include "tutorial/data/TutorialTriggerDispatcher.h"

#include "foundation/data/ConvertHelper.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Tutorials.h"
#include "tutorial/data/Consts.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialEventDispatcher.h"

namespace Harrowind::TQV {
namespace {

// any_cast matches the stored type exactly, so a std::string and a string literal, stored as const
// char*, need separate tries. Another type, an empty value or a null pointer gives empty text.
std::string KeyText(const std::any& key) {
  if (const auto* text = std::any_cast<std::string>(&key)) return *text;
  if (const auto* chars = std::any_cast<const char*>(&key)) return *chars != nullptr ? *chars : "";
  return {};
}

std::shared_ptr<const Tutorials::Data> Row(const std::string& event) {
  return DataTable::Find<Tutorials::Data>([&event](const Tutorials::Data& row) { return row._event == event; });
}

int32_t SelectedIndex() {
  const GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : -1;
}

bool EnterLevelStart() {
  std::string level;
  if (LevelHelper::IsCurrentRegularLevelData()) {
    // The selected index counts from zero and the sheet from one: index 11 gives "Level12".
    level = "Level" + std::to_string(SelectedIndex() + 1);
  } else {
    level = Ports::LevelPlay().LevelName();
  }
  return TutorialTriggerDispatcher::ExecuteActionCommands(std::string(Consts::EVT_ENTER_LEVEL_START) + " " + level);
}

bool StickerReward() {
  const ITutorialManager* manager = ITutorialManager::Current();
  if (manager != nullptr && manager->IsRunning()) return false;
  const auto row = Row(Consts::EVT_FIRST_STICKER);
  // The second action names the tutorial whose completion is checked, so a row with fewer than two
  // actions cannot be used.
  if (!row || row->actions.size() < 2 || TutorialHelper::IsCompleted(row->actions[1]) || row->event_target.empty())
    return false;
  // The target is a level number counted from one, so "12" matches the selected index 11.
  if (ConvertHelper::ToInt32(row->event_target, 0) != SelectedIndex() + 1) return false;
  return TutorialTriggerDispatcher::ExecuteActionCommands(Consts::EVT_FIRST_STICKER);
}

}  // namespace

bool TutorialTriggerDispatcher::DispatchTrigger(TutorialTriggerType type, const std::any& key) {
  const auto it = mapTriggerDispatcher.find(type);
  if (it == mapTriggerDispatcher.end() || !it->second) return false;
  // Kept before the handler runs, so that the commands it sets off can already read the key. An
  // empty key leaves the earlier one in place.
  if (key.has_value()) savedParams[type] = key;
  return it->second(type, key);
}

void TutorialTriggerDispatcher::RegisterEventTriggers() {
  if (registered_) return;
  registered_ = true;
  using T = TutorialTriggerType;
  // A key "Intro" looks for the event "StoryDialog_Intro"; the habitat handler below puts its key
  // in front instead, as in "Bear_Unlock".
  mapTriggerDispatcher[T::endStoryDialog] = [](T, const std::any& key) {
    return ExecuteActionCommands("StoryDialog_" + KeyText(key));
  };
  mapTriggerDispatcher[T::enterLevelStart] = [](T, const std::any&) { return EnterLevelStart(); };
  mapTriggerDispatcher[T::unlockHabitat] = [](T, const std::any& key) {
    return ExecuteActionCommands(KeyText(key) + "_Unlock");
  };
  mapTriggerDispatcher[T::stickerReward] = [](T, const std::any&) { return StickerReward(); };
  // Runs nothing, but being registered makes DispatchTrigger keep the key of this type.
  mapTriggerDispatcher[T::matchPowerMove] = [](T, const std::any&) { return false; };
}

bool TutorialTriggerDispatcher::ExecuteActionCommands(const std::string& key) {
  const auto row = Row(key);
  if (!row) return false;
  return TutorialEventDispatcher::DispatchActionCommand(row->actions);
}

std::any TutorialTriggerDispatcher::GetSavedParam(TutorialTriggerType type) {
  const auto it = savedParams.find(type);
  return it == savedParams.end() ? std::any() : it->second;
}

}  // namespace Harrowind::TQV
