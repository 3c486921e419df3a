/*
 * Registers message boxes in one shared list and searches that list by a text argument. Adding
 * goes through the accessor that creates the singleton on demand, while removing uses the one that
 * may give null.
 */
#include "ui/framework/popups/MessageBoxManager.h"

#include <algorithm>

#include "ui/framework/popups/MessageBox.h"

namespace Harrowind::TQV {

void MessageBoxManager::Awake() {
  m_SingletonType = Utilities::SingletonType::DontDestroyOnLoad;
  SingletonMono::Awake();
}

bool MessageBoxManager::Add(MessageBox* box) {
  MessageBoxManager* manager = SafeInstance();
  if (manager != nullptr && box != nullptr) manager->lstMessageBox.emplace_back(box);
  return true;
}

bool MessageBoxManager::Remove(MessageBox* box) {
  MessageBoxManager* manager = Instance();
  if (manager == nullptr) return false;
  auto& list = manager->lstMessageBox;
  // Entries whose box is gone are swept out first, even if the requested box then proves not to be
  // listed. After the sweep a null argument matches nothing and gives false.
  std::erase_if(list, [](const Engine::Ref<MessageBox>& entry) { return !entry; });
  const auto it = std::find_if(list.begin(), list.end(), [box](const auto& entry) { return entry.get() == box; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

MessageBox* MessageBoxManager::Find(const std::string& key, const std::string& value) const {
  for (const auto& box : lstMessageBox) {
    if (!box || !box->argBundle() || !box->argBundle()->ContainsKey(key)) continue;
    const System::Object stored = box->argBundle()->GetObject(key);
    const std::string* text = stored.As<std::string>();
    if (text != nullptr && *text == value) return box.get();
  }
  return nullptr;
}

}  // namespace Harrowind::TQV
