#include "currency/update/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tallimer {
namespace {

// The soname Debian's libcurl4 package installs (the one the headers belong to).
constexpr const char* kCurlSoname = "libcurl.so.4";

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

bool load(CurlLibrary& curl) {
    void* library = ::dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    const bool complete = resolve(library, "curl_global_init", curl.globalInit) &&
                          resolve(library, "curl_easy_init", curl.easyInit) &&
                          resolve(library, "curl_easy_setopt", curl.easySetopt) &&
                          resolve(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                          resolve(library, "curl_easy_cleanup", curl.easyCleanup) &&
                          resolve(library, "curl_multi_init", curl.multiInit) &&
                          resolve(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                          resolve(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                          resolve(library, "curl_multi_perform", curl.multiPerform) &&
                          resolve(library, "curl_multi_info_read", curl.multiInfoRead) &&
                          resolve(library, "curl_multi_poll", curl.multiPoll) &&
                          resolve(library, "curl_multi_wakeup", curl.multiWakeup) &&
                          resolve(library, "curl_multi_cleanup", curl.multiCleanup);
    // Kept loaded for the rest of the run even when unusable: libcurl's global state may
    // already hold on to the libraries it brought in.
    return complete && curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    static CurlLibrary curl;
    static bool usable = false;
    static std::once_flag once;
    std::call_once(once, [] { usable = load(curl); });
    return usable ? &curl : nullptr;
}

}  // namespace tallimer
