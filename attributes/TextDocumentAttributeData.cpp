#include "attributes/TextDocumentAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "core/StringUtils.h"

bool AttributeValueTraits<TextDocument>::Equal(const TextDocument& a, const TextDocument& b) { return a == b; }

template class SingleElementAttributeData<TextDocument>;

TextDocumentAttributeData::~TextDocumentAttributeData() = default;

int TextDocumentAttributeData::S_GetDataType() {
    static const int code = S_RegisterDataType([] { return std::make_unique<TextDocumentAttributeData>(); },
                                               "DataTypeTextDocument", "Text Document");
    return code;
}

int TextDocumentAttributeData::GetDataType() const { return S_GetDataType(); }
bool TextDocumentAttributeData::IsEmpty() const { return value_.text.empty(); }

std::unique_ptr<AttributeData> TextDocumentAttributeData::Clone() const {
    return std::make_unique<TextDocumentAttributeData>(*this);
}

void TextDocumentAttributeData::Copy(const AttributeData& other) {
    const auto* document = dynamic_cast<const TextDocumentAttributeData*>(&other);
    SetTextDocument(document != nullptr ? document->GetTextDocument() : TextDocument());
}

bool TextDocumentAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const xml::Node* node = group->GetNode(name);
    if (node == nullptr) return false;
    const xml::Element* element = node->AsElement();
    value_ = TextDocument(element != nullptr ? TrimSpacesOr(element->GetValue(), "") : std::string());
    return true;
}

bool TextDocumentAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    group->AddElement(std::make_unique<xml::Element>(name, value_.text));
    return true;
}

const std::string& TextDocumentAttributeData::GetStringRef() const { return value_.text; }
std::string TextDocumentAttributeData::GetString() const { return value_.text; }
void TextDocumentAttributeData::SetString(const std::string& value) { value_ = TextDocument(value); }

const TextDocument& TextDocumentAttributeData::GetTextDocumentRef() const { return value_; }
TextDocument TextDocumentAttributeData::GetTextDocument() const { return value_; }
void TextDocumentAttributeData::SetTextDocument(const TextDocument& document) { value_ = document; }

const TextDocument& GetTextDocumentOf(const AttributeData& value) {
    if (const auto* document = dynamic_cast<const TextDocumentAttributeData*>(&value)) {
        return document->GetTextDocumentRef();
    }
    static const TextDocument empty;
    return empty;
}
