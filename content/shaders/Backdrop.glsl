// For a picture that fills the view and so is hardly ever shrunk: choosing a mipmap for each of its
// pixels would cost a software rasteriser a third more.
#include "Flat"

#ifdef FRAGMENT
void main() {
  result = textureLod(uTexture, vUv, 0.0) * vColor;
}
#endif
