// Pulls red and blue apart towards the screen's edges, by the share uParams.x at its corners.
#include "Flat"

#ifdef FRAGMENT
void main() {
  vec2 outward = vUv - 0.5;
  vec2 shift = outward * length(outward) * uParams.x;
  result = texture(uTexture, vUv - shift);
  result.r = texture(uTexture, vUv).r;
  result.b = texture(uTexture, vUv - 2.0 * shift).b;
}
#endif
