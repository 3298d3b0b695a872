#pragma once

#include "core/XmlTree.h"

#include <cstdio>
#include <string>

namespace xml {

// A tree as a file or a text: the declaration, a header comment, and one root
// element carrying "FormatVersion", "ContentVersion", "RuntimeVersion" and
// "FileName" (the document's name) with the root group's children below it.
// The versions are plain texts, kept as they stand.
class Document : public Group {
public:
    Document();
    explicit Document(const std::string& name);
    // A copy holds the versions and a clone of the root; its name and header
    // comment start empty.
    Document(const Document& other);
    Document& operator=(const Document&) = delete;
    ~Document() override;

    using Node::Clone;
    std::unique_ptr<Node> Clone() const override;

    Group* GetRoot() { return root_; }
    const Group* GetRoot() const { return root_; }
    // Replaces the root with a new empty group; an empty name leaves no root.
    Group* CreateRoot(const std::string& name);
    // Replaces the root with group; null or an unnamed group leaves no root
    // (and the group with the caller).
    Group* SetRoot(std::unique_ptr<Group>&& group);
    // Forgets the root and deletes every child.
    void Clear() override;

    const std::string& GetHeaderComment() const { return headerComment_; }
    void SetHeaderComment(const std::string& text) { headerComment_ = text; }
    const std::string& GetFormatVersion() const { return formatVersion_; }
    void SetFormatVersion(const std::string& version) { formatVersion_ = version; }
    const std::string& GetContentVersion() const { return contentVersion_; }
    void SetContentVersion(const std::string& version) { contentVersion_ = version; }
    const std::string& GetRuntimeVersion() const { return runtimeVersion_; }
    void SetRuntimeVersion(const std::string& version) { runtimeVersion_ = version; }

    // Reads a whole document, replacing the tree. A missing "RuntimeVersion"
    // is derived from "ContentVersion" (9.5.1 gives 9.5.1.0).
    bool LoadFile(const std::string& path, bool throwOnError);
    // text is read up to its first NUL byte.
    bool LoadBuffer(const std::string& text, bool throwOnError);
    // Writes through a temporary file beside path, so a failed save leaves
    // an existing file as it was.
    bool SaveFile(const std::string& path, bool throwOnError) const;
    // Empties out and fills it on success.
    bool SaveBuffer(std::string& out, bool throwOnError) const;

    // Opens path (UTF-8, leading and trailing blanks removed) with fopen's
    // mode; "Unable to open file <path>" or null on failure. The caller closes it.
    static std::FILE* OpenFile(const std::string& path, const char* mode, bool throwOnError);

protected:
    void OnChildLeaving(const Node* child) override;

private:
    bool Load(const std::string& source, bool isFile, bool throwOnError);
    bool Save(const std::string& path, std::string* buffer, bool throwOnError) const;

    std::string headerComment_;
    Group* root_ = nullptr;
    std::string formatVersion_ = "1.0";
    std::string contentVersion_;
    std::string runtimeVersion_;
};

}  // namespace xml
