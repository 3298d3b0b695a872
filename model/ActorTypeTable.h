#pragma once

#include <string>

class EnumStringTable;

// Actor type ids (the subtypes of object type 0) with the keys project files
// store and the names users see, in the table's own order. Some ids belong
// to kinds no class reports any more; they stay so their keys are known.
// Unlisted ids answer an empty key and an empty display text; an unlisted
// key answers -1. Display texts translate in "ctxDefault". Built once on
// first use.
const EnumStringTable& GetActorTypeTable();
// The translated display text of id; empty for an unlisted id.
std::string GetActorTypeDisplayName(int id);
