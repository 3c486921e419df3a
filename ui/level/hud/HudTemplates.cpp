/*
 * Builds the level HUD in code: a root canvas with a top part for goals, rewards and the boss bar,
 * a bottom part for boosters and the spell book charger, and overlays above both. BuildLevelHud
 * registers the effect templates, creates the root inactive, lets each Build function add its
 * objects and store pointers to them in the panels, and activates the root last. Objects added
 * later under the same parent draw over earlier ones, so the order of the calls is part of the
 * look. Sizes, offsets and most sprite names come from HudLayout.
 */
#include "ui/level/hud/HudTemplates.h"


#include <memory>
#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "ui/level/hud/EldermossThrowSpellBook.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/HudLayout.h"
#include "ui/level/hud/HudTutorialKeys.h"

namespace Harrowind::TQV::HudTemplates {

namespace {

namespace L = HudLayout;
using Engine::Vector2;

// Both paths put the image on the box's own object, so callers can reach the box through the
// returned image. Only the plain path checks for an empty sprite name.
Engine::Image* Picture(Engine::Transform* parent, const std::string& name, const std::string& sprite, Vector2 offset,
                       Vector2 size, bool sliced = false) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, size);
  if (sliced) return UISystem::Sliced(rect->gameObject(), sprite);
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  // An empty name leaves the image without a sprite, for slots whose picture is chosen at run
  // time, such as goal and booster icons.
  if (!sprite.empty()) image->sprite = Engine::SpriteCatalog::Find(sprite);
  return image;
}

// A part anchored to the top or bottom edge, stretched across.
Engine::RectTransform* EdgePart(Engine::Transform* parent, const std::string& name, bool top, Vector2 size,
                                const std::string& sprite) {
  // Both anchors lie on one edge and span x from 0 to 1, so a size delta of 0 in x means the
  // parent's full width. Only size.y is used; size.x has no effect.
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  const float y = top ? 1.0f : 0.0f;
  rect->SetAnchorMin({0.0f, y});
  rect->SetAnchorMax({1.0f, y});
  // The pivot lies on the same edge as the anchors, so at position 0 the part grows inward: with
  // top set, y is 1 and it hangs down by size.y.
  rect->SetPivot({0.5f, y});
  rect->SetSizeDelta({0.0f, size.y});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // The background is a child made before any other content, which keeps it behind everything the
  // callers add to this part later.
  Engine::RectTransform* back = Engine::CreateUiObject("Frame", rect);
  back->Stretch();
  back->gameObject()->AddComponent<Engine::Image>()->sprite = Engine::SpriteCatalog::Find(sprite);
  return rect;
}

// The objectives sheet's goal pictures: a goal's block picture where the board has one.
std::shared_ptr<SpritesContainer> ObjectivePictures() {
  auto container = std::make_shared<SpritesContainer>();
  const auto rows = DataTable::FetchAll<Objectives::Data>();
  // Without the sheet the caller still gets a container, only an empty one, never null.
  if (!rows) return container;
  for (const auto& row : *rows) {
    std::shared_ptr<const Engine::Sprite> sprite;
    // A score goal has no block to draw, so it takes a fixed picture instead of a composed name.
    if (row.objectiveType == ::EUIObjectiveTypes::Score) {
      sprite = Engine::SpriteCatalog::Find(L::kScoreSprite);
    } else {
      // The coloured name is tried first, then the plain one: RegularTile with Blue looks for
      // "Block_RegularTile_Blue" and falls back to "Block_RegularTile". Renaming a value of either
      // enum therefore also changes which sprite is looked up.
      const std::string block = "Block_" + System::Enum::ToString(row.blockType);
      const std::string coloured = block + "_" + System::Enum::ToString(row.colorType);
      // A goal of no tile ("Block_None") has no picture and is drawn as nothing.
      if (Engine::SpriteCatalog::Contains(coloured)) {
        sprite = Engine::SpriteCatalog::Find(coloured);
      } else if (Engine::SpriteCatalog::Contains(block)) {
        sprite = Engine::SpriteCatalog::Find(block);
      }
    }
    // The row is added even when no picture was found, so its icon name is present in the
    // container with a null sprite.
    container->sprites.push_back(SpritesContainer::Chucnk{row.iconName, sprite, {}});
  }
  return container;
}

// The label is the booster's item class, and the sprite name is that class behind a prefix:
// "HammerBooster" gives "hud_icon_HammerBooster". ArmedLooks reuses the same labels as keys, so a
// booster added here gets its armed look too.
std::shared_ptr<SpritesContainer> BoosterPictures() {
  auto container = std::make_shared<SpritesContainer>();
  for (const char* itemClass : {"HammerBooster", "SwapBooster", "RowBooster", "ColumnBooster"}) {
    container->sprites.push_back(SpritesContainer::Chucnk{itemClass, Engine::SpriteCatalog::Find(std::string("hud_icon_") + itemClass), {}});
  }
  return container;
}

// Each booster's armed look, shown in place of its slot's picture while it is aimed: the picture
// itself, a little larger, on the slot's lit face.
std::shared_ptr<PrefabGroup> ArmedLooks(const SpritesContainer& pictures) {
  auto group = std::make_shared<PrefabGroup>();
  group->name = "ArmedBoosters";
  for (const SpritesContainer::Chucnk& chunk : pictures.sprites) {
    // The factory below runs long after this loop. Capturing this shared pointer by value keeps
    // the sprite alive without depending on the container or on the loop variable.
    const std::shared_ptr<const Engine::Sprite> sprite = chunk.sprite;
    group->m_Prefabs.push_back({chunk.label, Engine::Template{chunk.label, [sprite] {
                                  Engine::RectTransform* rect = Engine::CreateUiObject("Armed");
                                  rect->SetSizeDelta(L::kBoosterIconSize * L::kArmedScale);
                                  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
                                  image->sprite = sprite;
                                  // The armed look lies over the slot, so it must not take the
                                  // taps meant for the button beneath.
                                  image->raycastTarget = false;
                                  return rect->gameObject();
                                }}});
  }
  return group;
}

// The three difficulty banners are built with this at the same offset and size, so two shown
// together would cover each other. Each starts hidden with its label text unset, and the object is
// handed to the HUD through slot.
void BuildBanner(Engine::Transform* top, const char* name, const char* sprite, Engine::Ref<Engine::GameObject>& slot) {
  Engine::Image* banner = Picture(top, name, sprite, L::kBannerOffset, L::kBannerSize, true);
  banner->raycastTarget = false;
  UISystem::BuildTintedLabel(banner->rectTransform(), "Text", {0.0f, 0.0f}, L::kBannerSize, L::kBannerFontSize, L::kTextColor);
  banner->gameObject()->SetActive(false);
  slot = banner->gameObject();
}

// The element stands in the tutorial overlay's registry under the key.
void Publish(Engine::GameObject* element, const std::string& key) {
  // While the HUD is being built the hierarchy is inactive, so the uid is in place before the
  // component wakes.
  element->AddComponent<TutorialOverlayTransformInfo>()->uid = key;
}

// Builds two frames: the moves frame with the level type and counter, visible from the start, and
// the goals frame with one box per goal, hidden until it is switched on. The level type picture
// and the goal icons have no sprite yet.
TargetsPanel* BuildTargets(Engine::Transform* top) {
  Engine::RectTransform* rect = UISystem::BuildBox(top, "TargetsPanel", {0.0f, 0.0f}, L::kTopSize);
  auto* panel = rect->gameObject()->AddComponent<TargetsPanel>();
  Engine::Image* moves = Picture(rect, "Moves", L::kMovesFrame, L::kMoves.offset, L::kMoves.size, true);
  Publish(moves->gameObject(), HudTutorialKeys::Moves);
  panel->levelType = UISystem::BuildTintedLabel(moves->rectTransform(), "LevelType", L::kLevelType.offset, L::kLevelType.size,
                                                L::kLevelTypeFontSize, L::kDarkText);
  panel->levelTypeImg = Picture(moves->rectTransform(), "LevelTypeImage", "", L::kLevelTypeImgOffset, {44.0f, 44.0f});
  panel->levelTypeImg->raycastTarget = false;
  panel->movesLeftTxt = UISystem::BuildTintedLabel(moves->rectTransform(), "MovesLeft", L::kCounterOffset, L::kCounterSize,
                                                   L::kCounterFontSize, L::kDarkText);
  // The order matters to anything that picks by index: moves is entry 0 and time is entry 1.
  panel->levelTypeSprites = {Engine::SpriteCatalog::Find(L::kMovesSprite), Engine::SpriteCatalog::Find(L::kTimeSprite)};

  Engine::Image* goals = Picture(rect, "Goals", L::kGoalsFrame, L::kGoalsOffset, L::kGoalsSize, true);
  panel->targetTxt =
      UISystem::BuildTintedLabel(goals->rectTransform(), "TargetLabel", L::kTargetLabel.offset, L::kTargetLabel.size, 30, L::kTextColor);
  goals->gameObject()->SetActive(false);
  const float step = L::kSlotSize.x + L::kSlotSpacing;
  for (int32_t i = 0; i < L::kSlots; ++i) {
    // Centres the row on the frame. With four slots the factors are -1.5, -0.5, 0.5 and 1.5 steps,
    // so changing the slot count keeps the row centred.
    const float x = (static_cast<float>(i) - (L::kSlots - 1) * 0.5f) * step;
    Engine::RectTransform* slot = UISystem::BuildBox(goals->rectTransform(), "Target" + std::to_string(i), {x, 0.0f}, L::kSlotSize);
    // The tutorial key is made from the slot's index, not from the goal shown in it.
    Publish(slot->gameObject(), HudTutorialKeys::Goal(i));
    Picture(slot, "Icon", "", L::kGoalIcon.offset, L::kGoalIcon.size)->raycastTarget = false;
    UISystem::BuildTintedLabel(slot, "Text - Target", L::kGoalText.offset, L::kGoalText.size, L::kGoalFontSize, L::kDarkText);
    Engine::Image* check = Picture(slot, "Checkmark", L::kCheckSprite, L::kCheckOffset, L::kCheckSize);
    check->raycastTarget = false;
    // A slot starts unchecked; the check is for a met goal.
    check->gameObject()->SetActive(false);
    // Only the slot object is handed over. Its icon, label and check are reachable just as
    // children, so their names and order matter to any code that looks them up. Slots are pushed
    // from left to right, which makes the list index the slot number.
    panel->targets.push_back(slot->gameObject());
  }
  panel->objectiveSprites = ObjectivePictures();
  return panel;
}

// Takes exactly the place of the goals frame, so only one of the two should be visible at a time.
// Both start hidden.
RewardsPanel* BuildRewards(Engine::Transform* top) {
  Engine::RectTransform* rect = UISystem::BuildBox(top, "RewardsPanel", L::kGoalsOffset, L::kGoalsSize);
  UISystem::Sliced(rect->gameObject(), L::kGoalsFrame)->raycastTarget = false;
  rect->gameObject()->SetActive(false);
  auto* panel = rect->gameObject()->AddComponent<RewardsPanel>();
  Engine::Image* coin = Picture(rect, "Coin", L::kCoinSprite, L::kCoinOffset, L::kCoinSize);
  coin->raycastTarget = false;
  // The coin's transform is listed as a target, while the amount is a separate label.
  panel->targets.push_back(coin->rectTransform());
  panel->rewardsText =
      UISystem::BuildTintedLabel(rect, "Rewards", L::kRewardText.offset, L::kRewardText.size, L::kRewardFontSize, L::kDarkText);
  return panel;
}

// Builds one slot in layers: the frame that takes the tap, the unlocked content with icon and
// count, the locked cover, the lit face and the tooltip. The BoosterButton receives the
// containers, so a change of state can switch whole groups rather than single pictures.
BoosterButton* BuildBooster(Engine::Transform* parent, int32_t slot) {
  const float step = L::kBoosterSize.x + L::kBoosterSpacing;
  // The 1.5 is the middle of the indices 0 to 3, so slot 0 lies 1.5 steps left of the row's offset
  // and slot 3 lies 1.5 steps right. Unlike the goals row this is fixed to four slots and would be
  // off centre with another count.
  const float x = L::kBoosterRowOffset.x + (static_cast<float>(slot) - 1.5f) * step;
  Engine::RectTransform* rect = UISystem::BuildBox(parent, "Booster" + std::to_string(slot), {x, L::kBoosterRowOffset.y}, L::kBoosterSize);
  // The frame image shares its object with the Button and is the part meant to be hit. The
  // pictures placed over it turn raycastTarget off so that they don't take the tap.
  auto* clickable = UISystem::Sliced(rect->gameObject(), L::kBoosterFrame)->gameObject()->AddComponent<Engine::Button>();
  auto* button = rect->gameObject()->AddComponent<BoosterButton>();
  Publish(rect->gameObject(), HudTutorialKeys::Booster(slot));
  button->button = clickable;
  Engine::GameObject* unlocked = UISystem::BuildBox(rect, "Unlocked", {0.0f, 0.0f}, L::kBoosterSize)->gameObject();
  // Icon and count badge both hang under this container, so hiding it for a locked slot takes both
  // away at once.
  button->unlockedContainer = unlocked;
  button->icon = Picture(unlocked->transform(), "Icon", "", {0.0f, 0.0f}, L::kBoosterIconSize);
  button->icon->raycastTarget = false;
  Engine::Image* badge = Picture(unlocked->transform(), "Count", L::kBadgeSprite, L::kBadgeOffset, L::kBadgeSize);
  badge->raycastTarget = false;
  button->indicatorContainer = badge->gameObject();
  button->itemCountText =
      UISystem::BuildTintedLabel(badge->rectTransform(), "Text", {0.0f, 0.0f}, L::kBadgeSize, L::kBadgeFontSize, L::kTextColor);
  // The cover has the slot's full size and comes after the unlocked content, so it draws over it.
  // It starts hidden, which makes a new slot look unlocked.
  Engine::Image* locked = Picture(rect, "Locked", L::kBoosterLocked, {0.0f, 0.0f}, L::kBoosterSize, true);
  locked->raycastTarget = false;
  Picture(locked->rectTransform(), "Lock", L::kLockSprite, {0.0f, 0.0f}, L::kLockSize)->raycastTarget = false;
  button->lockedContainer = locked->gameObject();
  locked->gameObject()->SetActive(false);
  Engine::Image* active = Picture(rect, "Activated", L::kBoosterActive, {0.0f, 0.0f}, L::kBoosterSize, true);
  active->raycastTarget = false;
  // The aimed look lights the slot's face under its picture and count, not over them.
  active->transform()->SetSiblingIndex(0);
  button->activatedContainer = active->gameObject();
  Engine::Image* tip = Picture(rect, "Tooltip", L::kTooltipSprite, L::kTooltip.offset, L::kTooltip.size, true);
  tip->raycastTarget = false;
  tip->gameObject()->AddComponent<TooltipTrigger>();
  // The tooltip is hidden from the start and waits for something to activate it.
  tip->gameObject()->SetActive(false);
  return button;
}

// Builds the row of slots first, then gives the panel and its buttons their pictures, and last
// adds the tip box with image, title, description and close button.
BoosterPanel* BuildBoosters(Engine::Transform* bottom) {
  Engine::RectTransform* rect = UISystem::BuildBox(bottom, "BoosterPanel", {0.0f, 0.0f}, L::kBottomSize);
  auto* panel = rect->gameObject()->AddComponent<BoosterPanel>();
  for (int32_t i = 0; i < L::kSlots; ++i) panel->boosterButtons.push_back(BuildBooster(rect, i));
  panel->boosterSprites = BoosterPictures();
  // The armed looks are made from the panel's own pictures, so the line above has to run first;
  // here the pointer is dereferenced.
  const std::shared_ptr<PrefabGroup> armed = ArmedLooks(*panel->boosterSprites);
  for (const auto& button : panel->boosterButtons) {
    // The panel and all its buttons share one picture container, and the buttons one group of
    // armed looks. A change to either object shows up everywhere it is used.
    button->boosterSprites = panel->boosterSprites;
    button->boosterPrefabs = armed;
  }

  Engine::Image* tip = Picture(rect, "BoosterTip", L::kTipSprite, L::kTip.offset, L::kTip.size, true);
  panel->boosterTip = tip->gameObject();
  panel->boosterTipImg = Picture(tip->rectTransform(), "Image", "", L::kTipImage.offset, L::kTipImage.size);
  panel->boosterTipImg->raycastTarget = false;
  // The title goes through a handler holding a list of labels, unlike the description, which is a
  // plain label. The one title label is added to that list here.
  auto* titles = tip->gameObject()->AddComponent<UITextMeshArrayHandler>();
  titles->textLabels.push_back(
      UISystem::BuildTintedLabel(tip->rectTransform(), "Title", L::kTipTitle.offset, L::kTipTitle.size, L::kTipTitleFontSize, L::kDarkText));
  panel->boosterTipTxt = titles;
  panel->boosterTipDescTxt =
      UISystem::BuildTintedLabel(tip->rectTransform(), "Description", L::kTipText.offset, L::kTipText.size, L::kTipFontSize, L::kDarkText);
  Engine::Image* close = Picture(tip->rectTransform(), "Close", L::kTipCloseSprite, L::kTipClose.offset, L::kTipClose.size);
  panel->boosterTipCloseBtn = close->gameObject()->AddComponent<Engine::Button>();
  return panel;
}

// Layers from back to front: glow, back, fill, book, ring, counter. Every picture ignores taps.
// The parts that change at run time are stored in the HUD, and the animator on the charger's own
// object drives the looks of its states.
void BuildCharger(Engine::Transform* bottom, LevelHudPanel& hud) {
  Engine::RectTransform* rect = UISystem::BuildBox(bottom, "SpellBookCharger", L::kCharger.offset, L::kCharger.size);
  // The glow of a meter almost charged, behind it; the ring of charge arriving, over it. The
  // charger's animator shows each in its own state.
  Engine::Image* glow = Picture(rect, "AlmostGlow", L::kChargerAlmostSprite, {0.0f, 0.0f}, L::kChargerGlowSize);
  glow->raycastTarget = false;
  glow->gameObject()->SetActive(false);
  Picture(rect, "Back", L::kChargerBack, {0.0f, 0.0f}, L::kCharger.size)->raycastTarget = false;
  Engine::Image* fill = Picture(rect, "Fill", L::kChargerFill, {0.0f, 0.0f}, L::kCharger.size);
  fill->raycastTarget = false;
  // The Filled type draws only a part of the sprite, so the meter can rise without resizing the
  // image. The fill method below takes effect only with this type.
  fill->type = Engine::Image::Type::Filled;
  // The meter fills from the bottom, as a flask of magic rising round the book.
  fill->fillMethod = Engine::Image::FillMethod::Vertical;
  hud.rainbowBombCharger = fill;
  Engine::Image* book = Picture(rect, "SpellBook", L::kSpellBookSprite, {0.0f, 0.0f}, L::kSpellBookSize);
  book->raycastTarget = false;
  hud.SpellBook = book->gameObject();
  // The spawn area is the whole charger box, not the book picture inside it.
  hud.SpellBockSpawnArea = rect;
  Engine::Image* ring = Picture(rect, "ChargingRing", L::kChargerChargingSprite, {0.0f, 0.0f}, L::kChargerGlowSize);
  ring->raycastTarget = false;
  // The group lets the ring be faded as a whole through its alpha. The glow has none.
  ring->gameObject()->AddComponent<Engine::CanvasGroup>();
  ring->gameObject()->SetActive(false);
  hud.spellbookCounterText = UISystem::BuildTintedLabel(rect, "Counter", L::kSpellCounter.offset, L::kSpellCounter.size, 36, L::kTextColor);
  auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController(L::kChargerAnimator);
  hud.SpellBookAnimator = animator;
}

// The character who throws the charged book, above the charger; out only while it throws.
void BuildThrower(Engine::Transform* bottom, LevelHudPanel& hud) {
  Engine::Image* body = Picture(bottom, "EldermossDwimble", L::kThrowerSprite, L::kThrower.offset, L::kThrower.size);
  body->raycastTarget = false;
  // The book is a child of the character and so moves and hides with it. It is a separate object
  // from the charger's book.
  Engine::Image* book = Picture(body->rectTransform(), "Book", L::kSpellBookSprite, L::kThrownBookOffset, L::kSpellBookSize);
  book->raycastTarget = false;
  auto* animator = body->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController(L::kThrowerAnimator);
  auto* thrower = body->gameObject()->AddComponent<EldermossThrowSpellBook>();
  thrower->eldermossAnimator = animator;
  // A plain pointer back to the HUD, set before the object is hidden and before the root wakes.
  thrower->levelHudPanel = &hud;
  body->gameObject()->SetActive(false);
  hud.eldermossDwimble_Character = body->gameObject();
}

// The chain banner over the board: a ribbon with one phrase shown at a time.
MatchThree::ChainBanner* BuildChainBanner(Engine::Transform* root) {
  Engine::RectTransform* rect = UISystem::BuildBox(root, "ChainBanner", L::kChain.offset, L::kChain.size);
  auto* banner = rect->gameObject()->AddComponent<MatchThree::ChainBanner>();
  Engine::RectTransform* content = UISystem::BuildBox(rect, "Content", {0.0f, 0.0f}, L::kChain.size);
  // The animator stands on the outer box while the fade acts on this inner one. At alpha 0 the
  // ribbon and its phrases are invisible even though their box is active.
  content->gameObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
  Picture(content, "Ribbon", L::kChainRibbon, {0.0f, 0.0f}, L::kChain.size)->raycastTarget = false;
  // One index picks three things: phrase 2 uses the key "id_chain_phrase2", fallback entry 2 and
  // the enum value 2. The enum, the fallback table and the phrase count therefore have to keep the
  // same order and length.
  for (int32_t phrase = 0; phrase < L::kChainPhrases; ++phrase) {
    const std::string key = "id_chain_phrase" + std::to_string(phrase);
    Engine::Text* text = UISystem::BuildTintedLabel(content, "Phrase" + std::to_string(phrase), L::kChainText.offset, L::kChainText.size,
                                                    L::kChainFontSize, L::kTextColor);
    text->text = Localised(key, L::kChainPhraseFallbacks[static_cast<size_t>(phrase)]);
    text->fontStyle = Engine::TextFontStyle::Bold;
    // Translations differ in length, so a long phrase shrinks to fit its box, down to half the
    // normal size and no further. The maximum keeps short phrases from growing past the normal
    // size.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = L::kChainFontSize / 2;
    text->resizeTextMaxSize = L::kChainFontSize;
    auto* outline = text->gameObject()->AddComponent<Engine::Outline>();
    outline->effectColor = L::kChainOutline;
    outline->effectDistance = {3.0f, -3.0f};
    // Each phrase has its own object, hidden at first, because they all lie at the same place on
    // the ribbon.
    text->gameObject()->SetActive(false);
    banner->Phrases.push_back({static_cast<MatchThree::EBannerPhrases>(phrase), text->gameObject()});
  }
  auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
  animator->SetController(L::kChainAnimator);
  banner->bannerAnimation = animator;
  return banner;
}

// Builds the health bar with its fill, percentage, health label and head icon, and stores each
// part in the HUD for later updates.
void BuildBoss(Engine::Transform* top, LevelHudPanel& hud) {
  Engine::Image* frame = Picture(top, "BossBar", L::kBossFrame, L::kBoss.offset, L::kBoss.size, true);
  frame->raycastTarget = false;
  // The bar is hidden twice, by alpha 0 here and by the inactive object at the end, so showing it
  // takes both activating the object and raising the alpha.
  frame->gameObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
  Engine::Image* fill = Picture(frame->rectTransform(), "Fill", L::kBossFill, {0.0f, 0.0f}, L::kBoss.size);
  fill->raycastTarget = false;
  fill->type = Engine::Image::Type::Filled;
  // The bar shrinks sideways, where the spell book meter fills vertically.
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  hud.bossLevelFill = fill;
  hud.bossLevelPercentage = UISystem::BuildTintedLabel(frame->rectTransform(), "Percentage", {0.0f, 0.0f}, L::kBoss.size, 30, L::kTextColor);
  hud.bossLevelHealth = UISystem::BuildTintedLabel(frame->rectTransform(), "Health", {200.0f, 0.0f}, {200.0f, 44.0f}, 30, L::kTextColor);
  Engine::Image* head = Picture(frame->rectTransform(), "BossHead", L::kBossHead, L::kBossHeadOffset, L::kBossHeadSize);
  head->raycastTarget = false;
  hud.bossHeadIcon = head->gameObject();
  Engine::Image* cat = Picture(frame->rectTransform(), "GrimpawHead", L::kGrimpawHead, L::kBossHeadOffset, L::kBossHeadSize);
  cat->raycastTarget = false;
  // Both heads share one offset and size. The boss head is the default and this one stays off, so
  // a switch has to hide one and show the other.
  cat->gameObject()->SetActive(false);
  hud.grimpawHeadIcon = cat->gameObject();
  frame->gameObject()->SetActive(false);
  hud.bossLevelHud = frame->gameObject();
}

// Makes an object with no parent, so whoever instantiates it has to place it under a canvas. The
// picture is half transparent and lets taps through to what lies below.
Engine::GameObject* Burst(const char* name, Vector2 size) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name);
  rect->SetSizeDelta(size);
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  image->sprite = Engine::SpriteCatalog::Find(L::kBurstSprite);
  image->color = {1.0f, 1.0f, 1.0f, 0.5f};
  image->raycastTarget = false;
  rect->gameObject()->AddComponent<Engine::ParticleSystem>();
  return rect->gameObject();
}

}  // namespace

// Registers factories rather than finished objects: each lambda builds a new, parentless object
// when it is run. BuildLevelHud calls this every time, so building a second HUD registers the same
// keys again.
void RegisterTemplates() {
  Engine::Templates::Register(IconMoves, [] {
    Engine::RectTransform* rect = Engine::CreateUiObject("Icon_Moves");
    rect->SetSizeDelta(L::kFlyIconSize);
    // The scale has to be animated up by whoever shows the icon; left alone it stays invisible.
    rect->SetLocalScale(Engine::Vector3::zero());  // it pops up from nothing
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->sprite = Engine::SpriteCatalog::Find(L::kFlyIconSprite);
    image->raycastTarget = false;
    UISystem::BuildTintedLabel(rect, "Text", {0.0f, 0.0f}, L::kFlyIconSize, L::kFlyFontSize, L::kTextColor);
    return rect->gameObject();
  });
  Engine::Templates::Register(CircleEffect, [] { return Burst("Circle_Effect1", L::kBurstSize); });
  RewardPanelTemplates::RegisterSmallCircleEffect();
}

// Builds and wires the whole HUD and returns the facade, which sits on the root object next to the
// LevelHudPanel. The root is active by the time the caller gets it.
GameHUDSF* BuildLevelHud() {
  RegisterTemplates();
  Engine::RectTransform* root = Engine::CreateUiObject("GameHUD");
  // The parts are wired before anything wakes.
  root->gameObject()->SetActive(false);
  auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = L::kSortingOrder;
  auto* scaler = root->gameObject()->AddComponent<Engine::CanvasScaler>();
  scaler->referenceResolution = L::kReference;
  // The whole HUD on screens of any shape: wider ones get room at the sides.
  scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;

  // Holds the dimming layer and the top and bottom parts. The chain banner, skip button, click
  // blocker and result panel hang directly under the root instead, so hiding this object leaves
  // them alone, and being added later they draw over it.
  Engine::RectTransform* content = Engine::CreateUiObject("Content", root);
  content->Stretch();
  // Created before the top and bottom parts, so the dimming covers the view behind the HUD but not
  // those two parts.
  Engine::RectTransform* dim = Engine::CreateUiObject("DimForAnimations", content);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = L::kDimColor;
  dim->gameObject()->SetActive(false);
  Engine::RectTransform* top = EdgePart(content, "TopHud", true, L::kTopSize, L::kTopSprite);
  Engine::RectTransform* bottom = EdgePart(content, "BottomHud", false, L::kBottomSize, L::kBottomSprite);

  // The panel is added before the Build functions run because they write their pointers straight
  // into it.
  auto* hud = root->gameObject()->AddComponent<LevelHudPanel>();
  hud->content = content->gameObject();
  hud->DimForAnimations = dim->gameObject();
  hud->topHud = top->gameObject();
  hud->bootomHud = bottom->gameObject();
  BuildBanner(top, "RegularBanner", L::kBannerRegular, hud->regularLevelBanner);
  BuildBanner(top, "HardBanner", L::kBannerHard, hud->hardLevelBanner);
  BuildBanner(top, "SuperHardBanner", L::kBannerSuperHard, hud->superHardLevelBanner);
  // Goals, rewards and the boss bar all go under the top part in this order, so the boss bar draws
  // over the others when it is shown.
  TargetsPanel* targets = BuildTargets(top);
  RewardsPanel* rewards = BuildRewards(top);
  hud->targetsPanel = targets;
  hud->rewardsPanel = rewards;
  Engine::Image* settings = Picture(top, "Settings", L::kSettingsSprite, L::kSettings.offset, L::kSettings.size);
  hud->settingsButton = settings->gameObject()->AddComponent<Engine::Button>();
  BuildBoss(top, *hud);
  BoosterPanel* boosters = BuildBoosters(bottom);
  BuildCharger(bottom, *hud);
  BuildThrower(bottom, *hud);
  // Each field is bound to a slot number, so BuildBoosters has to run first and make at least four
  // buttons; the index isn't checked.
  const auto destination = [&](size_t slot) { return boosters->boosterButtons[slot]->gameObject(); };
  hud->hammerBooster = destination(0);
  hud->swapBooster = destination(1);
  hud->rowBooster = destination(2);
  hud->columnBooster = destination(3);

  MatchThree::ChainBanner* chain = BuildChainBanner(root);
  // The facade and the LevelHudPanel point to the same three panels, so replacing one means
  // updating both.
  auto* facade = root->gameObject()->AddComponent<GameHUDSF>();
  facade->chainBanner = chain;
  facade->boosterPanel = boosters;
  facade->targetsPanel = targets;
  facade->rewardsPanel = rewards;
  facade->levelHudPanel = hud;
  Engine::Image* skip = Picture(root, "SkipFinalePanel", L::kSkipSprite, L::kSkipOffset, L::kSkipSize, true);
  facade->clickSkipFinale = skip->gameObject()->AddComponent<Engine::Button>();
  UISystem::BuildTintedLabel(skip->rectTransform(), "Text", {0.0f, 0.0f}, L::kSkipSize, L::kSkipFontSize, L::kTextColor)->text =
      Localised("id_hud_skip", "Skip");
  facade->SkipFinalePanel = skip->gameObject();
  // Comes after the skip button and so lies over it: while the blocker is active, it also covers
  // that button.
  Engine::RectTransform* blocker = Engine::CreateUiObject("ClickBlocker", root);
  blocker->Stretch();
  // Fully transparent, yet the image still catches taps because its raycastTarget is left on.
  // Without an image there would be nothing to hit.
  blocker->gameObject()->AddComponent<Engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
  facade->clickBlocker = blocker->gameObject();
  // Called after the blocker is in place, so what it adds under the root lies above the blocker.
  facade->customLevelResultPanel = BuildCustomLevelResultPanel(root);
  // Has to stay last: components wake here and find their references set. Anything wired after
  // this line would be absent when they wake.
  root->gameObject()->SetActive(true);
  return facade;
}

}  // namespace Harrowind::TQV::HudTemplates
