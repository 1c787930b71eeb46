#pragma once

/// Makes the interface toolkit's components known to content.
void RegisterUiComponents();
