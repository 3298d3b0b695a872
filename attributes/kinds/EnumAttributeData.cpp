#include "attributes/kinds/EnumAttributeData.h"

#include "core/EnumStringTable.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"

namespace enumvalue {

bool Write(const EnumStringTable& table, int number, xml::Group* group, const std::string& name) {
    if (group == nullptr) return false;
    xml::Group* child = group->AddGroup(name);
    if (child == nullptr) return false;  // an empty name makes no group
    child->AddElement(std::make_unique<xml::Element>("EnumString", table.GetKey(number)));
    child->AddElement(std::make_unique<xml::Element>("EnumValue", number));
    return true;
}

bool Read(const EnumStringTable& table, int& number, const xml::Group* group, const std::string& name) {
    if (group == nullptr) return false;
    const xml::Node* node = group->GetNode(name);
    const xml::Group* child = node != nullptr ? node->AsGroup() : nullptr;
    if (child == nullptr) return false;

    const xml::Element* keyElement = child->GetElement("EnumString");
    const std::string key = keyElement != nullptr ? TrimSpacesOr(keyElement->GetValue(), "") : std::string();
    if (!key.empty() && table.HasKey(key)) {
        number = table.GetValue(key);
        return true;
    }
    const xml::Element* numberElement = child->GetElement("EnumValue");
    number = numberElement != nullptr ? FromString<int>(numberElement->GetValue(), -1) : -1;
    return true;
}

std::string DisplayText(const EnumStringTable& table, int number) {
    // An empty display text is not handed to the translator: catalogues may
    // answer an empty message with their header.
    if (table.GetDisplayText(number).empty()) return table.GetKey(number);
    std::string text = table.GetDisplayName(number);
    return text.empty() ? table.GetKey(number) : text;
}

}  // namespace enumvalue
