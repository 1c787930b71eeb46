#pragma once

/// Makes cameras, lights and renderers known to content.
void RegisterRenderComponents();
