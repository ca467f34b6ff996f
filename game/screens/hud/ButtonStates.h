#pragma once

namespace platform {
class Button;
}

/// Shows a button's normal or disabled look and lets it take clicks or not, touching each only when it differs.
void setButtonUsable(platform::Button& button, bool usable);
