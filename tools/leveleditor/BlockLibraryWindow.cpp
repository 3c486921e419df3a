/*
 * Fills the level editor's palette with a slot for each enabled block and colour, tracks which one
 * is picked and counts how often each occurs in the level. The window's Build() instantiates the
 * slots, lets each set up its piece and pictures, and then adds its own handlers to them. A click
 * turns on the slot's toggle, and the toggle's change is what announces the selection and switches
 * to the Put tool. The selection is not stored anywhere else: it is read back from the toggles.
 * Handlers hold references and check them, since they may run after their slot or window is gone.
 */
#include "tools/leveleditor/BlockLibraryWindow.h"

#include <algorithm>
#include <charconv>

#include "matchthree/board/views/MatchThreeBlockConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "tools/leveleditor/EditablePuzzleBlock.h"
#include "tools/leveleditor/ToolWindow.h"

namespace Harrowind::TQV::LevelEditor {

namespace {
Engine::Ref<BlockLibraryWindow>& InstanceSlot() {
  static Engine::Ref<BlockLibraryWindow> instance;
  return instance;
}

// A missing sprite hides the badge instead of leaving an empty image on the slot.
void ShowBadge(Engine::Image* badge, const Levels::SpritePtr& sprite) {
  if (badge == nullptr) return;
  badge->sprite = sprite;
  badge->gameObject()->SetActive(sprite != nullptr);
}
}  // namespace

// ---- slot

std::string BlockSlot::Label() const { return label ? label->text : std::string(); }

void BlockSlot::SetLabel(const std::string& text) {
  if (label) label->text = text;
}

// Reads the count back from the displayed text, which is its only storage. The whole text has to
// be a number that fits: "12" gives 12, while "", "12a" and an overflowing value give 0.
int32_t BlockSlot::Counter() const {
  if (!number) return 0;
  const std::string& text = number->text;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void BlockSlot::SetCounter(int32_t value) {
  if (number) number->text = std::to_string(value);
}

void BlockSlot::OnPointerClick() {
  if (onClickHandler) onClickHandler(this);
}

EditorBlockLayer BlockSlot::GetBlockLayer() const { return EditablePuzzleBlock::FindEditorBlockLayer(eType()); }

// Takes over the other slot's widget references only. The piece, the block's info, the toggle and
// the click handler stay as they were.
void BlockSlot::Copy(const BlockSlot& slot) {
  icon = slot.icon;
  tag = slot.tag;
  paint = slot.paint;
  label = slot.label;
  number = slot.number;
}

// Sets up the slot from one catalogue entry in one colour: first the piece it stands for, then the
// icon, the toggle, the layer badge and the tag badge. The label set at the end is provisional, as
// Build() replaces it.
void BlockSlot::Create(Engine::ToggleGroup* group, const Levels::LevelDesignerSetting::BlockInfo& info, EColorType color,
                       const Levels::PuzzleBlockSettings& catalogue) {
  using Levels::PuzzleBlockSettings;
  Info = info;
  tagType = info.tagType;
  eExType = info.exType;
  eExValue = info.exValue;
  blockSetting = catalogue.GetBlockSetting(info.Name);
  const auto& numbered = PuzzleBlockSettings::Config().numberedTypes;
  int32_t level = info.Level;
  // Numbered types start at 1, so an entry with level 0 gets 1 here; other types keep their 0.
  // Both the piece and the sprite lookup below use the corrected value.
  if (level < 1 && std::find(numbered.begin(), numbered.end(), info.Name) != numbered.end()) level = 1;
  piece = MatchThree::PuzzlePiece(info.Name, level, color, tagType, info.size.x, info.size.y);
  piece.extra = MatchThree::ExtraBytes{static_cast<uint8_t>(info.exType), static_cast<uint8_t>(info.exValue), 0, 0};

  const Levels::SpritePtr sprite = catalogue.GetSprite(info.Name, info.size, color, tagType, level, true);
  if (icon) {
    icon->sprite = sprite;
    icon->color = Engine::Color::white();
  }
  if (catalogue.BlockConfig) {
    const auto& colours = catalogue.BlockConfig->colorMap();
    if (const auto found = colours.find(color); found != colours.end()) {
      if (paint) paint->color = found->second;
      // Only template blocks have their icon tinted; the others keep the white set above, which
      // leaves the sprite's own colours unchanged. The paint swatch takes the colour in either
      // case.
      if (icon && blockSetting != nullptr && blockSetting->isTemplate) icon->color = found->second;
    }
  }
  if (toggle) {
    toggle->SetGroup(group);
    const Engine::Ref<BlockSlot> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
      // The picked toggle cannot be operated while it is on, so a second click does not switch it
      // off and leave nothing selected. It becomes usable again when another slot takes over.
      if (BlockSlot* slot = self.get(); slot != nullptr && slot->toggle) slot->toggle->SetInteractable(!on);
    });
  }
  if (layerObject) {
    layerObject->SetActive(true);
    std::string text;
    Engine::Color colour{1.0f, 1.0f, 1.0f, 1.0f};
    // The first matching layer wins, so a hidden type is marked "hide" even if it also counts as
    // another kind. If none matches, the text stays empty and the badge image is disabled below.
    if (PuzzleBlockSettings::IsHiddenType(info.Name)) text = "hide", colour = {0.0f, 1.0f, 0.0f, 1.0f};
    else if (PuzzleBlockSettings::IsBackType(info.Name)) text = "back", colour = {0.0f, 1.0f, 1.0f, 1.0f};
    else if (PuzzleBlockSettings::IsFrontType(info.Name)) text = "fore", colour = {1.0f, 0.0f, 1.0f, 1.0f};
    else if (PuzzleBlockSettings::IsChildType(info.Name)) text = "child", colour = {0.0f, 0.0f, 1.0f, 1.0f};
    if (Engine::GameObject* child = layerObject->transform()->Find("Label") ? layerObject->transform()->Find("Label")->gameObject() : nullptr)
      if (auto* badgeText = child->GetComponent<Engine::Text>()) badgeText->text = text;
    if (auto* badge = layerObject->GetComponent<Engine::Image>()) {
      badge->color = colour;
      badge->SetEnabled(!text.empty());
    }
  }
  const auto& tags = PuzzleBlockSettings::Config().tagTypes;
  if (std::find(tags.begin(), tags.end(), info.Name) != tags.end()) {
    ShowBadge(tag.get(), catalogue.GetTagSprite(info.Name, tagType));
    if (icon) {
      Engine::Transform* t = icon->transform();
      // One picture serves several directions: a scale of -1 mirrors it, and a quarter turn either
      // way stands it upright. Tags not named here keep the rotation they have.
      t->SetLocalScale({tagType == ETagType::Reverse || piece.tagType == ETagType::Rightward ? -1.0f : 1.0f, 1.0f, 1.0f});
      if (piece.tagType == ETagType::Upward) t->SetLocalRotation(-90.0f);
      if (piece.tagType == ETagType::Downward || piece.tagType == ETagType::Horizontal) t->SetLocalRotation(90.0f);
    }
  } else if (tag) {
    tag->gameObject()->SetActive(false);
  }
  // Runs after the tag handling because both use the same badge: an extra's picture replaces the
  // tag's, or shows the badge again if it was just hidden.
  if (eExType != EExtraType::None && eExValue != EBlockType::None) ShowBadge(tag.get(), catalogue.GetSubSprite(eExValue));
  SetLabel(System::Format("{0} ({1})", System::Enum::ToString(info.Name), System::Enum::ToString(color)));
  isGroupType = PuzzleBlockSettings::IsGroupType(info.Name);
}

// ---- library

BlockLibraryWindow* BlockLibraryWindow::Instance() { return InstanceSlot().get(); }

// The first window to wake becomes the instance, and a second one does not displace it.
void BlockLibraryWindow::Awake() {
  if (!InstanceSlot()) InstanceSlot() = this;
}

void BlockLibraryWindow::OnDestroy() {
  // Only the registered window clears the slot, so destroying another one leaves the instance in
  // place.
  if (InstanceSlot().get() == this) InstanceSlot() = nullptr;
}

// The first slot in list order whose toggle is on, or null when none is.
BlockSlot* BlockLibraryWindow::Selected() const {
  for (const auto& slot : blockSlots)
    if (slot && slot->toggle && slot->toggle->isOn()) return slot.get();
  return nullptr;
}

void BlockLibraryWindow::SelectBlock(int32_t index) {
  if (index < 0 || index >= SlotCount()) return;
  if (BlockSlot* slot = blockSlots[index].get(); slot != nullptr && slot->toggle) slot->toggle->SetIsOn(true);
}

// Selects by position in the list; a slot that is not in it changes no selection. The tool is set
// here as well as in OnSelectedBlock(), so clicking the slot that is already on still returns to
// Put.
void BlockLibraryWindow::OnClickBlockSlot(BlockSlot* slot) {
  const auto found = std::find_if(blockSlots.begin(), blockSlots.end(), [slot](const auto& s) { return s.get() == slot; });
  if (found != blockSlots.end()) SelectBlock(static_cast<int32_t>(found - blockSlots.begin()));
  if (ToolWindow* tools = ToolWindow::Instance()) tools->SetMode(EToolType::Put);
}

void BlockLibraryWindow::OnSelectedBlock(bool isSelected) {
  // A change of selection also reports the toggle being switched off. Ignoring that keeps
  // listeners from being told twice.
  if (!isSelected) return;
  onSelected.Invoke(Selected());
  if (ToolWindow* tools = ToolWindow::Instance()) tools->SetMode(EToolType::Put);
}

// Writes into each slot the number of cells containing its piece. A cell counts once per slot even
// if several of its layers match. Empty slots are skipped, but the cells themselves must not be
// null.
void BlockLibraryWindow::CountBlocks(const std::vector<EditablePuzzleBlock*>& cells) {
  for (const auto& held : blockSlots) {
    BlockSlot* slot = held.get();
    if (slot == nullptr) continue;
    const MatchThree::PuzzlePiece& p = slot->piece;
    const auto sameNumber = [&p](const MatchThree::PuzzlePiece& q) { return q.blockType == p.blockType && q.number == p.number; };
    int32_t count = 0;
    for (const EditablePuzzleBlock* cell : cells) {
      const MatchThree::PuzzlePiece& mid = cell->MiddlePiece();
      const bool middleKind = mid.blockType == p.blockType && mid.colorType == p.colorType && mid.tagType == p.tagType;
      // The middle layer must agree in type, colour and tag, the other layers only in type and
      // number. For a group type the middle number is ignored: a slot with number 1 also counts a
      // cell of the same kind with number 3.
      if (sameNumber(cell->ForePiece()) || (middleKind && (mid.number == p.number || slot->isGroupType)) ||
          sameNumber(cell->BackPiece()) || sameNumber(cell->ChildPiece()) || sameNumber(cell->CoverPiece()))
        ++count;
    }
    slot->SetCounter(count);
  }
}

void BlockLibraryWindow::Build() {
  for (Engine::Transform* holder : {content.get(), defaultBlocks.get()}) {
    if (holder == nullptr) continue;
    // Runs backwards because detaching a child shifts those after it: with three children, 2, 1
    // and 0 are removed and none is missed.
    for (int32_t i = holder->childCount() - 1; i >= 0; --i) {
      Engine::GameObject* child = holder->GetChild(i)->gameObject();
      // Inactive children of this holder survive the rebuild; in the other holder everything is
      // removed.
      if (holder == defaultBlocks.get() && !child->activeSelf()) continue;
      // Detached first, so the holder no longer lists the child whenever the destruction takes
      // effect.
      child->transform()->SetParent(nullptr, false);
      Engine::Object::Destroy(child);
    }
  }
  blockSlots.clear();
  const Levels::PuzzleBlockSettings* catalogue =
      editablePuzzleBlock && editablePuzzleBlock->setting ? editablePuzzleBlock->setting.get() : nullptr;
  if (setting != nullptr && catalogue != nullptr) {
    std::vector<EColorType> colours{EColorType::None};
    // None is already at the front of the list, so it is skipped here and cannot appear twice.
    for (int32_t c = 0; c < 8; ++c)
      if (static_cast<EColorType>(c) != EColorType::None) colours.push_back(static_cast<EColorType>(c));
    const Engine::Ref<BlockLibraryWindow> self(this);
    for (const auto& info : setting->Tiles) {
      if (!info.IsEnabled) continue;
      // A colourable block with no fixed colour gets a slot for each colour plus one for None,
      // which stands for a random colour. An entry with its own colour gets a single slot.
      const bool each = info.Color == EColorType::None && Levels::PuzzleBlockSettings::IsColorType(info.Name);
      const std::vector<EColorType> list = each ? colours : std::vector<EColorType>{info.Color};
      for (EColorType colour : list) {
        const bool random = each && colour == EColorType::None;
        std::string name = SlotTemplatePrefix + System::Enum::ToString(info.Name);
        // Blocks without a template of their own use the common one.
        if (!Engine::Templates::Has(name)) name = std::string(SlotTemplatePrefix) + "Common";
        Engine::Transform* parent = random && defaultBlocks ? defaultBlocks.get() : content.get();
        Engine::GameObject* object = Engine::Object::Instantiate(name, parent);
        BlockSlot* slot = object != nullptr ? object->GetComponent<BlockSlot>() : nullptr;
        if (slot == nullptr) continue;
        slot->Create(toggleGroup.get(), info, colour, *catalogue);
        blockSlots.emplace_back(slot);
        std::string label = info.ToolName;
        if (random) label += "\n(Random)";
        else if (each || colour != EColorType::None) label += System::Format("\n({0})", System::Enum::ToString(colour));
        // Has to follow Create(), which writes its own label. A colourable block's None slot reads
        // its tool name with "(Random)" on the line below.
        slot->SetLabel(label);
        if (slot->toggle)
          slot->toggle->onValueChanged.AddListener([self](bool on) {
            if (BlockLibraryWindow* window = self.get()) window->OnSelectedBlock(on);
          });
        slot->onClickHandler = [self](BlockSlot* clicked) {
          if (BlockLibraryWindow* window = self.get()) window->OnClickBlockSlot(clicked);
        };
      }
    }
  }
  // Called even when the settings or the catalogue were missing and no slots were made.
  if (OnStart) OnStart();
}

}  // namespace Harrowind::TQV::LevelEditor
