#include "platform/audio/AlsaErrors.h"

#include <dlfcn.h>

namespace plat {

namespace {

// The ALSA error handler: file, line, function, error number, then a printf format and its values.
using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(AlsaHandler);

void dropLine(const char*, int, const char*, int, const char*, ...) {}

// SDL opens the library by this name at run time; opening it here finds the same copy.
constexpr const char* kLibrary = "libasound.so.2";

bool install() {
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;  // no ALSA here: nothing prints its lines
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (!set || set(&dropLine) != 0) {
        dlclose(lib);
        return false;
    }
    return true;  // kept open for the run, so SDL's own close never unloads the handler
}

}  // namespace

bool AlsaErrors::silence() {
    static const bool done = install();
    return done;
}

}  // namespace plat
