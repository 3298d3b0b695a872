#include "model/ReferenceGeometryTypeTable.h"

#include "core/EnumStringTable.h"
#include "core/Translator.h"

EnumStringTable MakeReferenceTypeTable() {
    EnumStringTable table;
    const auto add = [&table](int id, const char* key, const char* displayText) {
        table.AddWithDisplayName(id, key, Translator::Translate("ctxDefault", displayText));
    };
    add(0, "GenericReferenceGeometry", "Generic Geometry");
    add(1, "DrawingReferenceGeometry", "Drawing Layer");
    add(2, "IfcReferenceGeometry", "IFC Geometry");
    add(3, "PdfReferenceGeometry", "PDF Image Layer");
    return table;
}

const EnumStringTable& GetReferenceTypeTable() {
    static const EnumStringTable table = MakeReferenceTypeTable();
    return table;
}

void GetReferenceTypeKeyAndDisplayName(int id, std::string& key, std::string& displayName) {
    const EnumStringTable& table = GetReferenceTypeTable();
    key = table.GetKey(id);
    displayName = table.GetDisplayName(id);
}
