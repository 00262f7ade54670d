#include "sound/quiet_alsa.h"

#include <dlfcn.h>
#include <mutex>

namespace {
// Same shape as ALSA's snd_lib_error_handler_t; looked up at run time so the
// game neither needs ALSA's headers nor fails where the library is absent.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void quietAlsaErrors()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The handler lives in the one copy of the library that SDL uses too.
        // It is never unloaded: the handler must outlive every ALSA call.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa)
            return;
        if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(dropAlsaError);
    });
}
