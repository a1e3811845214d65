#pragma once

namespace kalvurem {

// The game's own settings for its process, made once at start-up before anything is
// written.

// A file that would grow past the process's file-size limit (RLIMIT_FSIZE, "ulimit -f")
// makes the system send SIGXFSZ, which by default kills the process: a save would end the
// game and lose the season. Ignored, the signal leaves the write to fail as a write does
// ("File too large"), and the save is refused like one to a full disk.
void ignoreFileSizeLimitSignal();

} // namespace kalvurem
