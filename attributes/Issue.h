#pragma once

#include "core/GlobalID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A problem a user can fix: a numbered code in a category and named values
// that describe it. Issues are rendered into plain texts (CompiledIssue)
// through the translator only when they are shown, by the family that made
// them.

class Attribute;
class AttributeData;
class ObjectContainer;

// Categories: 1 information, 2 warning, 3 validation error, 4 simulation
// error, 5 agent problem (0 is not used).
struct IssueEnums {
    enum Category : int {
        CategoryNone = 0,
        CategoryInformation = 1,
        CategoryWarning = 2,
        CategoryError = 3,
        CategorySimulationError = 4,
        CategoryAgent = 5,
        CategoryCount = 6,
    };
};

// The texts of an issue, ready to show.
struct CompiledIssue {
    int category = IssueEnums::CategoryError;
    // Zero after compiling; sorts before the category.
    int orderKey = 0;
    px::GlobalID subject;
    // Every object the named values reference.
    std::vector<px::GlobalID> references;
    // Simulation time of run issues; empty for validation issues.
    std::string time;
    // The subject object's name or the subject text.
    std::string title;
    std::string summary;
    std::string description;
};

// Order key ascending, then category descending, then title.
bool operator<(const CompiledIssue& a, const CompiledIssue& b);

class Issue : public IssueEnums {
public:
    using ContainerHandle = std::shared_ptr<ObjectContainer>;

    Issue(int code, int category);
    Issue(const Issue&) = delete;
    Issue& operator=(const Issue&) = delete;
    virtual ~Issue();

    // Fills title, summary and description; each family renders its codes.
    virtual void Render(const ContainerHandle& container, CompiledIssue& out) const = 0;
    // Category, the rendered texts and the referenced objects. Changes nothing.
    CompiledIssue Compile(const ContainerHandle& container) const;

    int GetCode() const { return code_; }
    int GetCategory() const { return category_; }
    void Reset(int code, int category);

    // --- named values; a value stored under a name replaces the earlier one

    void SetData(const std::string& name, std::unique_ptr<AttributeData> value);
    void SetDataCopy(const std::string& name, const AttributeData& value);
    void SetIntData(const std::string& name, int value);
    void SetDoubleData(const std::string& name, double value);
    void SetStringData(const std::string& name, const std::string& value);
    void SetGlobalIDData(const std::string& name, const px::GlobalID& value);
    void SetIntListData(const std::string& name, const std::vector<int>& values);
    void SetDoubleListData(const std::string& name, const std::vector<double>& values);
    void SetStringListData(const std::string& name, const std::vector<std::string>& values);
    void SetGlobalIDListData(const std::string& name, const std::vector<px::GlobalID>& values);
    void ClearData();

    // The value, or a shared empty value.
    const AttributeData& GetData(const std::string& name) const;
    // Present and of a data type other than 0.
    bool HasData(const std::string& name) const;
    // 0 when absent.
    int GetDataType(const std::string& name) const;
    void ForEachData(const std::function<void(const AttributeData&)>& fn) const;
    void ForEachData(const std::function<void(const std::string&, const AttributeData&)>& fn) const;

    // --- the named values of the base

    void SetSubjectGlobalID(const px::GlobalID& id);
    void SetSubjectText(const std::string& text);
    // "AttributeName" (XML key) and "AttributeDisplayName" (translated
    // title); nothing for null.
    void SetAttribute(const Attribute* attribute);
    void SetAttributeTitle(const std::string& title);
    void SetAttributeDescription(const std::string& description);
    void SetAttributePath(const std::string& parent, const std::string& name);
    void SetAttributePathOnly(const std::string& path);
    // Each of the two texts is stored only when not empty.
    void SetFile(const std::string& description, const std::string& name);
    void SetPath(const std::string& description, const std::string& name);

    // "AttributePath", or "Property" (translated) when it is empty.
    std::string GetAttributePath() const;
    std::string GetAttributeDescription() const;
    // The name of the object whose id the named value holds.
    std::string GetObjectName(const ContainerHandle& container, const std::string& name) const;
    // The names of the objects of a list value, joined with ",".
    std::string GetObjectNames(const ContainerHandle& container, const std::string& name) const;
    // The prefix + "Path" text, "." and the camel-cased prefix + "Type" text.
    std::string GetPrefixedPath(const std::string& prefix) const;
    std::string GetPrefixedType(const std::string& prefix) const;

    // Title and subject: the subject object's name, or "SubjectText" when
    // there is no subject object.
    void GetSubject(const ContainerHandle& container, CompiledIssue& out) const;
    // GetSubject, then the summary "%1 property %2: %3" (ctxIssue): the
    // subject's type name (or the title), the attribute's display name and
    // message.
    void RenderSummary(const ContainerHandle& container, const std::string& message, CompiledIssue& out) const;

    // --- text helpers

    // parent + "." + CamelCase(name, " "), without a leading ".".
    static std::string BuildAttributePath(const std::string& parent, const std::string& name);
    static std::string CamelCase(const std::string& text, const std::string& separator);
    // The object's name, or "<unknown>" (translated).
    static std::string GetSubjectName(const ContainerHandle& container, const px::GlobalID& id);
    // The object's type name, or "<unknown>" (translated).
    static std::string GetSubjectTypeName(const ContainerHandle& container, const px::GlobalID& id);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept;
    };
    using DataMap = std::unordered_map<std::string, std::unique_ptr<AttributeData>, NameHash, std::equal_to<>>;

    int code_;
    int category_;
    DataMap data_;
};
