#pragma once

#include <curl/curl.h>

namespace tallimer {

// The libcurl functions the download uses, loaded when the first download starts instead of
// with the program: libcurl brings some twenty libraries (TLS, Kerberos, LDAP, SSH) whose
// loading and relocation would otherwise be paid by every start, also by the many that never
// update the rates.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

// libcurl, loaded and initialised once for the whole run (any thread); nullptr when it
// cannot be loaded, lacks one of the functions or does not initialise.
const CurlLibrary* curlLibrary();

}  // namespace tallimer
