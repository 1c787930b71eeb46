#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/ui/image.h"

namespace Build {

/// One round of the tile counter.
class BulletTileUI : public Component {
 public:
  /// The pictures of a live round and of a shot one.
  using SpritePair = std::vector<Asset<Sprite>>;

  const SpritePair& Sprites() const { return _sprites; }
  void SetSprites(SpritePair sprites) { _sprites = std::move(sprites); }

  bool Shooted() const { return _shooted; }
  void SetShooted(bool shooted) {
    _shooted = shooted;
    _image->SetSprite(_sprites.at(shooted ? 1 : 0));
  }

  RectTransform& GetRect() const { return _image->GetRect(); }

 protected:
  void Describe(Fields& fields) override {
    fields.Add("_image", _image);
    fields.Watch("Shooted", _shooted);
  }

 private:
  /// On the tile's own object.
  Ref<Image> _image;
  bool _shooted = false;
  SpritePair _sprites;
};

}  // namespace Build
