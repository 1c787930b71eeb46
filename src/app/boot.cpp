/*
 * Brings the game up in a fixed order: component classes, outside services, preloaded objects, and
 * the first scene last. Each step prepares what the later ones may use, so they should not be
 * swapped.
 */
#include "app/boot.h"

#include "ads/components.h"
#include "bounce/components.h"
#include "engine/components.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/pre_load_objects.h"
#include "foundation/components.h"
#include "interaction/components.h"
#include "services/ads/admob_stand_in.h"
#include "services/ads/iron_source_stand_in.h"
#include "services/components.h"
#include "services/consent/consent_stand_in.h"
#include "services/review/review_stand_in.h"
#include "services/services.h"
#include "shell/components.h"
#include "weapons/components.h"
#include "workshop/components.h"

void RegisterAllComponents() {
  RegisterEngineComponents();
  RegisterServiceComponents();
  RegisterFoundationComponents();
  RegisterInteractionComponents();
  RegisterWeaponComponents();
  RegisterAdComponents();
  RegisterShellComponents();
  RegisterWorkshopComponents();
  RegisterBounceComponents();
}

void InstallStandIns() {
  Services::InstallIfMissing<Admob::Sdk, AdmobStandIn>();
  Services::InstallIfMissing<IronSource::Sdk, IronSourceStandIn>();
  Services::InstallIfMissing<ConsentSdk, ConsentStandIn>();
  Services::InstallIfMissing<IReviewService, ReviewStandIn>();
}

void BootGame(const std::string& scene) {
  // Content refers to components by their registered names, so this precedes anything that is
  // built from content.
  RegisterAllComponents();
  InstallStandIns();
  Zentar::Essentials::Infos::PreLoadObjects::Create();
  // An empty name, which is also the default, picks the scene at index 0; any other name is loaded
  // as given.
  Scenes::Load(scene.empty() ? Scenes::NameAt(0) : scene);
}
