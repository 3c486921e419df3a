/*
 * Fills a row's texts from a bundle and forwards presses of its button to the bundle's listener.
 */
#include "events/screens/HabitatActionTab.h"

#include <utility>

#include "platform/engine/CloneMap.h"

void HabitatActionTab::Initialize(std::shared_ptr<ArgBundle> bundle) {
  if (!bundle) bundle = std::make_shared<ArgBundle>();
  if (title) title->text = bundle->GetString("title", "");
  if (cost) cost->text = bundle->GetString("cost", "");
  // Without a listener at this moment the button stays unwired, even if one is put into the bundle
  // later.
  if (!doitButton || !bundle->GetListner("onClick")) return;
  doitButton->onClick.AddListener([bundle] {
    if (const ArgBundle::Listener onClick = bundle->GetListner("onClick")) onClick(*bundle);
  });
}

void HabitatActionTab::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(title, cost, doitButton);
}
