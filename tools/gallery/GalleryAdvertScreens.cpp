// The advert network's test advert and the consent service's forms, over the main menu.
#include "platform/vendors/TestAdverts.h"
#include "platform/vendors/TestConsent.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

constexpr const char* kGalleryUnit = "gallery";

void CloseAdvert() { Vendors::TestAdverts::CloseShowing(); }

// Leaves the consent state as the run had it: not required, nothing stored.
void CloseConsent() {
  // A form still open is answered first and the reset comes last, so an answer given here does not
  // stay behind for the next screen.
  if (Vendors::TestConsent::IsFormShowing()) Vendors::TestConsent::Answer(false);
  Vendors::TestConsent::SetMode(Vendors::TestConsent::Mode::None);
  Vendors::TestConsent::ResetConsent();
}

// Consent is made required and reset before the update, so the form is due even if an earlier
// screen left an answer. The flag picks which form opens, and the half second leaves it on show
// before the routine ends.
Engine::Routine ShowConsentForm(GalleryStage& stage, bool privacyOptions) {
  Vendors::TestConsent::SetMode(Vendors::TestConsent::Mode::Required);
  Vendors::TestConsent::ResetConsent();
  Vendors::TestConsent::Update({}, nullptr);
  if (privacyOptions)
    Vendors::TestConsent::ShowPrivacyOptionsForm(nullptr);
  else
    Vendors::TestConsent::LoadAndShowConsentFormIfRequired(nullptr);
  co_await stage.Seconds(0.5f);
}

}  // namespace

// Each entry pairs a routine that opens its screen with a function that closes it. The two consent
// entries share both and differ only in the flag.
void AddAdvertScreens(GalleryScreens& screens) {
  screens.Add({"advert_test", "The test advert with its close control", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The advert is loaded under the same unit name that it is then shown by.
                 Vendors::TestAdverts::LoadRewardedAd(kGalleryUnit);
                 Vendors::TestAdverts::ShowRewardedAd(kGalleryUnit);
                 co_await stage.Seconds(1.0f);
               },
               &CloseAdvert});
  screens.Add({"consent_form", "The advertising consent form at a start in a consent region", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowConsentForm(stage, false); }, &CloseConsent});
  screens.Add({"consent_privacy_options", "The privacy options reopened from the settings", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowConsentForm(stage, true); }, &CloseConsent});
}

}  // namespace Dwimbles::Gallery
