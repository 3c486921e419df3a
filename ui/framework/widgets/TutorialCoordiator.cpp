/*
 * Publishes and looks up the screen elements a tutorial can point at. Coordinators and infos write
 * into one static map, so they share a single key space and a later publisher of a key replaces
 * the earlier one. Lookups measure the element again while it lives and otherwise fall back on the
 * stored rect.
 */
#include "ui/framework/widgets/TutorialCoordiator.h"

#include <algorithm>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/system/String.h"
#include "ui/framework/widgets/OverlayRectTransform.h"

namespace Harrowind::TQV {

namespace {
// The cast matters because std::isspace is undefined for negative char values. Leading blanks
// stay.
std::string TrimEnd(std::string line) {
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}
}  // namespace

std::vector<std::string> OverlayTransformHandler::Chunk::all() const {
  std::vector<std::string> lines;
  for (const std::string& line : System::String::Split(m_references, "\n")) lines.push_back(TrimEnd(line));
  return lines;
}

// Matches whole lines, case included: with "other" and "more  " listed, "more" matches but "mor"
// does not.
bool OverlayTransformHandler::Chunk::Contains(const std::string& key) const {
  if (key == m_uid) return true;
  const std::vector<std::string> lines = all();
  return std::find(lines.begin(), lines.end(), key) != lines.end();
}

void OverlayTransformHandler::AutoBind() {
  Engine::Transform* own = transform();
  for (int32_t i = 0; i < own->childCount(); ++i) {
    auto* child = dynamic_cast<Engine::RectTransform*>(own->GetChild(i));
    if (child == nullptr) continue;
    // Compares elements, not names, so a child renamed after it was listed is not added twice.
    const bool listed = std::any_of(m_List.begin(), m_List.end(), [child](const Chunk& c) { return c.m_Reference.get() == child; });
    if (!listed) m_List.push_back({child->gameObject()->name, child, TYPE::RECT, {}});
  }
  std::erase_if(m_List, [](const Chunk& c) { return !c.m_Reference; });
}

void TutorialCoordiator::UpdateKeyCoordinateRect(const std::string& key, Engine::RectTransform* element) {
  Chunk& entry = keyCoordinate[key];
  // A null element still creates the entry, so a lookup then finds the key with an all-zero rect.
  entry.transform = element;
  entry.rect = element != nullptr ? UI::OverlayRectTransform::WorldRect(*element) : Engine::Rect{};
}

void TutorialCoordiator::RemoveKeyCoordinateRect(const std::string& key) { keyCoordinate.erase(key); }

std::pair<bool, Engine::Rect> TutorialCoordiator::TryGetCoordinate(const std::string& key) {
  // The empty key counts as unknown even if something was published under it.
  const auto it = key.empty() ? keyCoordinate.end() : keyCoordinate.find(key);
  if (it == keyCoordinate.end()) return {false, Engine::Rect{}};
  // The new measurement is written back into the map, which is what leaves a last rect to return
  // once the element is destroyed.
  if (const Engine::RectTransform* element = it->second.transform.get())
    it->second.rect = UI::OverlayRectTransform::WorldRect(*element);
  return {true, it->second.rect};
}

OverlayTransformHandler* TutorialCoordiator::handler() {
  // A handler that was not found is searched for again on the next call.
  if (!handler_) handler_ = GetComponent<OverlayTransformHandler>();
  return handler_.get();
}

void TutorialCoordiator::Awake() {
  // The listed elements are placement markers, not shown.
  if (OverlayTransformHandler* list = handler())
    for (const auto& entry : list->m_List)
      if (entry.m_Reference) entry.m_Reference->gameObject()->SetActive(false);
}

void TutorialCoordiator::ExecuteUpdate() {
  if (OverlayTransformHandler* list = handler())
    for (const auto& entry : list->m_List)
      if (entry.m_Reference) UpdateKeyCoordinateRect(entry.m_uid, entry.m_Reference.get());
}

Engine::Canvas* TutorialCoordiator::canvas() {
  if (!uiCanvas) uiCanvas = GetComponentInParent<Engine::Canvas>();
  return uiCanvas.get();
}

Engine::Rect TutorialCoordiator::canvasRect() {
  Engine::Canvas* own = canvas();
  return own != nullptr && own->rectTransform() != nullptr ? own->rectTransform()->rect() : Engine::Rect{};
}

Engine::CanvasScaler* TutorialCoordiator::scaler() {
  Engine::Canvas* own = canvas();
  return own != nullptr ? own->GetComponent<Engine::CanvasScaler>() : nullptr;
}

Engine::Vector2 TutorialCoordiator::CanvasOffset() {
  const Engine::Rect area = canvasRect();
  const Engine::CanvasScaler* own = scaler();
  if (own == nullptr) return {};
  // Half of what the canvas has beyond the reference resolution on each axis: a 1080 by 2160
  // canvas with a 1080 by 1920 reference gives (0, 120). A smaller canvas gives negative values.
  return {(area.width - own->referenceResolution.x) / 2.0f, (area.height - own->referenceResolution.y) / 2.0f};
}

// An object named "D" with uid "U" gives "DU"; without an object the key is just "U".
std::string TutorialOverlayTransformInfo::KeyId() const { return key ? key->name + uid : uid; }

Engine::RectTransform* TutorialOverlayTransformInfo::rectTransform() const {
  return dynamic_cast<Engine::RectTransform*>(transform());
}

void TutorialOverlayTransformInfo::NotifyUpdate() { TutorialCoordiator::UpdateKeyCoordinateRect(KeyId(), rectTransform()); }

void TutorialOverlayTransformInfo::UpdateKeyObject(Engine::GameObject* object) {
  // Must come before key changes, because KeyId() is built from it; afterwards the old entry could
  // no longer be named and would stay in the map.
  TutorialCoordiator::RemoveKeyCoordinateRect(KeyId());
  key = object;
  gameObject()->name = KeyId();
  NotifyUpdate();
}

}  // namespace Harrowind::TQV
