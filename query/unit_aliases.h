#pragma once

#include <span>
#include <string_view>

#include "core/category_id.h"

namespace tallimer {

// Whether a unit is the US or the British one of a pair that shares its short names (gal, pt,
// cup, bu, mpg ...): a name shared by one US and one British unit of a category is read as
// the US one unless --british is given or another unit of the query is British.
enum class UnitVariant : unsigned char { neutral, us, british };

// The other names of one catalogue unit: symbols, abbreviations, singular and plural forms and
// the spellings people type. In aliases, '|' separates the names; a name written "=name" is a
// symbol whose case matters (mm, K, B), "~name" is a secondary reading (used in this category
// only when the rest of the query points there: "l" is Fluids first, then Volume), and every
// other name ignores case and is written here in lower case.
struct UnitAliasRow {
    CategoryId category = kNoCategory;
    int index = -1;  // the unit's position in its category
    UnitVariant variant = UnitVariant::neutral;
    std::string_view symbol;  // how mixed results name the unit ("ft"); empty: its name
    std::string_view aliases;
};

// One row for each of the 254 built-in units, in catalogue order.
std::span<const UnitAliasRow> unitAliasRows();

// A name that stands for several units of one category on purpose (besides the US/British
// pairs), with the unit it means when nothing else in the query decides, or -1 when the
// answer lists the candidates instead.
struct ListedAmbiguity {
    std::string_view alias;  // as written in the rows, without "=" or "~"
    CategoryId category = kNoCategory;
    int defaultIndex = -1;
};

std::span<const ListedAmbiguity> listedAmbiguities();

}  // namespace tallimer
