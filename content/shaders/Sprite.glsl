#include "Flat"

#ifdef FRAGMENT
void main() {
  // The bias picks the finer of two mipmap levels, which keeps a drawing crisp.
  result = texture(uTexture, vUv, -0.5) * vColor;
}
#endif
