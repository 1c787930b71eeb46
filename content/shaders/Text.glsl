// Glyphs from a signed distance field; vExtra.x is the field's value at the edge to draw.
#include "Flat"

#ifdef FRAGMENT
void main() {
  float field = texture(uTexture, vUv, -1.0).a;
  // vExtra.yz is the field's change across the whole atlas, so this is its change over a pixel.
  float pixel = 0.7071 * length(vec4(dFdx(vUv) * vExtra.yz, dFdy(vUv) * vExtra.yz));
  float edge = max(vExtra.x, 0.5 * pixel);
  result = vColor * clamp((field - edge) / pixel + 0.5, 0.0, 1.0);
}
#endif
