#pragma once

#include <string>

#include "engine/render/camera.h"

/// Writes what a camera sees as a PNG with a transparent background. A missing folder is created.
namespace CaptureScreenshot {

/// Works the transparency out from a picture on black and one on white.
void CaptureTransparentScreenshot(Camera& camera, int width, int height, const std::string& path);
/// Takes one picture, on a transparent background.
void SimpleCaptureTransparentScreenshot(Camera& camera, int width, int height,
                                        const std::string& path);

}  // namespace CaptureScreenshot
