#include "engine/platform/sdl/DriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace yuki {

void PinLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace yuki

#if defined(__SANITIZE_ADDRESS__)
// The leak check's own record of the threads' dynamic TLS blocks (taken from __tls_get_addr) misreads a
// block of the GL driver's on this glibc, depending only on how memory happens to be laid out, and the
// check then crashes at exit instead of reporting. Without that record it still scans every thread's
// stack and static TLS; what only a driver's dynamic TLS would keep could at worst be reported as leaked,
// never missed. The sanitizer asks the program for these defaults; ASAN_OPTIONS still comes on top.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
