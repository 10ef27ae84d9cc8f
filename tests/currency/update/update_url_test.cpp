/*
 * Checks how an update address is split into scheme, host, port and path, which forms are refused,
 * and how the parts are joined again for curl.
 */
#include <gtest/gtest.h>

#include "currency/update/update_url.h"

namespace tallimer {
namespace {

// A refused address gives only its text and false; the other fields keep their defaults and are
// not compared.
struct UrlCase {
    const wchar_t* url;
    bool valid;
    bool secure = false;
    const char* host = "";
    int port = 0;
    const char* path = "";
};

TEST(UpdateUrlTest, SplitsHostPortAndPath) {
    // The scheme is matched in either case, while the host keeps its capitals. Ports 0 and 65536
    // are refused, as is an address without a slash after the host; a lone "/" is path enough.
    const UrlCase cases[] = {
        {L"http://example.org/tlm_curr.txt", true, false, "example.org", 80, "/tlm_curr.txt"},
        {L"HTTP://Example.org/a/b?c=1", true, false, "Example.org", 80, "/a/b?c=1"},
        // An explicit port is honoured, not glued to the host name.
        {L"http://127.0.0.1:8080/rates", true, false, "127.0.0.1", 8080, "/rates"},
        {L"https://www.example.org/x.xml", true, true, "www.example.org", 443, "/x.xml"},
        {L"https://[::1]:8443/x", true, true, "::1", 8443, "/x"},
        {L"http://host/", true, false, "host", 80, "/"},
        {L"http://host", false},
        {L"http:///path", false},
        {L"ftp://host/file", false},
        {L"host/file", false},
        {L"", false},
        {L"http://host:0/x", false},
        {L"http://host:65536/x", false},
        {L"http://host:80a/x", false},
        {L"http://host:/x", false},
        {L"http://user@host/x", false},
        {L"http://host/a b", false},
        {L"http://h\u00f6st/x", false},
    };
    for (const UrlCase& c : cases) {
        const std::optional<UpdateUrl> parsed = parseUpdateUrl(c.url);
        ASSERT_EQ(parsed.has_value(), c.valid) << std::wstring(c.url).size();
        if (!c.valid) {
            continue;
        }
        EXPECT_EQ(parsed->secure, c.secure);
        EXPECT_EQ(parsed->host, c.host);
        EXPECT_EQ(parsed->port, c.port);
        EXPECT_EQ(parsed->path, c.path);
    }
}

TEST(UpdateUrlTest, CurlAddressCarriesThePort) {
    EXPECT_EQ(parseUpdateUrl(L"http://127.0.0.1:8080/r")->curlUrl(), "http://127.0.0.1:8080/r");
    // The host is stored as ::1 without brackets, so they have to be put back here, and the
    // default port 443 is written out.
    EXPECT_EQ(parseUpdateUrl(L"https://[::1]/r")->curlUrl(), "https://[::1]:443/r");
}

}  // namespace
}  // namespace tallimer
