/*
 * Builds the level result panel in code: a dimmed root, a content box with banner, badges, texts
 * and button, and beside it the fireworks, the broken heart and the small-win chest. What can be
 * shown later starts hidden, and the panel reaches most of it by label: each label in the
 * ActionNodeContainer stands for a chunk that shows objects, sets an animator trigger or runs a
 * short sequence. Objects and animators are therefore made first, chunks next, and the panel
 * component comes last, when all its references exist.
 */
#include <initializer_list>
#include <string>

#include "foundation/actions/AnimatorController.h"
#include "foundation/actions/ObjectActions.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/SetAnimatorNodes.h"
#include "foundation/actions/WaitNode.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/EnumNames.h"
#include "tuning/sheets/TQVEventType.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/hud/BoosterPanel.h"
#include "ui/level/hud/CustomLevelResultPanel.h"
#include "ui/level/hud/HudTemplates.h"

namespace Harrowind::TQV::HudTemplates {

namespace {

using Engine::Vector2;
using EventSystem::TQVEventType;

constexpr Vector2 kPanelSize{860.0f, 980.0f};
constexpr Engine::Color kInk{0.27f, 0.16f, 0.09f, 1.0f};

// Labels take no raycasts, so a tap on them reaches what lies beneath. Best fit lets long
// translated texts shrink to half the given size: 72 may go down to 36.
Engine::Text* Text(Engine::Transform* parent, const std::string& name, Vector2 offset, Vector2 size, int32_t fontSize,
                   Engine::Color color = kInk) {
  Engine::Text* text = UISystem::BuildTintedLabel(parent, name, offset, size, fontSize, color);
  text->raycastTarget = false;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = fontSize / 2;
  text->resizeTextMaxSize = fontSize;
  return text;
}

Engine::GameObject* Picture(Engine::Transform* parent, const std::string& name, const std::string& sprite, Vector2 offset,
                            Vector2 size) {
  Engine::Image* image = UISystem::BuildPicture(parent, name, sprite, offset, size);
  image->raycastTarget = false;
  return image->gameObject();
}

// A count beside its icon; the label's parent is the row.
Engine::Text* CountRow(Engine::Transform* parent, const std::string& name, const std::string& icon, Vector2 offset) {
  Engine::RectTransform* row = UISystem::BuildBox(parent, name, offset, {260.0f, 110.0f});
  Picture(row, "Icon", icon, {-60.0f, 0.0f}, {100.0f, 100.0f});
  return Text(row, "Count", {70.0f, 0.0f}, {140.0f, 90.0f}, 64);
}

// Puts the node on an object of its own under the container and registers it at once, still empty.
// The caller fills in the returned node, which works because the container keeps the same pointer.
template <typename Node>
Node* AddChunk(ActionNodeContainer& nodes, const std::string& label) {
  auto* node = Engine::CreateUiObject(label, nodes.transform())->gameObject()->AddComponent<Node>();
  nodes.AddActionNode(label, node);
  return node;
}

// Playing the chunk only switches its objects on; the template has no matching chunk to switch
// them off again.
void ShowChunk(ActionNodeContainer& nodes, const std::string& label, std::initializer_list<Engine::GameObject*> objects) {
  auto* node = AddChunk<ActionBehaviour::ActiveGameObject>(nodes, label);
  for (Engine::GameObject* object : objects) node->objects.emplace_back(object);
}

// The trigger has to exist in the animator controller that was set on this chunk's target; the
// chunk itself knows it only as a string.
void TriggerChunk(ActionNodeContainer& nodes, const std::string& label, ActionBehaviour::AnimatorController* controller,
                  const std::string& trigger) {
  auto* node = AddChunk<ActionBehaviour::SetAnimatorTrigger>(nodes, label);
  node->animatorController = controller;
  node->eventName = trigger;
}

// An animator whose clips send the panel's named events through the relay.
ActionBehaviour::AnimatorController* Animated(Engine::GameObject* object, const std::string& controllerName) {
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->SetController(controllerName);
  auto* controller = object->AddComponent<ActionBehaviour::AnimatorController>();
  // The trigger chunks hold this wrapper rather than the Animator, so it has to be given the
  // animator before a chunk plays.
  controller->m_Animator = animator;
  object->AddComponent<AnimationEventRelay>();
  return controller;
}

}  // namespace

CustomLevelResultPanel* BuildCustomLevelResultPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = Engine::CreateUiObject("CustomLevelResultPanel", parent);
  root->Stretch();
  // The root stays inactive while it is being built and is returned that way; showing it is left
  // to the panel.
  root->gameObject()->SetActive(false);
  Engine::RectTransform* dim = Engine::CreateUiObject("Dim", root);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};

  // Banner, badges, texts, count rows, key and button hang under this one box, so the fail chunk
  // can clear them all by switching off a single object.
  Engine::RectTransform* content = UISystem::BuildBox(root, "Content", {0.0f, 40.0f}, kPanelSize);
  content->gameObject()->AddComponent<Engine::CanvasGroup>();
  UISystem::Sliced(content->gameObject(), "popup_panel")->raycastTarget = false;
  // Half the panel height less 20 is 980 / 2 - 20 = 470, which puts the banner's centre just under
  // the top edge of the content box.
  Engine::RectTransform* banner = UISystem::BuildBox(content, "Banner", {0.0f, kPanelSize.y / 2.0f - 20.0f}, {700.0f, 150.0f});
  UISystem::Sliced(banner->gameObject(), "popup_banner")->raycastTarget = false;
  Engine::Text* title = Text(banner, "Title", {0.0f, 8.0f}, {500.0f, 100.0f}, 60, Engine::Color::white());
  title->gameObject()->AddComponent<Engine::Outline>()->effectColor = {0.3f, 0.1f, 0.0f, 1.0f};

  // One badge per kind of event; the kind's chunk shows it.
  Engine::RectTransform* badges = UISystem::BuildBox(content, "Badges", {0.0f, 220.0f}, {260.0f, 260.0f});
  // The three badges lie on the same spot, so they must all start hidden and only the one for the
  // current kind of event should be shown.
  Engine::GameObject* trophy = Picture(badges, "Trophy", "event_badge_trophy", {0.0f, 0.0f}, {260.0f, 260.0f});
  Engine::GameObject* treasure = Picture(badges, "Treasure", "event_badge_treasure", {0.0f, 0.0f}, {260.0f, 260.0f});
  Engine::GameObject* travel = Picture(badges, "Travel", "event_badge_travel", {0.0f, 0.0f}, {260.0f, 260.0f});
  for (Engine::GameObject* badge : {trophy, treasure, travel}) badge->SetActive(false);

  Engine::Text* step = Text(content, "EventStep", {0.0f, 20.0f}, {700.0f, 110.0f}, 72);
  Engine::Text* next = Text(content, "NextStep", {0.0f, -80.0f}, {700.0f, 80.0f}, 48);
  // The step text has an animator of its own, so its Idle and StepOver triggers run apart from the
  // Victory and Close triggers of the whole panel.
  ActionBehaviour::AnimatorController* stepAnimation = Animated(step->gameObject(), "CustomLevelResultStep");
  Engine::Text* moons = CountRow(content, "MoonRow", "event_badge_collect", {-150.0f, -200.0f});
  Engine::Text* books = CountRow(content, "SpellbookRow", "hud_spellbook", {150.0f, -200.0f});
  Engine::GameObject* key = Picture(content, "MiniGameKey", "Icon_Key", {300.0f, 220.0f}, {120.0f, 120.0f});
  key->SetActive(false);

  // Placed under the root and not the content box, so the fireworks do not move or fade with the
  // content.
  Engine::RectTransform* fireworks = UISystem::BuildBox(root, "Fireworks", {0.0f, 0.0f}, {1080.0f, 1400.0f});
  Engine::GameObject* chestWorks = Picture(fireworks, "FireworksChest", "win_firework_gold", {0.0f, -570.0f}, {260.0f, 260.0f});
  Engine::GameObject* lineLeft = Picture(fireworks, "FireworksLeft", "win_firework_blue", {-400.0f, -380.0f}, {240.0f, 240.0f});
  Engine::GameObject* lineRight = Picture(fireworks, "FireworksRight", "win_firework_pink", {400.0f, -380.0f}, {240.0f, 240.0f});
  for (Engine::GameObject* works : {chestWorks, lineLeft, lineRight}) works->SetActive(false);

  Engine::Text* tapLabel = nullptr;
  // -980 / 2 + 110 = -380 puts the button's centre 110 above the bottom edge of the content box.
  Engine::Button* tap = UISystem::BuildButton(content, "TapButton", "popup_button_yes", {0.0f, -kPanelSize.y / 2.0f + 110.0f},
                                              {420.0f, 130.0f}, Localised("id_ui_17", "Continue"), &tapLabel);
  // A tap closes the panel, so it stays off until the opening has played. On the last step of an
  // event it is never switched on.
  tap->SetInteractable(false);
  // The builder hands the label back through the pointer, which stays null if there is none.
  if (tapLabel) {
    tapLabel->resizeTextForBestFit = true;
    tapLabel->resizeTextMinSize = 24;
  }

  // The loss: the win's content gives way to a broken heart.
  Engine::GameObject* failed = Picture(root, "Failed", "Icon_HeartBroken", {0.0f, 60.0f}, {360.0f, 360.0f});
  failed->SetActive(false);

  // The small-win chest of the second trophy climb, with its reward slot.
  Engine::RectTransform* chest = UISystem::BuildBox(root, "SmallWinChest", {0.0f, -360.0f}, {320.0f, 320.0f});
  Engine::GameObject* chestPicture = Picture(chest, "Chest", "sticker_chest_closed", {0.0f, -600.0f}, {320.0f, 320.0f});
  // The panel keeps this Animator itself and plays it directly, so it gets neither the wrapper nor
  // a chunk.
  auto* chestAnimator = chest->gameObject()->AddComponent<Engine::Animator>();
  chestAnimator->SetController("CustomLevelResultChest");
  chest->gameObject()->AddComponent<AnimationEvent>();
  chest->gameObject()->SetActive(false);
  Engine::GameObject* rewardCell = RewardPanelTemplates::BuildRewardCell(root, "SmallWinReward", {0.0f, -320.0f});
  rewardCell->SetActive(false);

  // Needed before the first chunk, since each chunk becomes a child of the container's object.
  auto* nodes = root->gameObject()->AddComponent<ActionNodeContainer>();
  auto* bannerTitle = root->gameObject()->AddComponent<UI::UIBannerTitle>();
  bannerTitle->textLabels.emplace_back(title);
  ActionBehaviour::AnimatorController* panelAnimation = Animated(root->gameObject(), "CustomLevelResult");
  // The chunk's label is the enum value's own name, so the four trophy room types need four chunks
  // although they share one badge. A new event type needs a chunk here before it can show a badge.
  for (const TQVEventType type : {TQVEventType::TrophyRoomClimb, TQVEventType::TrophyRoomClimb2nd, TQVEventType::TrophyRoomReset,
                                  TQVEventType::TrophyRoomReset2nd})
    ShowChunk(*nodes, System::Enum::ToString(type), {trophy});
  ShowChunk(*nodes, System::Enum::ToString(TQVEventType::TreasureHunt), {treasure});
  ShowChunk(*nodes, System::Enum::ToString(TQVEventType::TravelEvent), {travel});
  // Labels are matched as plain strings, so a label changed here must change wherever the chunk is
  // played.
  TriggerChunk(*nodes, "victory", panelAnimation, "Victory");
  TriggerChunk(*nodes, "close", panelAnimation, "Close");
  TriggerChunk(*nodes, "animator text", stepAnimation, "Idle");
  TriggerChunk(*nodes, "step over", stepAnimation, "StepOver");
  ShowChunk(*nodes, "fireworks_chetbox", {chestWorks});
  ShowChunk(*nodes, "fireworks_line", {lineLeft, lineRight});
  // The loss runs in order: hide the win's content, show the heart, then hold for 1.5 seconds. The
  // hold keeps the sequence running, so whoever waits for its end is told only after the player
  // has seen the heart.
  auto* fail = AddChunk<ActionBehaviour::Sequence>(*nodes, "fail_level");
  auto* hideWin = Engine::CreateUiObject("HideWin", fail->transform())->gameObject()->AddComponent<ActionBehaviour::InactiveGameObject>();
  hideWin->objects.emplace_back(content->gameObject());
  auto* showFail = Engine::CreateUiObject("ShowFail", fail->transform())->gameObject()->AddComponent<ActionBehaviour::ActiveGameObject>();
  showFail->objects.emplace_back(failed);
  auto* hold = Engine::CreateUiObject("Hold", fail->transform())->gameObject()->AddComponent<ActionBehaviour::WaitNode>();
  hold->second = 1.5f;
  // The list type is spelled out because the three nodes have different classes and a bare brace
  // list could not settle on one pointer type.
  for (ActionBehaviour::ActionNode* child : std::initializer_list<ActionBehaviour::ActionNode*>{hideWin, showFail, hold})
    fail->childNodes.emplace_back(child);

  // The root is still inactive here, so the fields below are filled before the panel is first
  // shown.
  auto* panel = root->gameObject()->AddComponent<CustomLevelResultPanel>();
  panel->eventStepText = step;
  panel->nextStepText = next;
  panel->rewardObjectiveText = moons;
  panel->spellbookCountText = books;
  panel->miniGameKey = key;
  panel->buttonTap = tap;
  panel->nodeContainer = nodes;
  panel->smallWinReward = rewardCell->GetComponent<UI::BundleItemSlot>();
  panel->SmallWinChest = chest->gameObject();
  panel->SmallWinChestAnimator = chestAnimator;
  (void)chestPicture;
  return panel;
}

}  // namespace Harrowind::TQV::HudTemplates
