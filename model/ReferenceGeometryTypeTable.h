#pragma once

#include <string>

class EnumStringTable;

// The kinds of reference geometry (the subtypes of object type 18):
// 0 generic, 1 drawing layer, 2 IFC, 3 PDF image layer, with their keys and
// display names. Unlisted ids answer "<unknown>" and "Undefined", unlisted
// keys -1.

// The shared table, built once on first use. Its display texts are stored
// as the translator gave them in "ctxDefault" when it was built; the table
// has no context of its own, so lookups translate them again in
// "ctxDefault".
const EnumStringTable& GetReferenceTypeTable();
// A new table filled the same way, with the translator installed now.
EnumStringTable MakeReferenceTypeTable();
// The key of id and its display name (EnumStringTable::GetDisplayName).
void GetReferenceTypeKeyAndDisplayName(int id, std::string& key, std::string& displayName);
