#pragma once

// ALSA prints its own complaints to stderr (for example "cannot find card
// '0'" on a machine without sound hardware) whenever SDL probes it. The game
// already says once that it has no sound, so those lines are noise: this
// installs an error handler that drops them. Safe to call many times and on
// machines without ALSA.
void quietAlsaErrors();
