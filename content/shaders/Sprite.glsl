#include "Flat"

#ifdef FRAGMENT
void main() {
  // The bias keeps a drawing crisp at the sizes between two mipmap levels.
  result = texture(uTexture, vUv, -0.5) * vColor;
}
#endif
