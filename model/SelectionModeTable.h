#pragma once

#include <string>

class EnumStringTable;

// The selection modes: one entry per named component kind (its bit), with
// key and display text in "ctxSelectionMode"; kinds 256, 4096 and 8192 are
// not listed. Filled on first use.
const EnumStringTable& GetSelectionModeTable();
// The translated display text of a kind; "Undefined" (translated) for one
// the table does not list.
std::string GetSelectionModeDisplayName(int mode);
