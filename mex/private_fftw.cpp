// Only for a plug-in with its own copy of FFTW: in a shared one this would void the host's plans.

#include <fftw3.h>

namespace {

/// FFTW's planner outlives its plans, and would be lost each time the plug-in is unloaded.
[[gnu::destructor]] void release_planner() {
  fftw_cleanup();
}

}  // namespace
