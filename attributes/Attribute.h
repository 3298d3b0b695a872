#pragma once

#include "core/GlobalID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One setting of one object: its current and default value, a flags word and
// two callbacks installed by the owner's attribute set. Every write goes
// through the attribute: an equal value is refused, the validator may veto,
// the value is stored and the change callback is told with the old value.

namespace xml {
class Group;
}
namespace vq {
class Log;
}

class Attribute;
class AttributeData;
class AttributePairData;
class Color;
class ColorFunction;
class Date;
class Distribution;
class IssueSet;
class ObjectFilter;
class TextDocument;
class TimeRange;
class WeightedGlobalIDVector;
struct AttributeObjectReference;

struct AttributeEnums {
    enum Flags : std::uint32_t {
        // Neither written to nor read from the project file.
        NotSaved = 0x2,
        // Left out when two attribute sets are compared.
        NotCompared = 0x4,
        Internal = 0x10,
        NotValidated = 0x20,
        EmptyAllowed = 0x40,
        AffectsGeometry = 0x1000,
        // Resets (also the one before reading) and default changes leave the
        // value alone.
        KeepsValueOnReset = 0x2000,
        // What objects give their internal attributes.
        InternalFlags = NotSaved | NotCompared | Internal | NotValidated,
    };
};

// The per-class description of an attribute. The base describes no class.
class BaseAttributeTraits {
public:
    virtual ~BaseAttributeTraits();
    virtual int GetID() const;
    virtual const std::string& GetXmlName() const;
    virtual const std::string& GetContext() const;
    virtual const std::string& GetTitle() const;
    // No class has auxiliary data.
    virtual const void* GetAuxiliary() const;
    // Kind 1 is the filter of the objects a reference attribute may name.
    virtual bool HasObjectFilter(int kind) const;
    // A shared filter pointer that lives until exit, or null.
    virtual const std::shared_ptr<ObjectFilter>* GetObjectFilter(int kind) const;
};

// Checks one attribute, adding issues to the set; answers whether it passed.
class AttributeValidator {
public:
    virtual ~AttributeValidator();
    virtual bool Validate(const Attribute& attribute, IssueSet& issues) = 0;
};

class Attribute : public AttributeEnums {
public:
    // Answers whether the proposed value may be stored; sees the attribute
    // still holding its old value.
    using Validator = std::function<bool(const Attribute&, const AttributeData&)>;
    // Told after a change with the old value; the attribute already holds the
    // new one.
    using ChangeCallback = std::function<void(const Attribute&, const AttributeData&)>;

    static constexpr std::uint32_t S_DefaultFlags = 0;
    static std::uint32_t S_GetDefaultFlags() { return S_DefaultFlags; }

    // Current and default value are two clones of initial.
    explicit Attribute(const AttributeData& initial);
    Attribute(const Attribute& other);
    // Leaves other holding empty values, so it stays usable.
    Attribute(Attribute&& other);
    // Takes a clone of the other's current value and its callbacks; the
    // default value and the flags stay.
    Attribute& operator=(const Attribute& other);
    virtual ~Attribute();

    // --- identity

    virtual int GetDataType() const;
    virtual std::unique_ptr<Attribute> Clone() const = 0;
    virtual int GetID() const = 0;
    virtual const std::string& GetXmlName() const = 0;
    virtual const std::string& GetContext() const = 0;
    virtual const std::string& GetTitle() const = 0;
    virtual const BaseAttributeTraits& GetTraits() const = 0;
    virtual const AttributeData& GetEmptyData1() const;
    virtual const AttributeData& GetEmptyData2() const;

    // --- the write path: false for an equal value or a veto

    virtual bool SetData(const AttributeData& value);

    // --- reading, forwarded to the current value

    virtual int GetInt() const;
    virtual double GetDouble() const;
    virtual std::string GetString() const;
    virtual const std::vector<int>& GetVectorIntRef() const;
    virtual void GetVectorInt(std::vector<int>& out) const;
    virtual std::vector<int> GetVectorInt() const;
    virtual const std::vector<double>& GetVectorDoubleRef() const;
    virtual void GetVectorDouble(std::vector<double>& out) const;
    virtual std::vector<double> GetVectorDouble() const;
    virtual const std::vector<std::string>& GetVectorStringRef() const;
    virtual void GetVectorString(std::vector<std::string>& out) const;
    virtual std::vector<std::string> GetVectorString() const;
    virtual void GetVectorGlobalID(std::vector<px::GlobalID>& out) const;
    virtual std::vector<px::GlobalID> GetVectorGlobalID() const;
    virtual const WeightedGlobalIDVector& GetWeightedGlobalIDVectorRef() const;
    virtual WeightedGlobalIDVector GetWeightedGlobalIDVector() const;

    // --- class-specific issue texts (translated); empty in the base

    virtual std::string GetInvalidValueText() const;
    virtual std::string GetMissingValueText() const;
    virtual std::string GetIssueText3() const;
    virtual std::string GetIssueText4() const;
    virtual std::string GetIssueText5() const;
    virtual std::string GetIssueText6() const;
    virtual std::string GetIssueText7() const;
    virtual std::string GetIssueText8() const;
    virtual std::string GetIssueText9() const;
    virtual std::string GetIssueText10() const;

    // --- the value's XML under the name "Data" of group

    virtual bool ReadDataXml(const xml::Group* group);
    virtual bool WriteDataXml(xml::Group* group) const;

    // --- values and flags

    // Invalid after the next write.
    const AttributeData& GetData() const { return *current_; }
    const AttributeData& GetDefaultData() const { return *default_; }
    // Stores a clone as the default; the value and the callbacks are left alone.
    void SetDefault(const AttributeData& value);

    std::uint32_t GetFlags() const { return flags_; }
    // True when any bit of mask is set.
    bool HasFlag(std::uint32_t mask) const { return (flags_ & mask) != 0; }
    void SetFlag(std::uint32_t mask, bool on);

    const Validator& GetValidator() const { return validator_; }
    void SetValidator(Validator validator) { validator_ = std::move(validator); }
    const ChangeCallback& GetChangeCallback() const { return changeCallback_; }
    void SetChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

    // --- typed writes

    // Sets value into a clone of the current value with the value's setter
    // for T (a float through SetDouble) and makes the clone current when it
    // differs and the validator accepts it. Instantiated in Attribute.cpp for
    // bool, int, float, double, std::string, px::GlobalID, Color, Date,
    // TimeRange, Vec2d, Vec3d, Quat, the four list types and
    // WeightedGlobalIDVector; for ColorFunction it goes through SetData with
    // a temporary value holding a copy of the function.
    template <class T>
    bool SetValue(const T& value);
    bool SetFloat(const float& value);
    // Through SetData with a temporary value holding a clone (none for an
    // empty handle).
    bool SetDistribution(const std::shared_ptr<Distribution>& distribution);
    bool SetDistribution(const std::unique_ptr<Distribution>& distribution);
    bool SetTextDocument(const TextDocument& document);

    // --- checks

    // Not empty unless EmptyAllowed, and valid.
    bool IsValid() const;
    // Same XML name, flags, current and default values; callbacks do not count.
    bool IsEqual(const Attribute& other) const;
    bool Validate(AttributeValidator& validator, IssueSet& issues) const;

    // --- XML: "Type" (the data type key) and "Data" in the attribute's group.
    // Reading logs a warning and answers false for a null group or a type
    // other than the current value's; the value keeps its content then.

    bool ReadXml(const xml::Group* group);
    bool WriteXml(xml::Group* group) const;

    // --- removal of references to deleted objects, through the validator
    // and the change callback like any other write

    void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions);
    void RemoveObjectReferences(const std::vector<px::GlobalID>& ids, const std::vector<std::vector<int>>& positions);
    void RemoveObjectReferences(const std::vector<AttributeObjectReference>& references);

    // --- titles

    // The title translated in its context; the empty text for an untitled
    // class.
    std::string GetTranslatedTitle() const;
    std::string GetTitleLowerCase() const;
    std::string GetTitleSentenceCase() const;

    // One line: indent, "Name=", ", ID=", ", Type=", ", Data=".
    void Dump(vq::Log& log, const std::string& indent) const;

    Color GetColor() const;
    Date GetDate() const;
    AttributePairData GetPair() const;
    TimeRange GetTimeRange() const;

private:
    // Makes candidate current unless it equals the current value (compared
    // as candidate.Equals(current), or the other way round when
    // currentFirst) or the validator refuses it.
    bool Replace(std::unique_ptr<AttributeData> candidate, bool currentFirst);

    std::unique_ptr<AttributeData> current_;
    std::unique_ptr<AttributeData> default_;
    std::uint32_t flags_;
    Validator validator_;
    ChangeCallback changeCallback_;
};

template <>
bool Attribute::SetValue<ColorFunction>(const ColorFunction& function);

// Writes attribute->GetString(), or "<null>" (translated) for a null pointer.
vq::Log& operator<<(vq::Log& log, const Attribute* attribute);
