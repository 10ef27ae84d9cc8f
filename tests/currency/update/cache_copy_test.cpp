/*
 * Checks the updates that take the currency file from a local cache instead of the server. The
 * connection name in the request picks the kind of cache, a registry value gives the cache folder,
 * and the request's url names the file inside it. Tests set up registry, request and cache files
 * first, then call runUpdate and look at the outcome, the table, the messages and the server's
 * request list, which must stay empty where the cache is used. The last test calls the conversion
 * and file functions directly.
 */
#include <gtest/gtest.h>

#include "currency/update/cache_copy.h"
#include "storage/text_codec.h"
#include "update_fixture.h"

namespace tallimer::testing {
namespace {

// Writes two bytes per character, low byte first, so U+00F6 becomes F6 00. Bits above the
// sixteenth are dropped, so the text must stay within U+FFFF. With `mark` set, the bytes FF FE
// come first.
std::string utf16le(std::wstring_view text, bool mark) {
    std::string bytes = mark ? std::string("\xFF\xFE") : std::string();
    for (wchar_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    return bytes;
}

class CacheCopyTest : public UpdateFixture {
  protected:
    void SetUp() override {
        // Has to run first, as the lines below build on the fixture's folder and request.
        UpdateFixture::SetUp();
        cache = folder / "cache";
        std::filesystem::create_directories(cache);
        // A relative address: joined to the key's path it gives cache/rates/tlm_curr.txt.
        request.url = L"rates/tlm_curr.txt";
    }
    // The cache path value, with the trailing separator the file names are appended to.
    void setCacheKey(std::wstring_view key) {
        registry.setText(key, kCachePathValue, decodeText(cache.string() + "/"));
    }
    std::filesystem::path cache;
};

TEST_F(CacheCopyTest, MobileChannelConvertsAUtf16FileAndInstallsIt) {
    setCacheKey(kChannelCacheKey);
    std::filesystem::create_directories(cache / "rates");
    // Widening byte by byte is right for ASCII text only, which is why the umlaut is put in
    // afterwards as a wide character. A plain copy without conversion could not give the expected
    // name.
    std::wstring wide;
    for (char c : kNewRates) {
        wide.push_back(static_cast<wchar_t>(c));
    }
    wide.replace(wide.find(L"Pound"), 5, L"P\u00f6und");
    writeBytes(cache / "rates" / "tlm_curr.txt", utf16le(wide, true));
    request.connectionName = L"Mobile Channel";
    ASSERT_EQ(runUpdate().code, 0);
    EXPECT_EQ(table.rows()[2].name, L"P\u00f6und");
    EXPECT_TRUE(server.requests().empty());
}

// The web cache key is the one key set here, so a lookup under the channel key would find nothing.
TEST_F(CacheCopyTest, MobileFavoritesReadsTheWebCacheOnly) {
    setCacheKey(kWebCacheKey);
    // The address names the file inside a cache folder, as it stands.
    request.url = L"http://cachehost/tlm_curr.txt";
    std::filesystem::create_directories(cache / "ab12" / "http:" / "cachehost");
    writeBytes(cache / "ab12" / "http:" / "cachehost" / "tlm_curr.txt", kNewRates);
    request.connectionName = L"Mobile Favorites";
    ASSERT_EQ(runUpdate().code, 0);
    expectInstalled(kNewRates, 4);
    EXPECT_TRUE(server.requests().empty());  // offline: nothing goes over the network
}

// The steps build on each other. Without a key the code is kCacheNoKey, a key whose value is a
// number gives kCacheNoPath, and a proper path without the file behind it gives kCacheCopyFailed.
TEST_F(CacheCopyTest, CacheFailuresReportStageTen) {
    request.connectionName = L"Mobile Channel";
    UpdateOutcome outcome = runUpdate();  // no key at all
    EXPECT_EQ(outcome.code, kCacheNoKey);
    EXPECT_EQ(outcome.stage, DownloadStage::CacheFailure);
    registry.setNumber(kChannelCacheKey, kCachePathValue, 1);  // not a text
    EXPECT_EQ(runUpdate().code, kCacheNoPath);
    setCacheKey(kChannelCacheKey);  // the file is not there
    EXPECT_EQ(runUpdate().code, kCacheCopyFailed);

    request.connectionName = L"Mobile Favorites";
    request.url = L"http://cachehost/tlm_curr.txt";
    setCacheKey(kWebCacheKey);
    outcome = runUpdate();
    EXPECT_EQ(outcome.code, kCacheCopyFailed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, L"Couldn't find currency file!");
    EXPECT_EQ(host.messages[0].caption, L"Error");
    EXPECT_EQ(host.messages[0].icon, UpdateMessageIcon::Stop);
    expectUntouched();
}

// A usable file lies in the channel cache, yet the outcome stays a connection failure and the live
// file and table stay as they were: a cached copy does not turn a failed connection into an
// update.
TEST_F(CacheCopyTest, FailedConnectionFallsBackToTheCacheButStillFails) {
    probe = std::make_shared<FixedConnectivityProbe>(Connectivity::Failed);
    ConnectionRequest failing(probe);
    // Stored as a plain pointer, so `failing` has to live until runUpdate has returned.
    services.connection = &failing;
    setCacheKey(kChannelCacheKey);
    std::filesystem::create_directories(cache / "rates");
    writeBytes(cache / "rates" / "tlm_curr.txt", kNewRates);
    const UpdateOutcome outcome = runUpdate();
    EXPECT_NE(outcome.code, 0);
    EXPECT_EQ(outcome.stage, DownloadStage::ConnectHost);
    EXPECT_TRUE(updateFailureMessage(outcome, request.connectionName).unableToConnect);
    ASSERT_EQ(host.messages.size(), 1u);  // the connection's own report, status in hex
    EXPECT_NE(host.messages[0].text.find(L"0x21"), std::wstring::npos);
    expectUntouched();
    EXPECT_TRUE(server.requests().empty());
}

TEST(CacheFileTest, CopiesPlainFilesAndConvertsBothMarks) {
    // The explicit length is needed because the text holds NUL bytes. Its last four bytes are the
    // surrogate pair D83D DE00, which must join into one character, U+1F600, and so give the four
    // bytes F0 9F 98 80.
    EXPECT_EQ(utf16LittleEndianToText(std::string("A\0\xE9\0=\xD8\x00\xDE", 8)),
              "A\xC3\xA9\xF0\x9F\x98\x80");
    // A big-endian mark is still read least significant byte first: it becomes U+FFFE.
    EXPECT_EQ(utf16LittleEndianToText(std::string("\xFE\xFF"
                                                  "A\0",
                                                  4)),
              "\xEF\xBF\xBE"
              "A");
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/tallimer-cache-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    writeBytes(dir / "plain", "Euro, 1.1\n");
    EXPECT_EQ(readCacheFile(dir / "plain"), "Euro, 1.1\n");
    writeBytes(dir / "wide", utf16le(L"Euro, 1.1\n", true));
    // Converted text starts with the UTF-8 mark EF BB BF, while the plain file above came back
    // unchanged.
    EXPECT_EQ(readCacheFile(dir / "wide"),
              "\xEF\xBB\xBF"
              "Euro, 1.1\n");
    // One byte is too short to hold a two-byte mark. The answer is no value, the same as for a
    // missing file.
    writeBytes(dir / "short", "E");
    EXPECT_FALSE(readCacheFile(dir / "short").has_value());
    EXPECT_FALSE(readCacheFile(dir / "missing").has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tallimer::testing
