// What the shaders of meshes share.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aUSpan;
layout(location = 4) in vec3 aVSpan;
layout(location = 5) in mat4 aToWorld;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uParams;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#else
out vec4 result;
#endif
