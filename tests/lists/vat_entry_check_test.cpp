/*
 * Checks the path of a VAT entry from typed text to verdict. The percent is scanned from the start
 * of its text, and the check then takes name, number and text together and compares the name with
 * the list. It returns the first problem only, so the order of its rules is part of the behaviour
 * tested here.
 */
#include "lists/vat_entry_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "storage/byte_source.h"

namespace tallimer {
namespace {

TEST(VatPercent, ScansTheLeadingNumberAndShowsItInGeneralForm) {
    EXPECT_EQ(scanPercent(L"15"), 15.0);
    EXPECT_EQ(scanPercent(L"15.0%"), 15.0);  // trailing text is allowed, as "%lf" allows it
    EXPECT_EQ(scanPercent(L"  17.5"), 17.5);
    EXPECT_EQ(scanPercent(L"-1"), -1.0);
    // A number too large for a double becomes HUGE_VAL and still counts as scanned.
    EXPECT_EQ(scanPercent(L"1e999"), HUGE_VAL);  // then refused by the range check
    EXPECT_FALSE(scanPercent(L"abc"));
    EXPECT_FALSE(scanPercent(L""));
    // The C library's own number scan accepts nan and inf, so these words have to be refused
    // separately.
    EXPECT_FALSE(scanPercent(L"nan"));
    EXPECT_FALSE(scanPercent(L"inf"));
    EXPECT_EQ(percentText(15.0), L"15");
    EXPECT_EQ(percentText(17.5), L"17.5");
    EXPECT_EQ(percentText(0.0), L"0");
}

TEST(VatEntryCheck, ChecksInTheEditorsOrderStoppingAtTheFirstProblem) {
    NameValueList list;
    MemoryByteSource source("Standard=17.5\r\nReduced=5\r\n");
    ASSERT_TRUE(list.loadFrom(source).ok());
    struct Case {
        const wchar_t* name;
        double percent;
        const wchar_t* text;
        bool adding;
        VatEntryProblem problem;
    };
    using P = VatEntryProblem;
    // The range includes both ends, 0 and 100. Standard=x at 100.5 breaks two rules and shows that
    // the range is checked before the equals sign. A name beginning with ; would be skipped as a
    // comment when the file is loaded, and a line break in name or text would split the entry, so
    // neither can be stored.
    const Case cases[] = {
        {L"Zero", 0.0, L"0", true, P::None},
        {L"Full", 100.0, L"100", true, P::None},
        {L"", 150.0, L"150", true, P::EmptyName},  // empty name reported before the range
        {L"Standard=x", 100.5, L"100.5", true, P::OutOfRange},
        {L"Low", -1.0, L"-1", true, P::OutOfRange},
        {L"Standard", HUGE_VAL, L"1e999", false, P::OutOfRange},
        {L"Standard", 20.0, L"20", true, P::Duplicate},
        {L"Standard", 20.0, L"20", false, P::None},  // changing an entry may reuse a name
        {L"standard", 20.0, L"20", true, P::None},   // names are compared exactly
        {L"A=B", 20.0, L"20", true, P::NameHasEquals},
        {L";Hidden", 20.0, L"20", true, P::NotStorable},
        {L"Two\nlines", 20.0, L"20", true, P::NotStorable},
        {L"Fine", 20.0, L"20\r\n", true, P::NotStorable},
        {L"Trailing text", 15.0, L"15.0 %", true, P::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkVatEntry(list, {c.name, c.percent, c.text, c.adding}), c.problem)
            << std::wstring(c.name).size();
    }
    EXPECT_EQ(vatEntryProblemText(P::Duplicate),
              L"This VAT value already exists.  Please choose another name");
}

}  // namespace
}  // namespace tallimer
