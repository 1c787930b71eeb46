// Tints a white sprite in a saber's colour. Its thin parts shimmer, and its densest burn pale.
#include "Flat"

#ifdef FRAGMENT
uniform vec4 _GlowColorSaber;
uniform float _Shimmer;

// What white light scatters as.
const vec3 kMoonlight = vec3(0.55, 0.66, 1.0);

// A pale halo would be lost on the light backdrop, so most of the white is taken out of it.
vec3 Saturated(vec3 color) {
  float least = min(color.r, min(color.g, color.b));
  float most = max(color.r, max(color.g, color.b));
  vec3 pure = (color - least * 0.8) / max(most - least * 0.8, 0.01);
  return mix(kMoonlight, pure, smoothstep(0.0, 0.2, most - least));
}

// Ripples that run from the hilt to the tip, over a flicker of the whole.
float Shimmer(float along) {
  return 0.4 * sin(along * 1.7 - uTime * 21.0) + 0.25 * sin(along * 4.3 - uTime * 37.0) +
         0.35 * sin(uTime * 53.0);
}

void main() {
  vec4 layer = texture(uTexture, vUv, -0.5);
  vec3 tint = mix(Saturated(_GlowColorSaber.rgb), vec3(1.0), 0.6 * smoothstep(0.96, 1.0, layer.g));
  float strength = 1.0 + _Shimmer * (1.0 - layer.a) * Shimmer(vExtra.x);
  result = vec4(layer.rgb * tint, layer.a) * vColor * strength;
}
#endif
