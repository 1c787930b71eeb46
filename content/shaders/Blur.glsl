// Half of a Gaussian blur, two steps of uParams.xy wide, in five filtered samples.
#include "Flat"

#ifdef FRAGMENT
float Pair(float steps) {
  return texture(uTexture, vUv + uParams.xy * steps).a +
         texture(uTexture, vUv - uParams.xy * steps).a;
}

void main() {
  result = vec4(0.204 * texture(uTexture, vUv).a + 0.304 * Pair(1.41) + 0.094 * Pair(3.29));
}
#endif
