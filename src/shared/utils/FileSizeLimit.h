#pragma once

#include <csignal>

namespace orvane {

// Past a file-size limit (RLIMIT_FSIZE) the kernel ends the process with SIGXFSZ. Ignored, the
// write fails with EFBIG instead and the writer's own failure path runs: the store reports the
// write as failed and keeps everything synced before it.
inline void failWritesPastFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace orvane
