#include "core/XmlDocument.h"

#include "core/Exception.h"
#include "core/FileOpen.h"
#include "core/FileReplacement.h"
#include "core/StringUtils.h"
#include "core/Version.h"

#include <tinyxml2.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace xml {

namespace {

bool Fail(bool throwOnError, std::string message) {
    if (throwOnError) throw vq::Exception(std::move(message));
    return false;
}

constexpr const char* kDeclaration = "xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"";

}  // namespace

Document::Document() : Group(std::string()) {}

Document::Document(const std::string& name) : Group(name) {}

Document::Document(const Document& other)
    : Group(std::string()),
      formatVersion_(other.formatVersion_),
      contentVersion_(other.contentVersion_),
      runtimeVersion_(other.runtimeVersion_) {
    if (other.root_ != nullptr) {
        std::unique_ptr<Node> copy = other.root_->Clone();
        SetRoot(std::unique_ptr<Group>(copy.release()->AsGroup()));
    }
}

Document::~Document() = default;

std::unique_ptr<Node> Document::Clone() const { return std::make_unique<Document>(*this); }

void Document::OnChildLeaving(const Node* child) {
    if (child == root_) root_ = nullptr;
    Group::OnChildLeaving(child);
}

Group* Document::CreateRoot(const std::string& name) {
    if (root_ != nullptr) Remove(std::string(root_->GetName()));
    if (name.empty()) return nullptr;
    root_ = AddGroup(name);
    return root_;
}

Group* Document::SetRoot(std::unique_ptr<Group>&& group) {
    if (root_ != nullptr) Remove(std::string(root_->GetName()));
    if (!group || group->GetName().empty()) return nullptr;
    root_ = AddGroup(std::move(group));
    return root_;
}

void Document::Clear() {
    root_ = nullptr;
    Group::Clear();
}

std::FILE* Document::OpenFile(const std::string& path, const char* mode, bool throwOnError) {
    std::FILE* file = nullptr;
    try {
        const std::string native = TrimBlanksToWide(path, "");
        std::error_code ec;
        if (!native.empty() && !std::filesystem::is_directory(native, ec)) file = std::fopen(native.c_str(), mode);
    } catch (const std::range_error&) {
        // Not valid UTF-8: no such file can be named.
    }
    if (file == nullptr && throwOnError) throw vq::Exception("Unable to open file " + path);
    return file;
}

bool Document::LoadFile(const std::string& path, bool throwOnError) { return Load(path, true, throwOnError); }

bool Document::LoadBuffer(const std::string& text, bool throwOnError) { return Load(text, false, throwOnError); }

bool Document::Load(const std::string& source, bool isFile, bool throwOnError) {
    if (root_ != nullptr) Clear();

    tinyxml2::XMLDocument parsed(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLError result;
    if (isFile) {
        std::FILE* file = OpenFile(source, "rb", throwOnError);
        if (file == nullptr) return false;
        result = parsed.LoadFile(file);
        std::fclose(file);
    } else {
        const std::size_t end = source.find('\0');
        result = parsed.Parse(source.data(), end == std::string::npos ? source.size() : end);
    }

    // Messages name the file; the ContentVersion one reads "of file".
    const std::string in = isFile ? " in file " + source : " in buffer";
    const std::string of = isFile ? " of file " + source : " of buffer";
    if (result != tinyxml2::XML_SUCCESS) {
        std::string message = isFile ? "Unable to open/parse file " + source : "Unable to open/parse buffer";
        if (parsed.ErrorLineNum() >= 1) message += ": error on line " + ::ToString<int>(parsed.ErrorLineNum());
        return Fail(throwOnError, message);
    }

    const tinyxml2::XMLElement* rootElement = parsed.FirstChildElement();
    if (rootElement == nullptr) return Fail(throwOnError, "Error at the root level" + of);

    const char* format = rootElement->Attribute("FormatVersion");
    if (format == nullptr) return Fail(throwOnError, "Unable to find 'FormatVersion' at root level" + in);
    formatVersion_ = format;

    const char* content = rootElement->Attribute("ContentVersion");
    if (content == nullptr) {
        return Fail(throwOnError, std::string("Unable to find 'ContentVersion' at root level") + (isFile ? of : in));
    }
    contentVersion_ = content;

    if (const char* runtime = rootElement->Attribute("RuntimeVersion")) {
        runtimeVersion_ = runtime;
    } else {
        const std::uint32_t packed = ParseVersion(contentVersion_);
        runtimeVersion_ = VersionToString(packed >> 24, packed >> 16, packed >> 8, packed);
    }

    Group* root = CreateRoot(rootElement->Name());
    return root->ReadXml(rootElement, throwOnError);
}

bool Document::SaveFile(const std::string& path, bool throwOnError) const {
    return Save(path, nullptr, throwOnError);
}

bool Document::SaveBuffer(std::string& out, bool throwOnError) const {
    out.clear();
    return Save(std::string(), &out, throwOnError);
}

bool Document::Save(const std::string& path, std::string* buffer, bool throwOnError) const {
    const bool isFile = buffer == nullptr;
    const std::string target = isFile ? " for file " + path : " for document";
    const std::string in = isFile ? " in file " + path : " in document";

    if (root_ == nullptr) return Fail(throwOnError, "No root node" + target);

    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLNode* declaration = doc.InsertEndChild(doc.NewDeclaration(kDeclaration));
    tinyxml2::XMLNode* header = doc.InsertEndChild(doc.NewComment(headerComment_.c_str()));
    tinyxml2::XMLNode* appended = doc.InsertEndChild(doc.NewElement(root_->GetName().c_str()));
    tinyxml2::XMLElement* rootElement = appended ? appended->ToElement() : nullptr;
    if (declaration == nullptr || header == nullptr || rootElement == nullptr) {
        return Fail(throwOnError, "Unable to insert root" + in);
    }
    rootElement->SetAttribute("FormatVersion", formatVersion_.c_str());
    rootElement->SetAttribute("ContentVersion", contentVersion_.c_str());
    rootElement->SetAttribute("RuntimeVersion", runtimeVersion_.c_str());
    rootElement->SetAttribute("FileName", GetName().c_str());

    if (!root_->WriteXml(rootElement, throwOnError)) {
        return Fail(throwOnError, "Unable to generate xml structure" + target);
    }

    if (!isFile) {
        tinyxml2::XMLPrinter printer(nullptr, false);
        doc.Print(&printer);
        if (printer.CStr() == nullptr || printer.CStrSize() < 1) {
            return Fail(throwOnError, "Unable to write document to buffer");
        }
        buffer->assign(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
        return true;
    }

    // The new file is written beside the old one and renamed over it only
    // when complete, so a failed save never destroys a saved project.
    const std::string unableToOpen = "Unable to open file " + path;
    std::string native;
    try {
        native = TrimBlanksToWide(path, "");
    } catch (const std::range_error&) {
        return Fail(throwOnError, unableToOpen);
    }
    px::FileReplacement replacement;
    if (!replacement.Begin(native)) return Fail(throwOnError, unableToOpen);
    std::FILE* file = OpenFile(replacement.TemporaryPath(), "w+", false);
    if (file == nullptr) return Fail(throwOnError, unableToOpen);

    bool written = doc.SaveFile(file, false) == tinyxml2::XML_SUCCESS;
    written = std::fflush(file) == 0 && written;
    written = std::ferror(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || !replacement.Commit()) return Fail(throwOnError, "Unable to open/write file " + path);
    return true;
}

}  // namespace xml
