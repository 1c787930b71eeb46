// A mesh under the directional light. All but the highlight is worked out at the vertices.
#include "Solid"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vHalfway;

#ifdef VERTEX
uniform vec4 _Color;
// The world size of one repeat of the texture; along an axis with 0 it is stretched over the face.
uniform vec2 _TileSize;

void main() {
  vec4 world = aToWorld * vec4(aPosition, 1.0);
  vec3 scale = vec3(length(aToWorld[0]), length(aToWorld[1]), length(aToWorld[2]));
  vec2 span = vec2(dot(aUSpan, scale), dot(aVSpan, scale));
  // A whole number of repeats, so that no tile is cut at an edge.
  vec2 repeats = max(round(span / max(_TileSize, 1e-4)), 1.0);
  vUv = aUv * mix(vec2(1.0), repeats, step(1e-4, _TileSize));

  vNormal = normalize(mat3(aToWorld) * (aNormal / max(scale * scale, 1e-8)));
  vHalfway = normalize(uEye - world.xyz) - uLightDirection;
  // The light wraps round, so that the far side of a shape keeps its form.
  float lit = 0.5 - 0.5 * dot(vNormal, uLightDirection);
  vec3 light = uAmbient + uLightColor * lit * lit;
  vec4 tint = aColor * _Color;
  vColor = vec4(tint.rgb * light, 1.0) * tint.a;
  gl_Position = uViewProjection * world;
}
#else
uniform sampler2D _MainTex;
uniform float _Gloss;
uniform vec4 _Emission;

void main() {
  float facing = dot(normalize(vNormal), normalize(vHalfway));
  float highlight = clamp(facing * 12.0 - 11.0, 0.0, 1.0);
  highlight *= highlight;
  result = texture(_MainTex, vUv, -0.5) * vColor;
  result.rgb += (_Emission.rgb + highlight * highlight * _Gloss) * result.a;
}
#endif
