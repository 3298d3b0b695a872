#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace px {
class GlobalID;
}

namespace tinyxml2 {
class XMLNode;
}

// The object tree of every XML file. A group keeps its children by name, so
// one group's children have unique names; a value is carried in the
// attributes "v" (text) and "t" (type code); text content is not allowed.
//
// Operations taking throwOnError (or required) raise vq::Exception with an
// English text naming the node or group when it is set, and otherwise answer
// false or null. Reading and writing below the top node is always strict: a
// nested failure fails the whole operation.
namespace xml {

class Element;
class Group;
class Comment;

// Type codes of element values.
enum ValueType : int {
    NoType = -1,
    BoolType = 0,
    IntType = 1,   // integers and lists of them
    RealType = 2,  // numbers, lists of numbers, colours, quaternions, triangles
    TextType = 3,  // texts, lists of texts, GlobalIDs, dates, type keys
};

// Whether a number list keeps the sign of a negative zero ("-0.000000").
enum class ZeroSign { Drop, Keep };

// Value texts. Numbers are fixed-point with `precision` digits after the
// point (precision above 0) in the classic locale, and a negative zero loses
// its sign (lists of doubles keep it with ZeroSign::Keep); booleans are "1"
// and "0"; lists are "[a,b]" with the given separator, texts inside them
// neither quoted nor escaped.
std::string ToString(bool value, int precision);
std::string ToString(int value, int precision);
std::string ToString(double value, int precision);
std::string ToString(const std::string& value, int precision);
std::string ToString(const char* value, int precision);
std::string ToString(const px::GlobalID& value, int precision);
std::string ToString(const std::vector<int>& values, char separator, int precision);
std::string ToString(const std::vector<double>& values, char separator, int precision,
                     ZeroSign zeroSign = ZeroSign::Drop);
std::string ToString(const std::vector<std::string>& values, char separator, int precision);
std::string ToString(const std::vector<px::GlobalID>& values, char separator, int precision);

class Node {
public:
    virtual ~Node();

    // A deep copy owned by the caller; the second form renames the copy.
    virtual std::unique_ptr<Node> Clone() const = 0;
    virtual std::unique_ptr<Node> Clone(const std::string& name) const;

    virtual const Element* AsElement() const { return nullptr; }
    virtual Element* AsElement() { return nullptr; }
    virtual const Group* AsGroup() const { return nullptr; }
    virtual Group* AsGroup() { return nullptr; }
    virtual const Comment* AsComment() const { return nullptr; }
    virtual Comment* AsComment() { return nullptr; }

    // target is the tinyxml2 node already made for this node.
    virtual bool WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const = 0;
    virtual bool ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) = 0;

    // For a comment the name is its text.
    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

protected:
    Node() = default;
    explicit Node(std::string name) : name_(std::move(name)) {}
    Node(const Node&) = default;
    Node& operator=(const Node&) = default;

private:
    std::string name_;
};

class Element : public Node {
public:
    explicit Element(const std::string& name);
    Element(const std::string& name, bool value);
    Element(const std::string& name, int value);
    Element(const std::string& name, double value);
    Element(const std::string& name, const char* value);
    Element(const std::string& name, const std::string& value);
    Element(const std::string& name, const px::GlobalID& value);
    Element(const std::string& name, const std::vector<int>& values);
    Element(const std::string& name, const std::vector<double>& values);
    Element(const std::string& name, const std::vector<std::string>& values);
    Element(const std::string& name, const std::vector<px::GlobalID>& values);
    // A value text written elsewhere, with its type code (a ValueType).
    Element(const std::string& name, const std::string& value, int type);
    ~Element() override;

    void SetValue(bool value);
    void SetValue(int value);
    void SetValue(double value);
    void SetValue(const char* value);
    void SetValue(const std::string& value);
    void SetValue(const px::GlobalID& value);
    void SetValue(const std::vector<int>& values);
    void SetValue(const std::vector<double>& values);
    void SetValue(const std::vector<std::string>& values);
    void SetValue(const std::vector<px::GlobalID>& values);
    void SetValue(const std::string& value, int type);

    const std::string& GetValue() const { return value_; }
    int GetType() const { return type_; }

    using Node::Clone;
    std::unique_ptr<Node> Clone() const override;
    const Element* AsElement() const override { return this; }
    Element* AsElement() override { return this; }
    bool WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const override;
    // A value without a readable type (type -1) fails only with throwOnError.
    bool ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) override;

private:
    void Assign(std::string value, int type);

    int type_ = NoType;
    std::string value_;
};

class Comment : public Node {
public:
    explicit Comment(const std::string& text);
    ~Comment() override;

    using Node::Clone;
    std::unique_ptr<Node> Clone() const override;
    const Comment* AsComment() const override { return this; }
    Comment* AsComment() override { return this; }
    bool WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const override;
    bool ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) override;
};

// A named container that owns its children. With the sort flag set (the
// default) children are written in ascending byte order of their names.
class Group : public Node {
public:
    explicit Group(const std::string& name);
    ~Group() override;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    bool GetSortChildren() const { return sortChildren_; }
    void SetSortChildren(bool sort) { sortChildren_ = sort; }

    // Lookups. A missing name with `required` raises; a child of another
    // kind gives null without a message.
    Node* GetNode(const std::string& name, bool required = false);
    const Node* GetNode(const std::string& name, bool required = false) const;
    Element* GetElement(const std::string& name, bool required = false);
    const Element* GetElement(const std::string& name, bool required = false) const;
    Group* GetGroup(const std::string& name, bool required = false);
    const Group* GetGroup(const std::string& name, bool required = false) const;

    // Typed values of child elements (the type code is not checked); a
    // missing element or an unreadable value gives fallback.
    std::string GetString(const std::string& name, const std::string& fallback, bool required = false) const;
    int GetInt(const std::string& name, int fallback, bool required = false) const;
    double GetDouble(const std::string& name, double fallback, bool required = false) const;
    // "[x,y,z]" or "x,y,z"; missing components are 0.
    std::array<double, 3> GetVec3(const std::string& name, const std::array<double, 3>& fallback,
                                  bool required = false) const;

    // Adding takes ownership and replaces (deletes) a child of the same name.
    // A node with an empty name is refused: the call answers null and a node
    // passed in stays with the caller, unchanged.
    Node* AddNode(std::unique_ptr<Node>&& node);
    Element* AddElement(std::unique_ptr<Element>&& element);
    Group* AddGroup(std::unique_ptr<Group>&& group);
    Comment* AddComment(std::unique_ptr<Comment>&& comment);
    // The same under a new name.
    Node* AddNode(const std::string& name, std::unique_ptr<Node>&& node);
    Element* AddElement(const std::string& name, std::unique_ptr<Element>&& element);
    Group* AddGroup(const std::string& name, std::unique_ptr<Group>&& group);
    // A new empty group; a new comment with the given text.
    Group* AddGroup(const std::string& name);
    Comment* AddComment(const std::string& text);
    // The child group of that name, made (replacing a child of another kind) when needed.
    Group* GetOrAddGroup(const std::string& name);

    void Remove(const std::string& name);

    // The child leaves the group and belongs to the caller. The element and
    // group forms detach only a child of their kind.
    std::unique_ptr<Node> DetachNode(const std::string& name, bool required = false);
    std::unique_ptr<Element> DetachElement(const std::string& name, bool required = false);
    std::unique_ptr<Group> DetachGroup(const std::string& name, bool required = false);
    void DetachAll(std::vector<std::unique_ptr<Node>>& out);

    // Re-keys the child under newName, replacing a child of that name. Null
    // (and no change) without such a child or for an empty newName.
    Node* RenameNode(const std::string& oldName, const std::string& newName);
    Element* RenameElement(const std::string& oldName, const std::string& newName);
    Group* RenameGroup(const std::string& oldName, const std::string& newName);

    // Children in no particular order.
    void GetNodes(std::vector<Node*>& out) const;
    void GetElements(std::vector<Element*>& out) const;
    void GetGroups(std::vector<Group*>& out) const;
    std::size_t GetChildCount() const { return children_.size(); }

    virtual void Clear();

    using Node::Clone;
    std::unique_ptr<Node> Clone() const override;
    const Group* AsGroup() const override { return this; }
    Group* AsGroup() override { return this; }
    // target stands for this group; children are appended to it.
    bool WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const override;
    // Adds the source's children (of duplicate names the last wins); children
    // held before stay. A failure part-way keeps the children read so far.
    bool ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) override;

protected:
    // Called before a child is deleted or handed out of the group.
    virtual void OnChildLeaving(const Node* child);

private:
    using ChildMap = std::unordered_map<std::string, std::unique_ptr<Node>>;

    Node* Insert(std::unique_ptr<Node>& node);
    Node* Rename(const std::string& oldName, const std::string& newName, bool (*isKind)(const Node&));
    std::unique_ptr<Node> Detach(const std::string& name, bool required, const char* kind,
                                 bool (*isKind)(const Node&));
    void Erase(ChildMap::iterator it);
    bool ReadChildren(const tinyxml2::XMLNode* source);
    bool WriteChildren(tinyxml2::XMLNode* target) const;

    ChildMap children_;
    bool sortChildren_ = true;
};

}  // namespace xml
