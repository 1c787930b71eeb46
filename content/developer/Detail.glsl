// A sprite with a tiled texture multiplied over it.
#include "Flat"

#ifdef FRAGMENT
uniform sampler2D _DetailTex1;
uniform vec2 _DetailTex1Scale;

void main() {
  vec3 detail = texture(_DetailTex1, vExtra.xy * _DetailTex1Scale).rgb;
  result = texture(uTexture, vUv) * vColor * vec4(detail, 1.0);
}
#endif
