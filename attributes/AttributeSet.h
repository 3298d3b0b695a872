#pragma once

#include "attributes/Attribute.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace xml {
class Group;
}
namespace vq {
class Log;
}

class IssueSet;

// The attributes of one object, owned and found by attribute id or XML key.
// The set installs the owner's validator and change handler into every
// attribute it holds, and compares, validates, reads, writes and dumps them
// as a whole. Iteration follows the hash map; nothing may depend on it.
class AttributeSet {
public:
    using EnabledPredicate = std::function<bool(const Attribute&)>;

    AttributeSet();
    // Copies the three functions, clones every attribute and copies the links.
    AttributeSet(const AttributeSet& other);
    AttributeSet(AttributeSet&& other);
    // Clones the other's attributes and copies its links; this set keeps its
    // own functions and installs them into the clones.
    AttributeSet& operator=(const AttributeSet& other);
    ~AttributeSet();

    void Clear();

    // Takes ownership; replaces (deletes) an attribute of the same id and
    // installs the set's validator and change handler. Null is ignored.
    void AddAttribute(std::unique_ptr<Attribute> attribute);
    void SetEnabledPredicate(EnabledPredicate predicate);
    // Installed into every present attribute and kept for later additions.
    void SetValidator(Attribute::Validator validator);
    void SetChangeHandler(Attribute::ChangeCallback handler);

    // Appends linkedId to the links of id; a repeated pair is appended again.
    void AddLink(int id, int linkedId);
    // The ids linked to id in the order added; a constant empty list when none.
    const std::vector<int>& GetLinks(int id) const;
    bool HasLinks(int id) const;

    // Lookups answer null, -1, false or a constant empty text.
    Attribute* GetAttribute(int id);
    const Attribute* GetAttribute(int id) const;
    Attribute* GetAttribute(const std::string& xmlName);
    const Attribute* GetAttribute(const std::string& xmlName) const;
    int GetAttributeID(const std::string& xmlName) const;
    const std::string& GetXmlName(int id) const;
    bool HasAttribute(int id) const;
    // Consults the key map only.
    bool HasAttribute(const std::string& xmlName) const;
    std::size_t GetAttributeCount() const { return attributes_.size(); }
    // Every attribute, in the set's order.
    void ForEachAttribute(const std::function<void(const Attribute&)>& fn) const;

    // Removes and deletes; false when no attribute has that id.
    bool RemoveAttribute(int id);
    // Removes and hands the attribute over; null when absent.
    std::unique_ptr<Attribute> DetachAttribute(int id);

    // The same ids, and equal attributes except those with NotCompared.
    bool Equals(const AttributeSet& other) const;
    // Adds issue 6002 (empty) or 6001 for every enabled, validated attribute
    // that is not valid; false when any was added.
    bool Validate(IssueSet& issues) const;
    // Resets every attribute without KeepsValueOnReset to its default through
    // its write path, then reads one child group per attribute named by its
    // XML key. Unknown children add issue 6007, failed reads 6008; not-saved
    // attributes are skipped with a DEBUG line. False only for a null group.
    bool ReadXml(const xml::Group* group, IssueSet& issues);
    // The same, discarding the issues.
    bool ReadXml(const xml::Group* group);
    // One child group per attribute without NotSaved.
    bool WriteXml(xml::Group* group) const;
    // "Attribute Count: n", then one line per attribute, indented by two
    // further blanks.
    void Dump(vq::Log& log, const std::string& indent) const;

private:
    using AttributeMap = std::unordered_map<int, std::unique_ptr<Attribute>>;
    using LinkMap = std::unordered_map<int, std::vector<int>>;

    void CopyAttributesFrom(const AttributeSet& other);

    AttributeMap attributes_;
    std::unordered_map<std::string, int> idsByName_;
    EnabledPredicate enabledPredicate_;
    Attribute::Validator validator_;
    Attribute::ChangeCallback changeHandler_;
    std::unique_ptr<LinkMap> links_;
};

// Attribute::SetFloat on the set's attribute of that id; false without one.
bool SetFloatAttribute(AttributeSet& attributes, int attributeIndex, const float& value);
