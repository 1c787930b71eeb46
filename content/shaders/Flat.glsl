// What the shaders of sprites, text, particles and lines share. Include it and write a fragment
// stage. Textures, vColor and the result all carry premultiplied alpha.

VARYING vec2 vUv;
VARYING vec4 vColor;
// For a sprite: xy is the place in its drawing in world units, z its median brightness.
VARYING vec4 vExtra;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
uniform mat4 uViewProjection;

void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vExtra = aExtra;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
uniform vec2 uTargetSize;
uniform vec4 uParams;
uniform float uTime;
out vec4 result;
#endif
