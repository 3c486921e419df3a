/*
 * Builds the event reward panel as a template: the shared panel frame, the action nodes that the
 * panel triggers by label, and five rows of reward cells from which it picks one by number of
 * entries. Register makes the builder available under Name.
 */
#include "events/screens/TQVEventRewardPanelTemplate.h"

#include <string>

#include "events/screens/TQVEventRewardPanel.h"
#include "foundation/actions/ObjectActions.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV::EventSystem::EventRewardPanelTemplate {

namespace {

constexpr float kCellStep = 190.0f;
constexpr float kRowHeight = 220.0f;

}  // namespace

Engine::GameObject* Build() {
  TQVEventRewardPanel* panel = nullptr;
  const RewardPanelTemplates::PanelParts frame =
      RewardPanelTemplates::BuildPanelFrame("TQVEventRewardPanel", [&panel](Engine::GameObject* root) {
        // The frame builder has to run this callback before it returns, because panel is
        // dereferenced right after.
        panel = root->AddComponent<TQVEventRewardPanel>();
        return panel;
      });
  panel->dimmScreenHolder = frame.dim;
  // The labels have to match the strings TQVEventRewardPanel passes to ExecuteThen and
  // ExecuteInvoke.
  for (const char* label : {"intro", "hide single reward effects"}) {
    auto* node = UISystem::BuildBox(frame.nodes, label, {}, {10.0f, 10.0f})->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>();
    panel->AddActionNode(label, node);
  }
  // Layout k holds k + 1 cells in a centred row; only the one in use shows.
  for (int32_t count = 1; count <= 5; ++count) {
    Engine::RectTransform* row =
        UISystem::BuildBox(frame.content, "Layout" + std::to_string(count), {0.0f, 0.0f}, {kCellStep * 5.0f, kRowHeight});
    auto* combo = row->gameObject()->AddComponent<GiftCombo>();
    // Centres the cells: two stand at -95 and 95, three at -190, 0 and 190. The row itself is five
    // steps wide for every count.
    const float first = -kCellStep * static_cast<float>(count - 1) / 2.0f;
    for (int32_t i = 0; i < count; ++i) {
      Engine::GameObject* cell =
          RewardPanelTemplates::BuildRewardCell(row, "Cell" + std::to_string(i), {first + kCellStep * static_cast<float>(i), 0.0f});
      auto* slot = cell->GetComponent<UI::BundleItemSlot>();
      combo->rewards.push_back({slot->imgBundle, slot->textLabel, nullptr});
    }
    row->gameObject()->SetActive(false);
    // The order matters: LayoutFor takes the entry count minus one as the index into this list.
    panel->purchaseContainer.emplace_back(row->gameObject());
  }
  return frame.root->gameObject();
}

void Register() {
  // A second call changes nothing, since a name already registered is left as it is.
  if (!Engine::Templates::Has(Name)) Engine::Templates::Register(Name, Build);
}

}  // namespace Harrowind::TQV::EventSystem::EventRewardPanelTemplate
