// A stroke with round ends. In half widths, vExtra.x runs along it, y across it and z is its
// length; w is the share of the width that is glow.
#include "Flat"

#ifdef FRAGMENT
void main() {
  float away = length(vec2(vExtra.x - clamp(vExtra.x, 0.0, vExtra.z), vExtra.y));
  float pixel = length(vec2(dFdx(vExtra.y), dFdy(vExtra.y))) + 1e-4;
  float core = clamp((1.0 - vExtra.w - away) / pixel + 0.5, 0.0, 1.0);
  float fade = clamp((1.0 - away) / max(vExtra.w, 1e-4), 0.0, 1.0);
  result = vColor * max(core, fade * fade * vExtra.w * 0.7);
}
#endif
