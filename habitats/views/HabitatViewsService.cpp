/*
 * Looks a decoration up by action id in the live build view on every call and returns a non-owning
 * button pointer, null when the view or the decoration is missing.
 */
#include "habitats/views/HabitatViewsService.h"

#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/DecorationView.h"

namespace Harrowind::TQV {

namespace {
DecorationView* Decoration(const std::string& actionId) {
  const BuildHabitatView* view = BuildHabitatView::Instance();
  return view != nullptr ? view->FindDecorationView(actionId) : nullptr;
}
}  // namespace

// Also null when the decoration exists but its expandButton is unset.
Engine::Button* HabitatViewsService::DecorationExpandButton(const std::string& actionId) {
  const DecorationView* decoration = Decoration(actionId);
  return decoration != nullptr ? decoration->expandButton.get() : nullptr;
}

Engine::Button* HabitatViewsService::DecorationBuildButton(const std::string& actionId) {
  const DecorationView* decoration = Decoration(actionId);
  return decoration != nullptr ? decoration->buyButton.get() : nullptr;
}

}  // namespace Harrowind::TQV
