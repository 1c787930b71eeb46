// A mesh flattened along the light onto the floor, whose height is uParams.x.
#include "Solid"

#ifdef VERTEX
void main() {
  vec3 world = (aToWorld * vec4(aPosition, 1.0)).xyz;
  world -= uLightDirection * max(world.y - uParams.x, 0.0) / uLightDirection.y;
  gl_Position = uViewProjection * vec4(world.x, uParams.x, world.z, 1.0);
}
#else
void main() { result = vec4(1.0); }
#endif
