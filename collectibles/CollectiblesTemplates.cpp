#include "collectibles/CollectiblesTemplates.h"

#include "collectibles/CollectiblesLayout.h"
#include "collectibles/CollectiblesListItemView.h"
#include "collectibles/viewmodels/CollectibleListViewModel.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::CollectiblesTemplates {

namespace L = CollectiblesLayout;

namespace {

ProgressBarView* BuildBar(Engine::Transform* parent) {
  Engine::RectTransform* root = UISystem::BuildBox(parent, "ProgressBar", L::kBarOffset, L::kBarSize);
  root->gameObject()->SetActive(false);
  auto* mask = UISystem::Sliced(root->gameObject(), L::kBarBackSprite);
  mask->raycastTarget = false;
  Engine::RectTransform* bar = Engine::CreateUiObject("Bar", root);
  bar->SetAnchorMin({0.0f, 0.5f});
  bar->SetAnchorMax({0.0f, 0.5f});
  bar->SetPivot({0.0f, 0.5f});
  bar->SetSizeDelta({0.0f, L::kBarSize.y});
  UISystem::Sliced(bar->gameObject(), L::kBarFillSprite)->raycastTarget = false;
  auto* view = root->gameObject()->AddComponent<ProgressBarView>();
  view->mask = mask;
  view->barBorderSize = 40.0f;
  root->gameObject()->SetActive(true);
  return view;
}

}  // namespace

Engine::GameObject* BuildRow(const std::string& collectionId) {
  Engine::RectTransform* root = Engine::CreateUiObject(L::kRowTemplatePrefix + collectionId);
  root->SetSizeDelta(L::kRowSize);
  root->gameObject()->SetActive(false);  // fields first, then the wake
  auto* row = root->gameObject()->AddComponent<CollectiblesListItemView>();
  row->coverColor = L::CoverColor(collectionId);
  row->premiumMaterial = L::kPremiumTint;
  row->itemButton = UISystem::BuildButton(root, "ItemButton", L::kRowSprite, {}, L::kRowSize, "");
  Engine::Image* cover = UISystem::BuildPicture(root, "Cover", L::kCoverSprite, L::kCoverOffset, L::kCoverSize);
  cover->color = row->coverColor;
  row->coverImage = cover;
  Engine::Text* title = UISystem::BuildLabel(root, "Title", L::kTitleOffset, L::kTitleSize, L::kTitleFontSize);
  title->color = L::kTitleText;
  row->titleText = title;

  Engine::RectTransform* progress = UISystem::BuildBox(root, "Progress", {}, L::kRowSize);
  row->progressContainer = progress->gameObject();
  ProgressBarView* bar = BuildBar(progress);
  row->progressBar = bar;
  Engine::Text* fraction = UISystem::BuildLabel(bar->transform(), "Fraction", {}, L::kBarSize, L::kBarFontSize);
  fraction->color = Engine::Color::white();
  row->progressText = fraction;

  row->completedContainer =
      UISystem::BuildPicture(root, "Completed", L::kDoneSprite, L::kDoneOffset, L::kDoneSize)->gameObject();
  row->completedContainer->SetActive(false);
  row->badgeContainer = UISystem::BuildPicture(root, "Badge", L::kBadgeSprite, L::kBadgeOffset, L::kBadgeSize)->gameObject();
  row->badgeContainer->SetActive(false);
  row->tutorialOverlay = root->gameObject()->AddComponent<TutorialOverlayTransformInfo>();
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

void Register() {
  const auto books = CollectibleListViewModel::Instance() ? CollectibleListViewModel::Instance()
                                                          : CollectibleListViewModel::LoadBuiltIn();
  if (!books) return;
  for (const auto& model : books->collections) {
    if (!model || model->listItemView.empty() || Engine::Templates::Has(model->listItemView)) continue;
    Engine::Templates::Register(model->listItemView, [id = model->collectionId] { return BuildRow(id); });
  }
}

}  // namespace Harrowind::TQV::CollectiblesTemplates
