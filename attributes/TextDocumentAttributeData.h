#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "attributes/TextDocument.h"

extern template class SingleElementAttributeData<TextDocument>;

// A text document as an attribute value, under the data type registered for
// "DataTypeTextDocument". XML: the text as it is (type 3); read back without
// leading and trailing blanks and without markers.
class TextDocumentAttributeData : public SingleElementAttributeData<TextDocument> {
public:
    TextDocumentAttributeData() = default;
    explicit TextDocumentAttributeData(const TextDocument& value) : SingleElementAttributeData<TextDocument>(value) {}
    ~TextDocumentAttributeData() override;

    // The registered code; registers the kind on first use.
    static int S_GetDataType();

    int GetDataType() const override;
    // The text is empty.
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // The other's document when it is a text document, else the empty one.
    void Copy(const AttributeData& other) override;
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    const std::string& GetStringRef() const override;
    std::string GetString() const override;
    // Sets the text; markers become absent and the further word 0.
    void SetString(const std::string& value) override;

    virtual const TextDocument& GetTextDocumentRef() const;
    virtual TextDocument GetTextDocument() const;
    virtual void SetTextDocument(const TextDocument& document);
};

// The document of a text-document value; a constant empty document for any
// other kind.
const TextDocument& GetTextDocumentOf(const AttributeData& value);
