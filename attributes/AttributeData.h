#pragma once

#include "core/GlobalID.h"
#include "core/Utf8View.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The typed value behind every attribute of every project object. All kinds
// share one wide interface: a getter and a setter for every value type the
// system knows. A kind answers the types it holds or converts to; every
// other getter gives a fixed default (a reference getter a process-wide
// constant) and every other setter does nothing. Generic code (attributes,
// validation, XML, scripts) can therefore treat every value alike.

namespace xml {
class Group;
}
namespace vq {
class Log;
}

class AttributeData;
class AttributeDataKey;
class AttributePairData;
class Color;
class ColorFunction;
class Date;
class Distribution;
class EnumStringTable;
class TimeRange;
class WeightedGlobalIDVector;
struct Quat;
struct Vec2d;
struct Vec3d;

// One object reference held by a value: position -1 for a single value, the
// element index for a list.
struct AttributeObjectReference {
    px::GlobalID id;
    int position = -1;
};

// The data type codes of the built-in kinds. Codes from 25 up are handed out
// at start-up to registered kinds and are never written to files.
struct AttributeDataEnums {
    enum DataType : int {
        DataTypeUnknown = 0,
        DataTypeBool = 1,
        DataTypeInt = 2,
        DataTypeDouble = 3,
        DataTypeString = 4,
        DataTypeEnum = 5,
        DataTypeGlobalID = 6,
        DataTypeColor = 7,
        DataTypeVec3 = 8,
        DataTypeVec2 = 9,
        DataTypeQuat = 10,
        DataTypeBuffer = 11,
        DataTypeTimeRange = 12,
        DataTypeDate = 13,
        DataTypeDistribution = 14,
        DataTypeColorFunction = 15,
        DataTypePair = 16,
        DataTypeVectorInt = 17,
        DataTypeVectorDouble = 18,
        DataTypeVectorString = 19,
        DataTypeVectorGlobalID = 20,
        DataTypeVectorWeightedGlobalID = 21,
        DataTypeSetString = 22,
        DataTypeSetInt = 23,
        DataTypeSetGlobalID = 24,
        DataTypeFirstRegistered = 25,
    };
};

class AttributeData : public AttributeDataEnums {
public:
    using Factory = std::function<std::unique_ptr<AttributeData>()>;

    AttributeData() = default;
    AttributeData(const AttributeData&) = default;
    AttributeData& operator=(const AttributeData&) = default;
    virtual ~AttributeData();

    // --- identity, comparison, copying

    virtual int GetDataType() const = 0;
    // Same data type code and equal value.
    virtual bool Equals(const AttributeData& other) const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsEmpty() const = 0;
    // Number of elements: 0 or 1 for single values, the length of a list.
    virtual int GetCount() const = 0;
    virtual std::unique_ptr<AttributeData> Clone() const = 0;
    // Assigns through the own setter from the other value's matching getter,
    // so copying from another kind converts or gives the default.
    virtual void Copy(const AttributeData& other) = 0;
    virtual bool IsSingleElement() const;
    virtual bool IsVector() const;

    // --- object references

    virtual bool HasObjectReferences() const;
    // Appends one entry per held reference.
    virtual void GetObjectReferences(std::vector<AttributeObjectReference>& out) const;
    // Drops the reference to id at the positions GetObjectReferences reported.
    virtual void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions);
    // The same for several ids; positions[i] belongs to ids[i].
    virtual void RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                        const std::vector<std::vector<int>>& positions);

    // --- XML: the value is the child `name` of group. Reading answers false,
    // leaving the value unchanged, for a null group, an empty name or a
    // missing child; writing answers false for a null group or empty name.

    virtual bool ReadFromXml(const xml::Group* group, const std::string& name) = 0;
    virtual bool WriteToXml(xml::Group* group, const std::string& name) const = 0;

    // --- typed access

    virtual bool GetBool() const;
    virtual void SetBool(bool value);
    virtual int GetInt() const;
    virtual void SetInt(int value);
    // Always GetDouble narrowed and SetDouble widened.
    virtual float GetFloat() const;
    virtual void SetFloat(float value);
    virtual double GetDouble() const;
    virtual void SetDouble(double value);
    virtual const std::string& GetStringRef() const;
    virtual std::string GetString() const;
    // GetString, except for enumerations: their translated display text.
    virtual std::string GetDisplayString() const;
    virtual void SetString(const std::string& value);
    virtual const px::GlobalID& GetGlobalIDRef() const;
    virtual px::GlobalID GetGlobalID() const;
    virtual void SetGlobalID(const px::GlobalID& value);
    virtual const TimeRange& GetTimeRangeRef() const;
    virtual TimeRange GetTimeRange() const;
    virtual void SetTimeRange(const TimeRange& value);
    virtual Date GetDate() const;
    virtual void SetDate(const Date& value);
    virtual const Color& GetColorRef() const;
    virtual Color GetColor() const;
    virtual void SetColor(const Color& value);
    virtual const Vec2d& GetVec2Ref() const;
    virtual Vec2d GetVec2() const;
    virtual void SetVec2(const Vec2d& value);
    virtual const Vec3d& GetVec3Ref() const;
    virtual Vec3d GetVec3() const;
    virtual void SetVec3(const Vec3d& value);
    virtual const Quat& GetQuatRef() const;
    virtual Quat GetQuat() const;
    virtual void SetQuat(const Quat& value);

    // --- lists: a reference to the held list (only the kind holding such a
    // list answers it), an appending form and a by-value form.

    virtual const std::vector<int>& GetVectorIntRef() const;
    virtual void GetVectorInt(std::vector<int>& out) const;
    virtual std::vector<int> GetVectorInt() const;
    virtual void SetVectorInt(const std::vector<int>& values);
    virtual const std::vector<double>& GetVectorDoubleRef() const;
    virtual void GetVectorDouble(std::vector<double>& out) const;
    virtual std::vector<double> GetVectorDouble() const;
    virtual void SetVectorDouble(const std::vector<double>& values);
    virtual const std::vector<std::string>& GetVectorStringRef() const;
    virtual void GetVectorString(std::vector<std::string>& out) const;
    virtual std::vector<std::string> GetVectorString() const;
    virtual void SetVectorString(const std::vector<std::string>& values);
    virtual const std::vector<px::GlobalID>& GetVectorGlobalIDRef() const;
    virtual void GetVectorGlobalID(std::vector<px::GlobalID>& out) const;
    virtual std::vector<px::GlobalID> GetVectorGlobalID() const;
    virtual void SetVectorGlobalID(const std::vector<px::GlobalID>& values);
    virtual const WeightedGlobalIDVector& GetWeightedGlobalIDVectorRef() const;
    virtual WeightedGlobalIDVector GetWeightedGlobalIDVector() const;
    virtual void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value);

    // --- owned objects: the setters store a copy; an empty handle clears.

    virtual const std::unique_ptr<Distribution>& GetDistribution() const;
    virtual void SetDistribution(const std::shared_ptr<Distribution>& distribution);
    virtual void SetDistribution(const std::unique_ptr<Distribution>& distribution);
    virtual const std::unique_ptr<ColorFunction>& GetColorFunction() const;
    virtual void SetColorFunction(const std::shared_ptr<ColorFunction>& function);
    virtual void SetColorFunction(const std::unique_ptr<ColorFunction>& function);

    // --- pairs

    virtual const AttributePairData& GetPairRef() const;
    virtual AttributePairData GetPair() const;
    // Clones both values into a pair and passes it to the one-pair form.
    virtual void SetPair(const AttributeData& first, const AttributeData& second);
    virtual void SetPair(const AttributePairData& pair);

    // --- sets: only the set kinds hold elements; every other kind answers
    // an empty set and ignores changes.

    virtual int GetSetSize() const;
    // Appends an owned copy of every element.
    virtual void GetSetElements(std::vector<AttributeDataKey>& out) const;
    virtual bool SetContains(const AttributeDataKey& key) const;
    virtual void ClearSet();
    virtual void RemoveFromSet(const AttributeDataKey& key);
    // Adds a copy of key; the caller keeps its key.
    virtual void AddToSet(const AttributeDataKey& key);
    // As AddToSet, when value.IsValid().
    virtual void AddToSetWithValue(const AttributeDataKey& key, const AttributeData& value);
    // A constant empty value, whatever the key.
    virtual const AttributeData& GetSetValue(const AttributeDataKey& key) const;
    virtual void ForEachSetElement(std::function<void(const AttributeDataKey&)> fn) const;
    virtual void ForEachSetElementWithValue(std::function<void(const AttributeDataKey&, const AttributeData&)> fn) const;

    // --- non-virtual helpers

    std::vector<float> GetVectorFloat() const;
    // Typed forwarding to the getters above, for Color, Date, Quat,
    // TimeRange, Vec2d, Vec3d and WeightedGlobalIDVector (no reference form
    // for Date).
    template <class T>
    T GetValue() const;
    template <class T>
    const T& GetValueRef() const;

    // --- data types (see AttributeDataTypes.cpp)

    // The table of codes, XML keys and display texts ("ctxDataType"); built
    // on first use with the 25 built-in kinds.
    static const EnumStringTable& S_GetDataTypeTable();
    // The code of key; an unlisted key is added with the next free code.
    static int S_GetOrAddDataType(const std::string& key, Utf8View displayText);
    // S_GetOrAddDataType, then keeps factory for the code unless the code
    // already has one. Registration belongs to start-up.
    static int S_RegisterDataType(Factory factory, const std::string& key, Utf8View displayText);
    static const std::unordered_map<int, Factory>& S_GetDataFactories();
    // A new default value of the kind of code, or null when no kind is known
    // for it: callers check.
    static std::unique_ptr<AttributeData> S_CreateData(int code);
};

template <> Color AttributeData::GetValue<Color>() const;
template <> Date AttributeData::GetValue<Date>() const;
template <> Quat AttributeData::GetValue<Quat>() const;
template <> TimeRange AttributeData::GetValue<TimeRange>() const;
template <> Vec2d AttributeData::GetValue<Vec2d>() const;
template <> Vec3d AttributeData::GetValue<Vec3d>() const;
template <> WeightedGlobalIDVector AttributeData::GetValue<WeightedGlobalIDVector>() const;
template <> const Color& AttributeData::GetValueRef<Color>() const;
template <> const Quat& AttributeData::GetValueRef<Quat>() const;
template <> const TimeRange& AttributeData::GetValueRef<TimeRange>() const;
template <> const Vec2d& AttributeData::GetValueRef<Vec2d>() const;
template <> const Vec3d& AttributeData::GetValueRef<Vec3d>() const;
template <> const WeightedGlobalIDVector& AttributeData::GetValueRef<WeightedGlobalIDVector>() const;

// Writes value->GetString(), or "<null>" (translated) for a null pointer.
vq::Log& operator<<(vq::Log& log, const AttributeData* value);
