#include <cstdlib>

namespace {

// These tests must never reach real sound hardware. The test runner is meant to set the dummy driver; when it
// does not, it is set here before any test opens a device. An explicit choice is left alone.
const bool dummyDriverChosen = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

}  // namespace
