/*
 * Builds the reward panels, their cells, effects and flight movements in code and registers the
 * builders under template names. Register is the entry point, and the panel builders start from
 * the same frame, made by BuildFrameWith, before adding content of their own. The parts are found
 * at run time by string labels, such as the action nodes "target" and "closing" or the slot groups
 * "CO" and "HE", so a label must stay the same here and where it is looked up. Slots get their
 * pictures and counts later, from code such as GiftBoxHelper.
 */
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"

#include <string>
#include <vector>

#include "foundation/actions/ObjectActions.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/Vars.h"
#include "foundation/actions/WaitNode.h"
#include "foundation/assets/AudioClipContainer.h"
#include "platform/engine/Templates.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "session/hub/GameManager.h"
#include "ui/framework/actions/PresentationNodes.h"
#include "ui/framework/actions/TimedTweenActions.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"
#include "ui/framework/rewardpanels/UIAnimationHelper.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/SmallWidgets.h"

namespace Harrowind::TQV::RewardPanelTemplates {

namespace {

using Engine::Vector2;
using UISystem::BuildBox;
using UISystem::BuildLabel;
using UISystem::BuildPicture;

// Reference pixels of the 1080 x 1920 canvas, offsets from the screen's middle.
constexpr Vector2 kReference{1080.0f, 1920.0f};
constexpr Engine::Color kDim{0.05f, 0.03f, 0.12f, 0.78f};
constexpr Vector2 kGlowSize{1000.0f, 1000.0f};
constexpr Vector2 kBannerOffset{0.0f, 560.0f};
constexpr Vector2 kBannerSize{760.0f, 150.0f};
constexpr int32_t kTitleFontSize = 60;
constexpr Vector2 kMessageOffset{0.0f, 430.0f};
constexpr Vector2 kMessageSize{920.0f, 90.0f};
constexpr int32_t kMessageFontSize = 44;
// With offsets taken from the cell's middle, the cell reaches 95 each way, the picture covers -46
// to 82 and the count -91 to -41. A change to one of these sizes therefore needs a look at the
// others.
constexpr Vector2 kCellSize{190.0f, 190.0f};
constexpr Vector2 kCellIconOffset{0.0f, 18.0f};
constexpr Vector2 kCellIconSize{128.0f, 128.0f};
constexpr Vector2 kCellCountOffset{0.0f, -66.0f};
constexpr Vector2 kCellCountSize{176.0f, 50.0f};
constexpr int32_t kCellFontSize = 40;
// Cells are 190 wide, so a step of 210 leaves a gap of 20, which SlotRow derives as its spacing.
constexpr float kCellStep = 210.0f;
constexpr float kGridRowStep = 240.0f;
constexpr Vector2 kStickerOffset{0.0f, 210.0f};
constexpr Vector2 kStickerItemsOffset{0.0f, -30.0f};
constexpr Vector2 kStickerCurrenciesOffset{0.0f, -260.0f};
constexpr Vector2 kContinueOffset{0.0f, -640.0f};
constexpr Vector2 kContinueSize{440.0f, 130.0f};
constexpr int32_t kContinueFontSize = 54;
constexpr Vector2 kBurstSize{150.0f, 150.0f};
// Length of the movement along the curve; the fade and the hold that follow it come on top.
constexpr float kFlightSeconds = 0.7f;
// Where the counters are on the screens that show the panel: the header's coins, lives and stars
// along the top, the episode widget at the right, the level button at the bottom.
constexpr Vector2 kCoinsCollector{-380.0f, 880.0f};
constexpr Vector2 kLivesCollector{-60.0f, 880.0f};
constexpr Vector2 kStarCollector{300.0f, 880.0f};
constexpr Vector2 kEpisodeCollector{440.0f, -600.0f};
constexpr Vector2 kLevelButtonCollector{0.0f, -820.0f};

// The fallback serves both when there is no manager and when the manager has no string for the id.
// The lookup takes place while the panel is being built.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// Puts the node on a small object of its own below the parent, so that it can be placed, switched
// and labelled apart from its neighbours.
template <typename Node>
Node* AddNode(Engine::Transform* parent, const std::string& name, Vector2 offset = {}) {
  return BuildBox(parent, name, offset, {10.0f, 10.0f})->gameObject()->AddComponent<Node>();
}

// An instant node whose object serves as a labelled place.
ActionBehaviour::ActiveGameObject* Marker(Engine::Transform* parent, const std::string& name, Vector2 offset) {
  // No objects are listed, so the node has nothing to switch on. Being an action node, it can
  // still be registered under a label, and its position reached through that.
  return AddNode<ActionBehaviour::ActiveGameObject>(parent, name, offset);
}

// A node that runs `action` through a sequence, which carries it across frames.
ActionBehaviour::Sequence* Carried(Engine::Transform* parent, const std::string& name, ActionBehaviour::ActionNode* action) {
  auto* sequence = AddNode<ActionBehaviour::Sequence>(parent, name);
  sequence->childNodes.emplace_back(action);
  return sequence;
}

// A scale along 0, overshoot, 1: how a reward pops in.
ActionBehaviour::Sequence* PopIn(Engine::Transform* parent, Engine::GameObject* target) {
  // The scale node hangs below parent but acts on target, which BuildRewardCell passes as the very
  // cell that holds the node. The last point has to be 1, or the reward would be left at another
  // size.
  auto* scale = AddNode<UIScaleAction>(parent, "Scale");
  scale->targetObject = target;
  scale->time = 0.3f;
  scale->Nodes = {{0.0f, 0.0f}, {1.5f, 1.5f}, {1.0f, 1.0f}};
  return Carried(parent, "Open", scale);
}

Engine::Text* CountLabel(Engine::Transform* parent) {
  Engine::Text* label =
      UISystem::BuildTintedLabel(parent, "Count", kCellCountOffset, kCellCountSize, kCellFontSize, Engine::Color::white());
  // The clock before a timed item's duration.
  label->spriteNames = {"", "", "", "", "", "", "", "time"};
  return label;
}

// The label is the key that code asks for and sprite is the picture's name in the catalogue. The
// two can differ, as with CO and reward_coins_1.
void AddSprite(SpritesContainer& container, const std::string& label, const std::string& sprite) {
  container.sprites.push_back({label, Engine::SpriteCatalog::Find(sprite), {}});
}

Engine::GameObject* ClosingAudio() {
  Engine::GameObject* root = Engine::CreateUiObject("closing audio")->gameObject();
  auto* sound = root->AddComponent<PlayAudioAction>();
  sound->container = std::make_shared<AudioClipContainer>();
  // A clip that does not load is left out, and the action then keeps an empty container.
  if (auto clip = Engine::AudioClip::Load("Sfx/coinAddClip")) sound->container->clips.push_back(clip);
  return root;
}

// The node "Icon" and the picture share one object, so GiftBoxHelper can fetch the node by its
// label and take the Image from the same object. The picture's 96 pixels leave 16 of the 128 pixel
// frame free on each side.
Engine::GameObject* AvatarReward() {
  Engine::RectTransform* root = Engine::CreateUiObject("AvatarReward");
  root->SetSizeDelta(kCellIconSize);
  auto* nodes = root->gameObject()->AddComponent<ActionNodeContainer>();
  Engine::Image* frame = BuildPicture(root, "Frame", "reward_avatar_frame", {}, kCellIconSize);
  auto* icon = AddNode<ActionBehaviour::ActiveGameObject>(frame->transform(), "Icon");
  auto* picture = icon->gameObject()->AddComponent<Engine::Image>();
  picture->raycastTarget = false;
  // transform() hands out the base type, while the size belongs to the RectTransform that BuildBox
  // made.
  dynamic_cast<Engine::RectTransform*>(icon->transform())->SetSizeDelta({96.0f, 96.0f});
  nodes->AddActionNode("Icon", icon);
  return root->gameObject();
}

// A curved movement: the view goes from "anchor" through a bend to "target pos", where a flash
// shows and "spawn effect" fires; then the view fades and the movement goes.
Engine::GameObject* CurvedMovement(const char* name, Vector2 bend) {
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  root->SetSizeDelta({10.0f, 10.0f});
  auto* nodes = root->gameObject()->AddComponent<ActionNodeContainer>();
  // One variable names the object in flight, and move and fade share it so that both act on the
  // same view. This builder leaves it unset.
  auto* carried = root->gameObject()->AddComponent<ActionBehaviour::GameObjectVar>();
  Engine::GameObject* anchor = Marker(root, "anchor", {})->gameObject();
  Engine::GameObject* control = Marker(root, "bend", bend)->gameObject();
  Engine::GameObject* target = Marker(root, "target pos", {})->gameObject();
  Engine::Image* flash = BuildPicture(target->transform(), "Flash", "reward_burst", {}, kBurstSize);
  // Starts hidden, because "spawn effect" is what switches it on at the arrival.
  flash->gameObject()->SetActive(false);
  auto* effect = AddNode<ActionBehaviour::ActiveGameObject>(root, "spawn effect");
  effect->objects.emplace_back(flash->gameObject());

  auto* move = AddNode<UIBezierCurveAction>(root, "move");
  move->gameObjectVar = carried;
  move->time = kFlightSeconds;
  move->tweenType = EasingType::Quadratic;
  move->isUpdatePoints = true;
  // The points are objects rather than fixed positions, so that "anchor" and "target pos" can be
  // placed after the movement has been built.
  move->Nodes = {anchor, control, target};
  auto* fade = AddNode<UIDissolve>(root, "fade");
  fade->gameObjectVar = carried;
  fade->reverse = true;
  fade->time = 0.2f;
  auto* hold = AddNode<ActionBehaviour::WaitNode>(root, "hold");
  hold->second = 0.3f;
  auto* done = AddNode<ActionBehaviour::DestroyGameObject>(root, "done");
  done->objects.emplace_back(root->gameObject());
  auto* process = AddNode<ActionBehaviour::Sequence>(root, "process");
  // The order matters: the flash marks the arrival, so effect follows move, and done destroys the
  // root that holds this very sequence, so it has to be last. The times set above add up to 0.7 +
  // 0.2 + 0.3 = 1.2 seconds.
  process->childNodes = {move, effect, fade, hold, done};
  // The bend gets no label, as its place is settled by the argument; the labelled nodes are the
  // ones meant to be reached from outside.
  nodes->AddActionNode("anchor", anchor->GetComponent<ActionBehaviour::ActiveGameObject>());
  nodes->AddActionNode("target pos", target->GetComponent<ActionBehaviour::ActiveGameObject>());
  nodes->AddActionNode("spawn effect", effect);
  nodes->AddActionNode("process", process);
  return root->gameObject();
}

// Borrowed pointers into one built panel, handed from BuildFrameWith to the builders that go on
// filling it. They are good for as long as the tree under root exists.
struct Frame {
  Engine::RectTransform* root = nullptr;
  UI::UIRewardPanelHandler* panel = nullptr;
  Engine::GameObject* dim = nullptr;
  Engine::GameObject* glow = nullptr;
  Engine::GameObject* banner = nullptr;
  Engine::GameObject* message = nullptr;
  Engine::RectTransform* content = nullptr;
  Engine::RectTransform* boxHolder = nullptr;
  Engine::Transform* nodes = nullptr;
};

// What every panel has: the dim, the glow, the banner, the message, the place of the gift box,
// the collectors and the tap button.
Frame BuildFrameWith(const std::string& name, const std::function<UI::UIRewardPanelHandler*(Engine::GameObject*)>& addPanel) {
  // Children are made from back to front: the dim, the glow, the banner and message, the content,
  // and the tap button last, over the rest. Moving a block changes what covers what.
  Frame frame;
  frame.root = Engine::CreateUiObject(name);
  frame.root->Stretch();
  Engine::GameObject* root = frame.root->gameObject();
  // Its drawing order is set as it starts: above what is there.
  root->AddComponent<Engine::Canvas>();
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  scaler->referenceResolution = kReference;
  // Expand keeps the canvas at least as large as the reference size in both directions, so the
  // fixed offsets still fit on narrower or wider screens.
  scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  // The panel holds the UI while it shows: nothing else starts under it.
  root->AddComponent<UILockHandler>();
  // The callback decides the handler type. It must not return null, as the result is used at once.
  frame.panel = addPanel(root);
  // The prefab group is one shared object, while the sprite container is made anew for this panel.
  frame.panel->prefabGroup = Prefabs();
  frame.panel->iconSprites = {RewardSprites()};

  Engine::RectTransform* dim = Engine::CreateUiObject("Dim", frame.root);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = kDim;
  frame.dim = dim->gameObject();
  frame.glow = BuildPicture(frame.root, "Glow", "reward_glow", {0.0f, 40.0f}, kGlowSize)->gameObject();

  Engine::RectTransform* banner = BuildBox(frame.root, "Banner", kBannerOffset, kBannerSize);
  Engine::Image* bannerImage = UISystem::Sliced(banner->gameObject(), "popup_banner");
  bannerImage->raycastTarget = false;
  // The label is inset from the 760 by 150 banner to 680 by 110, so the title keeps clear of the
  // edges.
  Engine::Text* title = UISystem::BuildTintedLabel(banner, "Title", {0.0f, 6.0f}, {kBannerSize.x - 80.0f, kBannerSize.y - 40.0f},
                                                   kTitleFontSize, Engine::Color::white());
  frame.banner = banner->gameObject();
  // Sits on the root and not on the banner, so it stays active when "closing" hides the banner.
  auto* bannerTitle = root->AddComponent<UI::UIBannerTitle>();
  bannerTitle->textLabels = {title};
  bannerTitle->image = bannerImage;
  Engine::Text* message =
      UISystem::BuildTintedLabel(frame.root, "Message", kMessageOffset, kMessageSize, kMessageFontSize, Engine::Color::white());
  frame.message = message->gameObject();
  root->AddComponent<TextMeshGUIHandler>()->textLabel = message;

  frame.content = BuildBox(frame.root, "Content", {0.0f, -20.0f}, {1000.0f, 700.0f});
  frame.boxHolder = BuildBox(frame.root, "GiftBoxHolder", {0.0f, -20.0f}, {600.0f, 600.0f});
  frame.nodes = BuildBox(frame.root, "Nodes", {}, {10.0f, 10.0f});
  // "target" lies in the box holder and so follows it if the holder is moved. "execute" is a bare
  // marker with no objects of its own.
  frame.panel->AddActionNode("target", Marker(frame.boxHolder, "target", {}));
  frame.panel->AddActionNode("execute", Marker(frame.nodes, "execute", {}));
  // Separate nodes: a completion listener on one must not hear the other.
  for (const char* label : {"initial", "open"}) {
    auto* shown = AddNode<ActionBehaviour::ActiveGameObject>(frame.nodes, label);
    shown->objects = {frame.glow};
    frame.panel->AddActionNode(label, shown);
  }
  // What goes when the icons start to fly: the dim and the words, so the counters show.
  auto* closing = AddNode<ActionBehaviour::InactiveGameObject>(frame.nodes, "closing");
  // The content, the box holder and the collectors are not listed, so the rewards and the places
  // they fly to stay active.
  closing->objects = {frame.dim, frame.glow, frame.banner, frame.message};
  frame.panel->AddActionNode("closing", closing);

  // Stretched over the whole panel so that the offsets count from the screen's middle. Its
  // container is separate from the panel's own nodes, so collector labels cannot clash with
  // theirs.
  Engine::RectTransform* collectors = Engine::CreateUiObject("Collectors", frame.root);
  collectors->Stretch();
  auto* collectorNodes = collectors->gameObject()->AddComponent<ActionNodeContainer>();
  for (const auto& [label, offset] : std::vector<std::pair<const char*, Vector2>>{{"CoinsCollector", kCoinsCollector},
                                                                                   {"LivesCollector", kLivesCollector},
                                                                                   {"StarCollector", kStarCollector},
                                                                                   {"episode", kEpisodeCollector},
                                                                                   {"LevelButton", kLevelButtonCollector}})
    collectorNodes->AddActionNode(label, Marker(collectors, label, offset));
  frame.panel->collectorNodes = collectorNodes;

  Engine::RectTransform* tap = Engine::CreateUiObject("TapButton", frame.root);
  tap->Stretch();
  auto* catcher = tap->gameObject()->AddComponent<Engine::Image>();
  // Fully transparent, yet the image has to be there: it catches the taps for the button over the
  // whole screen.
  catcher->color = {0.0f, 0.0f, 0.0f, 0.0f};
  frame.panel->buttonWaitUntilTap = tap->gameObject()->AddComponent<Engine::Button>();
  Engine::RectTransform* cue = BuildBox(tap, "Continue", kContinueOffset, kContinueSize);
  // The cue takes no taps itself, so they reach the full-screen button behind it.
  UISystem::Sliced(cue->gameObject(), "popup_button_yes")->raycastTarget = false;
  BuildLabel(cue, "Text", {0.0f, 4.0f}, {kContinueSize.x - 60.0f, kContinueSize.y - 30.0f}, kContinueFontSize,
             Localized("id_win_continue", "Continue"))
      ->color = Engine::Color::white();
  return frame;
}

template <typename Panel>
Frame BuildFrame(const std::string& name) {
  // Panel must derive from UIRewardPanelHandler, because the new component is returned as that
  // type.
  return BuildFrameWith(name, [](Engine::GameObject* root) { return root->AddComponent<Panel>(); });
}

// A row that lines up its shown cells, centred.
Engine::RectTransform* SlotRow(Engine::Transform* parent, const std::string& name, Vector2 offset) {
  // Five cells of 190 and four gaps of 20 need 1030, which fits the row's 1050 and the canvas's
  // 1080. With three cells shown, 3 * 190 + 2 * 20 = 610 is used, centred in the row.
  Engine::RectTransform* row = BuildBox(parent, name, offset, {kCellStep * 5.0f, kCellSize.y});
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = kCellStep - kCellSize.x;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  // With control and expansion off, cells keep their own size, and a few shown cells stay together
  // instead of being spread over the row.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return row;
}

Engine::GameObject* BuildGridPanel() {
  Frame frame = BuildFrame<UI::UIGridRewardPanelHandler>("GridRewardPanel");
  auto* container = frame.content->gameObject()->AddComponent<UI::UIBundleContainer>();
  // Two rows of four that close up round the shown slots.
  UI::UIBundleContainer::Chunk grid{"grid", {}};
  // The rows lie at 120 and -120. Both feed the one group, so slots are numbered straight through:
  // row 1 with i = 2 gives 1 * 4 + 2, Slot6.
  for (int row = 0; row < 2; ++row) {
    Engine::RectTransform* line = SlotRow(frame.content, "Row" + std::to_string(row), {0.0f, 120.0f - static_cast<float>(row) * kGridRowStep});
    for (int i = 0; i < 4; ++i)
      grid.items.emplace_back(BuildRewardCell(line, "Slot" + std::to_string(row * 4 + i), {})->GetComponent<UI::BundleItemSlot>());
  }
  container->holders.push_back(std::move(grid));
  return frame.root->gameObject();
}

}  // namespace

// Gives content a container with the groups a sticker bundle is shown in. The names "Sticker", "5
// items", "CO" and "HE" are the keys GiftBoxHelper asks for; a group renamed here alone would
// count as absent there, and its rewards would not be shown.
void BuildStickerGroups(Engine::RectTransform* content) {
  auto* container = content->gameObject()->AddComponent<UI::UIBundleContainer>();
  container->premiumStickerMaterial = Engine::Color{1.0f, 0.92f, 0.55f, 1.0f};
  Engine::GameObject* sticker = BuildRewardCell(content, "Sticker", kStickerOffset);
  sticker->transform()->SetLocalScale({1.4f, 1.4f, 1.0f});
  container->holders.push_back({"Sticker", {sticker->GetComponent<UI::BundleItemSlot>()}});

  // The items in a row that closes up round the shown ones.
  Engine::RectTransform* items = SlotRow(content, "Items", kStickerItemsOffset);
  // Unlike the other groups, this one lives in a component on its row and is listed in chunks, not
  // in holders.
  auto* itemChunk = items->gameObject()->AddComponent<UI::UIBundleSlotChunk>();
  itemChunk->chunk = UI::UIBundleContainer::Chunk{"5 items", {}};
  for (int i = 0; i < 5; ++i)
    itemChunk->chunk->items.emplace_back(BuildRewardCell(items, "Item" + std::to_string(i), {})->GetComponent<UI::BundleItemSlot>());
  container->chunks.emplace_back(itemChunk);

  // The currencies count their slots together: the first code shown takes slot 0 of its group,
  // the next slot 1 of its own, so each group has a slot in both places.
  Engine::RectTransform* currencies = SlotRow(content, "Currencies", kStickerCurrenciesOffset);
  UI::UIBundleContainer::Chunk coins{"CO", {}};
  UI::UIBundleContainer::Chunk hearts{"HE", {}};
  // The cells alternate along the row: Coins0, Hearts0, Coins1, Hearts1. For a bundle with coins
  // and then hearts, Coins0 and Hearts1 are filled, and the row closes up over the hidden cells
  // between them.
  for (int i = 0; i < 2; ++i) {
    coins.items.emplace_back(BuildRewardCell(currencies, "Coins" + std::to_string(i), {})->GetComponent<UI::BundleItemSlot>());
    hearts.items.emplace_back(BuildRewardCell(currencies, "Hearts" + std::to_string(i), {})->GetComponent<UI::BundleItemSlot>());
  }
  container->holders.push_back(std::move(coins));
  container->holders.push_back(std::move(hearts));
}

namespace {

Engine::GameObject* BuildStickerPanel() {
  Frame frame = BuildFrame<UI::UIStickerRewardPanelHandler>("StickerRewardPanel");
  BuildStickerGroups(frame.content);
  return frame.root->gameObject();
}

// The bare frame with its own handler type; content is left empty.
Engine::GameObject* BuildCommonPanel() {
  Frame frame = BuildFrame<UI::UICommonRewardPanelHandler>("CommonRewardPanel");
  return frame.root->gameObject();
}

// The first registration of a name wins. This makes Register repeatable and keeps a template that
// was registered earlier under the same name.
void AddOnce(const std::string& name, std::function<Engine::GameObject*()> build) {
  if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, std::move(build));
}

}  // namespace

// The group is built on the first call and shared from then on, so a change made to it reaches all
// the panels that hold it.
std::shared_ptr<PrefabGroup> Prefabs() {
  static const std::shared_ptr<PrefabGroup> group = [] {
    auto made = std::make_shared<PrefabGroup>();
    made->name = "RewardPanels";
    made->m_Prefabs.push_back({"closing audio", {"closing audio", ClosingAudio}});
    made->m_Prefabs.push_back({"Small_Circle_Effect", {"Small_Circle_Effect", BuildSmallCircleEffect}});
    made->m_Prefabs.push_back({"AvatarReward", {"AvatarReward", AvatarReward}});
    return made;
  }();
  return group;
}

// Each call makes a new container, so adding to one holder's list leaves the others alone.
// Building the sticker panel calls this eleven times: once for the panel and once for each of its
// ten cells.
std::shared_ptr<SpritesContainer> RewardSprites() {
  auto container = std::make_shared<SpritesContainer>();
  AddSprite(*container, "chestbox", "Block_ChestBox");
  AddSprite(*container, "HE", "Icon_Heart");
  AddSprite(*container, "ST", "Icon_Star");
  const std::pair<const char*, const char*> coins[] = {{"CO", "reward_coins_1"},     {"100CO", "reward_coins_2"},
                                                       {"500CO", "reward_coins_3"},  {"1000CO", "reward_coins_4"},
                                                       {"5000CO", "reward_coins_5"}, {"1kCO", "reward_coins_6"},
                                                       {"10kCO", "reward_coins_7"}};
  for (const auto& [label, sprite] : coins) AddSprite(*container, label, sprite);
  // These sprite names are derived from the label: HammerBooster gives hud_icon_HammerBooster. The
  // next three boosters use the label itself, so a new booster belongs in the list that fits its
  // picture's name.
  for (const char* booster : {"HammerBooster", "SwapBooster", "RowBooster", "ColumnBooster"})
    AddSprite(*container, booster, std::string("hud_icon_") + booster);
  for (const char* booster : {"AreaBombsBooster", "ColorBombBooster", "RowColumnHomingBombsBooster"})
    AddSprite(*container, booster, booster);
  AddSprite(*container, "UnlimitedLivesBooster", "reward_unlimited_lives");
  return container;
}

// Built without a parent, as a template that stands alone. The same builder serves the Prefabs
// group and the registered template.
Engine::GameObject* BuildSmallCircleEffect() {
  Engine::Image* image = BuildPicture(nullptr, "Small_Circle_Effect", "reward_burst", {}, kBurstSize);
  image->color = {1.0f, 1.0f, 1.0f, 0.8f};
  image->gameObject()->AddComponent<Engine::ParticleSystem>();
  return image->gameObject();
}

// Kept apart from Register so that the effect can be had without the panels; AddOnce allows
// calling both, in either order.
void RegisterSmallCircleEffect() { AddOnce(SmallCircleEffect, BuildSmallCircleEffect); }

// The one cell used by the grid and by the sticker groups. Its imgBundle and textLabel are the two
// parts that the filling code writes to.
Engine::GameObject* BuildRewardCell(Engine::Transform* parent, const std::string& name, Vector2 offset) {
  Engine::RectTransform* cell = BuildBox(parent, name, offset, kCellSize);
  UISystem::Sliced(cell->gameObject(), "reward_slot")->raycastTarget = false;
  auto* slot = cell->gameObject()->AddComponent<UI::BundleItemSlot>();
  slot->imgBundle = UISystem::BuildIcon(cell, "Icon", "", kCellIconOffset, kCellIconSize);
  slot->textLabel = CountLabel(cell);
  slot->RewardIconSprites = {RewardSprites()};
  auto* nodes = cell->gameObject()->AddComponent<ActionNodeContainer>();
  // Each cell has its own container with its own "open" node, so rewards can pop in one at a time.
  nodes->AddActionNode("open", PopIn(cell, cell->gameObject()));
  return cell->gameObject();
}

// Opens the shared frame to builders beyond the unnamed namespace. The parts are given by
// position, so their order must follow the fields of PanelParts; glow, banner and message are not
// passed on.
PanelParts BuildPanelFrame(const std::string& name, const std::function<UI::UIRewardPanelHandler*(Engine::GameObject*)>& addPanel) {
  const Frame frame = BuildFrameWith(name, addPanel);
  return {frame.root, frame.panel, frame.dim, frame.content, frame.boxHolder, frame.nodes};
}

// Has to run before a panel or movement is asked for by its template name. A second call changes
// nothing.
void Register() {
  AddOnce(GridPanel, BuildGridPanel);
  AddOnce(StickerPanel, BuildStickerPanel);
  AddOnce(CommonPanel, BuildCommonPanel);
  // The movements need lambdas because a builder takes no arguments while CurvedMovement takes
  // two. The bend is an offset inside the movement's root: {-260, 80} pulls the path to the left
  // and up.
  AddOnce(UIAnimationHelper::CurvedMovementUp, [] { return CurvedMovement(UIAnimationHelper::CurvedMovementUp, {-260.0f, 80.0f}); });
  AddOnce(UIAnimationHelper::CurvedMovementDown, [] { return CurvedMovement(UIAnimationHelper::CurvedMovementDown, {260.0f, -80.0f}); });
  AddOnce(UIAnimationHelper::CurvedMovementDownH,
          [] { return CurvedMovement(UIAnimationHelper::CurvedMovementDownH, {-320.0f, -40.0f}); });
  AddOnce(UIAnimationHelper::CurvedMovementEpisode,
          [] { return CurvedMovement(UIAnimationHelper::CurvedMovementEpisode, {200.0f, 260.0f}); });
  RegisterSmallCircleEffect();
}

}  // namespace Harrowind::TQV::RewardPanelTemplates
