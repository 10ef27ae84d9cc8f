#pragma once

#include "currency/currency_table.h"
#include "custom/custom_table.h"
#include "query/unit_directory.h"

namespace tallimer {

// The user's units in a directory, for tlm and the search service alike: Custom gets the
// source and destination unit of every entry of the custom table (a conversion and its
// reverse), Currency the names of the rates' rows. The names are UTF-8.
void setCustomUnits(UnitDirectory& directory, const CustomTable& table);
// No table (the rates could not be loaded): Currency has no units.
void setCurrencyUnits(UnitDirectory& directory, const CurrencyTable* table);

}  // namespace tallimer
