// Camouflage over a weapon's own shading. The pattern is anchored to the drawing, so it runs on
// from piece to piece and moves with each. A switch is 0 or 1.
#include "Flat"

#ifdef FRAGMENT
// The pattern's red, green, blue and black each stand for a tint, whose alpha is how much it covers.
uniform sampler2D _CamoPatternMap;
uniform vec2 _PatternTiling;
uniform vec4 _CamoRedTint, _CamoGreenTint, _CamoBlueTint, _CamoBlackTint;
uniform vec4 _Color;

// Relief: a height map, pressed into the chosen tints or into all.
uniform sampler2D _NormalMap_Pattern;
uniform vec2 _NormalMapPatternTilling;
uniform float _NormalOnRed, _NormalOnGreen, _NormalOnBlue, _NormalOnBlack, _NormalOnAll;
uniform float Vector1_71D4F6E;
#define RELIEF_DEPTH Vector1_71D4F6E

// Distortion: the pattern ripples like water.
uniform float _EnableCamoDistortion, _DistortionSpeed, _DistortionScale, _DistortionPower;

// Rainbow: the hues turn along the weapon and with time.
uniform float _EnableRainbow, Vector1_9d55d8f80d2142999c31e938967dff93;
#define RAINBOW_SPEED Vector1_9d55d8f80d2142999c31e938967dff93

// The moving mask: as it rises from the least to the most of _InMinMaxColorChange, three tints give
// way to three others, behind a front in the colour that a saber's blade also takes.
uniform sampler2D _MaskChangeTex;
uniform vec2 _MaskMovement, _MaskScale, _InMinMaxColorChange;
uniform vec4 Color_DD14EC1F, Color_BB4E698A, Color_A4965543, _GlowColorSaber;
uniform float Boolean_A29FA5AD;
#define MASK_ON Boolean_A29FA5AD
#define MASKED_RED Color_DD14EC1F
#define MASKED_GREEN Color_BB4E698A
#define MASKED_BLUE Color_A4965543

// A metallic finish: harder light, and a glint that travels along the weapon.
uniform float Boolean_A29FA5AD_1;
#define METALLIC Boolean_A29FA5AD_1

// At a tiling of 1, a texture spans this many world units.
const float kSpan = 10.24;
const vec3 kLuminance = vec3(0.21, 0.71, 0.07);
const vec2 kTowardsLight = vec2(-0.004, -0.008);

vec2 Ripple(vec2 place) {
  vec2 wave = sin(place.yx * _DistortionScale + uTime * _DistortionSpeed * vec2(1.0, 1.3));
  return wave * _DistortionPower;
}

float Relief(vec2 uv, vec4 weights) {
  vec4 chosen = vec4(_NormalOnRed, _NormalOnGreen, _NormalOnBlue, _NormalOnBlack);
  if (_NormalOnAll + dot(chosen, vec4(1.0)) < 0.5) return 0.0;
  uv *= _NormalMapPatternTilling;
  float slope = texture(_NormalMap_Pattern, uv).r - texture(_NormalMap_Pattern, uv + kTowardsLight).r;
  return slope * RELIEF_DEPTH * max(_NormalOnAll, dot(weights, chosen));
}

vec3 TurnHue(vec3 color, float angle) {
  const vec3 grey = vec3(0.57735);
  return mix(grey * dot(grey, color), color, cos(angle)) + cross(grey, color) * sin(angle);
}

vec4 Paint(vec2 uv, vec4 weights) {
  vec4 paint = mat4(_CamoRedTint, _CamoGreenTint, _CamoBlueTint, _CamoBlackTint) * weights;
  if (MASK_ON > 0.5) {
    float mask = texture(_MaskChangeTex, uv * _MaskScale + _MaskMovement * uTime).r;
    float change = smoothstep(_InMinMaxColorChange.x, _InMinMaxColorChange.y, mask);
    paint = mix(paint, mat4(MASKED_RED, MASKED_GREEN, MASKED_BLUE, _CamoBlackTint) * weights, change);
    paint.rgb += _GlowColorSaber.rgb * change * (1.0 - change) * (1.0 - weights.w);
  }
  if (_EnableRainbow > 0.5) paint.rgb = TurnHue(paint.rgb, (uv.x + uv.y) * 6.0 - uTime * RAINBOW_SPEED);
  return paint;
}

// Only the layer's brightness is used, evened out by its median: brown wood would muddy the tints.
vec3 Light(vec3 paint, float brightness, float median, float relief) {
  float shade = min(0.88 * brightness / max(median, 0.05), 1.3) * (1.0 + relief);
  float gloss = 1.6 * (brightness - max(0.45, median + 0.15));
  if (METALLIC > 0.5) {
    float glint = max(0.0, 1.0 - 14.0 * abs(fract((vExtra.x + 0.6 * vExtra.y) * 0.06 - uTime * 0.2) - 0.5));
    shade *= 0.45 + 0.65 * shade + 0.7 * glint;
    gloss = max(gloss, 0.0) + 0.2 * glint * glint * shade;
  }
  return mix(clamp(paint * shade, 0.0, 1.0), vec3(1.0), clamp(gloss, 0.0, 1.0));
}

void main() {
  vec4 layer = texture(uTexture, vUv, -0.5);
  // Most of a piece's rectangle is empty. Pixels beside the piece stay, for their derivatives.
  if (layer.a + fwidth(layer.a) == 0.0) discard;

  vec2 place = vec2(vExtra.x, -vExtra.y);
  vec2 uv = place / kSpan;
  vec2 rippled = _EnableCamoDistortion > 0.5 ? uv + Ripple(place) / kSpan : uv;

  vec3 pattern = texture(_CamoPatternMap, rippled * _PatternTiling, -0.5).rgb;
  vec4 weights = vec4(pattern, max(0.0, 1.0 - pattern.r - pattern.g - pattern.b));
  vec4 paint = Paint(uv, weights);

  float brightness = dot(layer.rgb, kLuminance) / max(layer.a, 0.004);
  vec3 lit = Light(paint.rgb, brightness, vExtra.z, Relief(uv, weights));
  layer.rgb = mix(layer.rgb, lit * layer.a, min(paint.a, 1.0));
  result = layer * vColor * vec4(_Color.rgb * _Color.a, _Color.a);
}
#endif
