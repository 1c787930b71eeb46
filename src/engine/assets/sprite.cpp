/*
 * Builds a sprite from one layer of a drawing and that layer's texture, through the shared asset
 * cache. A missing drawing or layer gives null, while a missing texture throws.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/field_reader.h"

Asset<Sprite> Sprite::FindByName(const std::string& name) {
  const auto make = [&]() -> Asset<Resource> {
    // "Tree/leaf" asks for layer "leaf" of drawing "Tree"; without a slash the whole name is the
    // drawing's.
    const size_t slash = name.find('/');
    auto sprite = std::make_shared<Sprite>();
    sprite->SetName(name);
    sprite->_drawing = Resources::Find<Drawing>(name.substr(0, slash));
    if (!sprite->_drawing) return nullptr;
    sprite->_layer = sprite->_drawing->FindLayer(slash == name.npos ? "" : name.substr(slash + 1));
    if (!sprite->_layer) return nullptr;
    sprite->_texture = Resources::Get<Texture>(sprite->_layer->texture);
    const Vec4 rect = sprite->_layer->rect;
    const Vec2 pixels(sprite->_texture->Size());
    // The rect is x, y, width and height: (64, 0, 32, 32) in a 128 by 64 texture gives (0.5, 0) to
    // (0.75, 0.5).
    sprite->_uv = {Vec2(rect.x, rect.y) / pixels, Vec2(rect.x + rect.z, rect.y + rect.w) / pixels};
    sprite->_patches = PatchesOf(*sprite->_layer, pixels);
    return sprite;
  };
  return std::static_pointer_cast<Sprite>(Resources::Cached(kKind, name, make));
}

void Sprite::Load(const FieldReader& source) { source.Fail("expected a sprite's name"); }
