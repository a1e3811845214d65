/*
 * Sets how SIGXFSZ is handled process-wide, for all threads alike.
 */
#include "platform/ProcessSetUp.h"

#include <csignal>

namespace kalvurem {

void ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace kalvurem
