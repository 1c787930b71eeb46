// Darkens the screen where a blurred silhouette of the same view covers it.
#include "Flat"

#ifdef FRAGMENT
void main() {
  result = vColor * texture(uTexture, gl_FragCoord.xy / uTargetSize).a;
}
#endif
