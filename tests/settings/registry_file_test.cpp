/*
 * Exercises a registry kept as REGEDIT4 text: parse or load fills an ordered list of keys and
 * values, number and text look values up, the setters change them, and serialize or save turns the
 * result back into text. Lines that the parser cannot interpret are still carried through to the
 * output, so other programs' data survives a rewrite. A refused parse or an unreadable path also
 * clears writable. Results carry an errno value, 0 for success or kResultRefused.
 */
#include "settings/registry_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

constexpr std::wstring_view kTlm = L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM";

TEST(RegistryFile, ReadsTheDocumentedShapeWithAnyCaseAndLineEnds) {
    // The last line ends in a bare line feed while the others end in carriage return and line
    // feed, so both endings are covered in one parse.
    RegistryFile registry;
    ASSERT_EQ(registry
                  .parse("REGEDIT4\r\n"
                         "\r\n"
                         "[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
                         "\"Precision\"=dword:00000005\r\n"
                         "\"StartupTab\"=dword:ffffffff\r\n"
                         "\"LastConv\"=\"12,5\"\r\n"
                         "\"URL\"=\"C:\\\\dir\\\\\\\"q\\\" \\x\"\n")
                  .code,
              0);
    const std::wstring_view otherCase = L"hkey_local_machine\\SOFTWARE\\quenby\\tlm";
    EXPECT_EQ(registry.number(otherCase, L"precision"), 5u);
    // Numbers come back as unsigned 32-bit values inside an optional. A negative setting has to be
    // cast: ffffffff becomes -1.
    EXPECT_EQ(static_cast<std::int32_t>(*registry.number(kTlm, L"StartupTab")), -1);
    EXPECT_EQ(registry.text(kTlm, L"LASTCONV"), L"12,5");
    // \\ and \" are the only escapes; any other backslash stays as it is.
    EXPECT_EQ(registry.text(kTlm, L"URL"), L"C:\\dir\\\"q\" \\x");
}

TEST(RegistryFile, SkipsWhatItDoesNotUnderstandAndTypesMustMatch) {
    RegistryFile registry;
    // Parsing succeeds although most of these lines yield no value; a bad line costs only itself.
    // HangUp follows several of them and is still read. The broken key line also ends the current
    // key, so IsPinned must not land in the TLM key above it.
    ASSERT_EQ(registry
                  .parse("REGEDIT4\n"
                         "; a comment\n"
                         "\"Orphan\"=dword:00000001\n"  // before any key
                         "[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
                         "garbage line\n"
                         "\"Precision\"=\"5\"\n"            // a text where a number belongs
                         "\"UseCommas\"=dword:123456789\n"  // nine digits
                         "\"Unclosed=dword:00000001\n"
                         "\"NoData\"=\n"
                         "\"HangUp\"=dword:00000001\n"
                         "[broken\n"
                         "\"IsPinned\"=dword:00000000\n")
                  .code,
              0);
    EXPECT_FALSE(registry.number(kTlm, L"Precision"));
    EXPECT_EQ(registry.text(kTlm, L"Precision"), L"5");
    EXPECT_FALSE(registry.number(kTlm, L"UseCommas"));
    EXPECT_EQ(registry.number(kTlm, L"HangUp"), 1u);
    EXPECT_FALSE(registry.number(kTlm, L"IsPinned"));  // its key line was broken
    EXPECT_EQ(registry.keys().size(), 1u);
}

TEST(RegistryFile, RecognisesFilesThatAreNotRegistries) {
    RegistryFile registry;
    EXPECT_EQ(registry.parse("").code, 0);
    EXPECT_EQ(registry.parse("\n\n").code, 0);
    // These three bytes are the UTF-8 byte order mark, which may come before the header.
    EXPECT_EQ(registry.parse("\xEF\xBB\xBFREGEDIT4\n").code, 0);
    // The explicit length of 7 is needed because the data ends in a zero byte, which would
    // otherwise end the string early. The literal is split after 7f because E is a hex digit and
    // would be taken into the escape.
    EXPECT_EQ(registry
                  .parse(std::string_view("\x7f"
                                          "ELF\x02\x01\x00",
                                          7))
                  .code,
              kResultRefused);
    // A header on the second line does not rescue a file whose first line is ordinary text.
    EXPECT_EQ(registry.parse("Shopping list\nREGEDIT4\n").code, kResultRefused);
    EXPECT_FALSE(registry.writable());
}

TEST(RegistryFile, WritesTheDocumentedShape) {
    RegistryFile registry;
    registry.setNumber(kTlm, L"Precision", 5);
    registry.setNumber(kTlm, L"StartupTab", static_cast<std::uint32_t>(-1));
    registry.setText(kTlm, L"LastConv", L"12,5");
    // A value has to stay on one line, so the carriage return and the line feed each become a
    // space, giving two spaces before d. Backslashes and quotes are escaped, the reverse of what
    // parse does.
    registry.setText(kTlm, L"Path", L"a\\b \"c\"\r\nd");
    EXPECT_EQ(registry.serialize(),
              "REGEDIT4\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
              "\"Precision\"=dword:00000005\n"
              "\"StartupTab\"=dword:ffffffff\n"
              "\"LastConv\"=\"12,5\"\n"
              "\"Path\"=\"a\\\\b \\\"c\\\"  d\"\n");
}

TEST(RegistryFile, RewriteKeepsEveryKeyAndValueOfOtherPrograms) {
    const std::string original =
        "REGEDIT4\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Apps\\Quenby Software Tallimer]\n"
        "\"InstlDir\"=\"/opt/tallimer\"\n"
        "@=\"default value\"\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
        "\"Precision\"=dword:00000003\n"
        "\"Blob\"=hex:01,02,03,\\\n"
        "  04,05\n"
        "\"Expand\"=hex(2):41,00\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\Cache]\n"
        "\"Paths\"=\"/var/cache\"\n";
    RegistryFile registry;
    ASSERT_EQ(registry.parse(original).code, 0);
    EXPECT_EQ(registry.serialize(), original);  // nothing lost, nothing reordered

    // Key and name are spelled in another case on purpose. The call has to find the existing
    // Precision value and replace 3 with 4, not add a second key or value.
    registry.setNumber(L"hkey_local_machine\\software\\quenby\\tlm", L"PRECISION", 4);
    registry.setText(kTlm, L"LastConv", L"0");
    RegistryFile reread;
    ASSERT_TRUE(reread.parse(registry.serialize()).ok());
    EXPECT_EQ(
        reread.text(L"HKEY_LOCAL_MACHINE\\Software\\Apps\\Quenby Software Tallimer", L"InstlDir"),
        L"/opt/tallimer");
    EXPECT_EQ(reread.number(kTlm, L"Precision"), 4u);
    EXPECT_EQ(reread.text(kTlm, L"LastConv"), L"0");
    // Positions follow the file: key 1 is the TLM key and value 1 is Blob, after Precision. Its
    // text is kept raw, including the continuation backslash, the line break and the indent of the
    // second line.
    EXPECT_EQ(reread.keys()[1].values[1].text, L"hex:01,02,03,\\\n  04,05");
    EXPECT_EQ(reread.text(L"HKEY_CURRENT_USER\\Software\\Cache", L"Paths"), L"/var/cache");
}

TEST(RegistryFile, ASaveChangesOnlyTheLinesOfChangedValues) {
    // The sample mixes what a hand-edited file may hold: a comment before the header, a deletion
    // key, a lone e9 byte that is not valid UTF-8, spaces around an equals sign and a one-digit
    // number.
    const std::string original =
        "; written by hand\r\n"
        "REGEDIT4\r\n"
        "\r\n"
        "[-HKEY_LOCAL_MACHINE\\Software\\Old]\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
        "; keep the precision low\r\n"
        "\"Precision\"=dword:00000003\r\n"
        "\"Name\"=\"Caf\xe9\"\r\n"
        "a line no one understands\r\n"
        "\"UseCommas\" = dword:1\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Other]\r\n"
        "\"X\"=\"y\"";  // no line end at the very end
    RegistryFile registry;
    ASSERT_EQ(registry.parse(original).code, 0);
    // Setting the values they already hold changes nothing, not even their spelling.
    registry.setNumber(kTlm, L"UseCommas", 1);
    // The lone e9 byte was read as U+00E9, so this text equals the held value and the line keeps
    // its single byte instead of being rewritten as UTF-8.
    registry.setText(kTlm, L"Name", L"Caf\u00E9");
    EXPECT_EQ(registry.serialize(), original);

    // Four kinds of change follow: replacing a value in place, adding one to a key in the middle,
    // adding one to the last key, and adding a whole key.
    registry.setNumber(kTlm, L"Precision", 4);
    registry.setText(kTlm, L"LastConv", L"12,5");
    registry.setText(L"HKEY_CURRENT_USER\\Other", L"Z", L"new");
    registry.setNumber(L"HKEY_LOCAL_MACHINE\\Software\\New", L"A", 1);
    // LastConv goes after the last value of its key but before the blank line that separates the
    // keys. The X line first gains the line end it lacked, or Z would be joined to it. Added lines
    // end in carriage return and line feed like the rest of the file.
    EXPECT_EQ(registry.serialize(),
              "; written by hand\r\n"
              "REGEDIT4\r\n"
              "\r\n"
              "[-HKEY_LOCAL_MACHINE\\Software\\Old]\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
              "; keep the precision low\r\n"
              "\"Precision\"=dword:00000004\r\n"
              "\"Name\"=\"Caf\xe9\"\r\n"
              "a line no one understands\r\n"
              "\"UseCommas\" = dword:1\r\n"
              "\"LastConv\"=\"12,5\"\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Other]\r\n"
              "\"X\"=\"y\"\r\n"
              "\"Z\"=\"new\"\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\New]\r\n"
              "\"A\"=dword:00000001\r\n");
}

TEST(RegistryFile, CommentsAloneAreNotAnEmptyRegistry) {
    RegistryFile registry;
    // Only blank text counts as an empty registry. Notes without a header belong to somebody else,
    // so the object must not become writable and replace them.
    EXPECT_EQ(registry.parse("; my notes\n;\n").code, kResultRefused);
    EXPECT_FALSE(registry.writable());
    EXPECT_EQ(registry.parse(" \r\n\t\n").code, 0);
}

TEST(RegistryFile, NeverWritesAFileLargerThanItWouldReadBack) {
    TempFolder folder;
    const auto path = folder / "registry.reg";
    writeBytes(path, "REGEDIT4\n");
    RegistryFile registry;
    ASSERT_EQ(registry.load(path).code, 0);
    // The text alone reaches the limit, so the header and key line push the file over it. The save
    // has to fail with the old file intact and no temporary file left in the folder.
    registry.setText(kTlm, L"Big", std::wstring(kMaxRegistryBytes, L'x'));
    EXPECT_EQ(registry.save(path).code, EFBIG);
    EXPECT_EQ(readBytes(path), "REGEDIT4\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"registry.reg"});
    // Header, blank line, key line, value name and quotes take about 60 bytes, so leaving 100 free
    // keeps the file below the limit. Loading it again confirms that both directions agree on the
    // limit.
    registry.setText(kTlm, L"Big", std::wstring(kMaxRegistryBytes - 100, L'x'));
    ASSERT_EQ(registry.save(path).code, 0);
    EXPECT_EQ(registry.load(path).code, 0);
}

TEST(RegistryFile, LoadTellsMissingUnreadableAndNonRegistryFilesApart) {
    TempFolder folder;
    RegistryFile registry;
    // A missing file is reported but leaves the registry writable, since a later save may create
    // it. A path that exists but cannot be read as a registry blocks writing.
    EXPECT_EQ(registry.load(folder / "none.reg").code, ENOENT);
    EXPECT_TRUE(registry.writable());
    EXPECT_EQ(registry.load(folder.path()).code, EISDIR);
    EXPECT_FALSE(registry.writable());
    writeBytes(folder / "notes.txt", "my notes\n");
    EXPECT_EQ(registry.load(folder / "notes.txt").code, kResultRefused);
}

TEST(RegistryFile, SaveCreatesTheFolderAndReadsBack) {
    TempFolder folder;
    const auto path = folder / "config" / "tallimer" / "registry.reg";
    RegistryFile registry;
    // A registry that was never loaded can be saved, and both missing folder levels are created on
    // the way.
    registry.setText(kTlm, L"RasConn", L"Caf\u00E9 \u20AC");
    ASSERT_EQ(registry.save(path).code, 0);
    // New text is written as UTF-8: U+00E9 takes two bytes and U+20AC three.
    EXPECT_NE(readBytes(path).find("\"RasConn\"=\"Caf\xC3\xA9 \xE2\x82\xAC\""), std::string::npos);
    RegistryFile reread;
    ASSERT_EQ(reread.load(path).code, 0);
    EXPECT_EQ(reread.text(kTlm, L"RasConn"), L"Caf\u00E9 \u20AC");
}

TEST(RegistryFile, LaterDuplicatesReplaceEarlierOnesAndSectionsMerge) {
    RegistryFile registry;
    // Both spellings of the key form one section. The second A replaces 1 with 2 in the existing
    // entry, so with B the merged key holds two values, not three.
    ASSERT_TRUE(
        registry.parse("REGEDIT4\n[K]\n\"A\"=dword:1\n[k]\n\"a\"=dword:2\n\"B\"=\"x\"\n").ok());
    ASSERT_EQ(registry.keys().size(), 1u);
    EXPECT_EQ(registry.number(L"K", L"A"), 2u);
    EXPECT_EQ(registry.keys()[0].values.size(), 2u);
}

}  // namespace
}  // namespace tallimer
