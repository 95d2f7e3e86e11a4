#pragma once

namespace yuki {

// Keeps every library loaded so far (the GL driver among them) to the end of the process. Once the
// driver is unloaded, the memory its globals pointed to would look leaked to the address sanitizer.
// Call it once a GL context exists.
void PinLoadedLibraries();

}  // namespace yuki
