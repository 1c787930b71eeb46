/*
 * Makes the banner from its template and works out the room that it takes on screen.
 */
#include "services/ads/placeholder_banner.h"

#include "engine/assets/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"

Ref<PlaceholderBanner> PlaceholderBanner::Create() {
  const auto banner = Instantiate(Template<PlaceholderBanner>::Named("PlaceholderBanner"));
  banner->GetGameObject().KeepAcrossLoads();
  return banner;
}

Vec2 PlaceholderBanner::SizeInPixels() const {
  // The canvas scale turns interface units into pixels: 320 by 50 at a factor of 2 gives 640 by
  // 100.
  return _link->GetRect().SizeDelta() * GetComponent<Canvas>()->ScaleFactor();
}

void PlaceholderBanner::Describe(Fields& fields) { fields.Add("_link", _link); }
