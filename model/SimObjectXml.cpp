// The object's XML form, its diagnostic dump and its log insertions.

#include "model/SimObject.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "model/ObjectTypeTable.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace {

// Blanks around the text are ignored; empty or unreadable text gives fallback.
px::GlobalID ParseGlobalIDOr(std::string_view text, const px::GlobalID& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    const px::GlobalID id = px::GlobalID::S_FromString(trimmed);
    return id.IsValid() ? id : fallback;
}

}  // namespace

bool SimObject::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("Name", GetName(), xml::TextType));
    group->AddElement(std::make_unique<xml::Element>("ID", ToString<int>(GetID()), xml::IntType));
    group->AddElement(std::make_unique<xml::Element>("GlobalID", GetGlobalID().ToString(), xml::TextType));
    group->AddElement(std::make_unique<xml::Element>("ObjectType", GetObjectTypeKey(GetObjectType()), xml::TextType));
    group->AddElement(std::make_unique<xml::Element>("ObjectSubType", GetTypeKey(), xml::TextType));
    if (attributes_.GetAttributeCount() == 0) return true;
    xml::Group* written = group->AddGroup("Attributes");
    for (const int id : GetAttributeIDs()) {
        const Attribute* attribute = attributes_.GetAttribute(id);
        if (attribute->HasFlag(Attribute::NotSaved)) continue;
        attribute->WriteXml(written->AddGroup(attribute->GetXmlName()));
    }
    return true;
}

bool SimObject::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;

    int id = GetID();
    if (const xml::Element* element = group->GetElement("ID")) id = ParseIntOr(element->GetValue(), GetID());
    SetObjectID(id);

    px::GlobalID globalId;
    if (const xml::Element* element = group->GetElement("GlobalID")) {
        globalId = ParseGlobalIDOr(element->GetValue(), px::GlobalID());
    }
    SetObjectGlobalID(globalId);

    SetObjectName(group->GetName());

    // Unknown attributes and unreadable values keep their defaults; the
    // object base does not report them.
    IssueSet issues;
    issues.PushSubject(this);
    const bool result = attributes_.ReadXml(group->GetGroup("Attributes"), issues);
    issues.PopContext();
    return result;
}

void SimObject::DumpToLog(vq::Log& log) const {
    // The dump is built first and handed over as one insertion, so lines of
    // other writers cannot land inside it (the logger's lock is not
    // recursive, so it cannot be held across insertions).
    std::ostringstream text;
    text << "Object Name        : " << GetName() << '\n';
    text << "Object Type        : " << GetTypeDisplayName() << '\n';
    text << "Object Global ID   : " << GetGlobalID().ToString() << '\n';
    text << "Object Internal ID : " << GetID() << '\n';
    text << '\n';
    text << "<Attributes>\n";
    text << "    Attribute Count: " << attributes_.GetAttributeCount() << '\n';
    const EnumStringTable& dataTypes = AttributeData::S_GetDataTypeTable();
    for (const int id : GetAttributeIDs()) {
        const Attribute* attribute = attributes_.GetAttribute(id);
        text << "      Name=" << attribute->GetXmlName() << ", ID=" << attribute->GetID()
             << ", Type=" << dataTypes.GetKey(attribute->GetDataType()) << ", Data=" << attribute->GetString() << '\n';
    }
    text << "</Attributes>\n";
    log.WriteText(text.str());
    log.Lock();
    log.Flush();
    log.Unlock();
}

std::string SimObject::GetDumpFileName(int number) const {
    return "DBG_" + ToString<int>(number) + "_" + MakeSafeFileName(GetName()) + ".txt";
}

void SimObject::Dump(const std::string& folder, int number) const {
    std::string path;
    try {
        path = JoinPathName(folder, GetDumpFileName(number).c_str());
    } catch (const std::exception&) {
        return;  // not UTF-8
    }
    const std::string parent = GetParentDirectory(path);
    if (!parent.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(parent, error)) {
            error.clear();
            std::filesystem::create_directory(parent, error);
            if (error) return;
        }
    }
    ThreadedLogger log;
    if (!log.OpenFileOnly(path)) return;
    DumpToLog(log);
}

vq::Log& operator<<(vq::Log& log, const SimObject& object) {
    return log.WriteText("(" + object.GetName() + ":" + ToString<int>(object.GetID()) + ")");
}

vq::Log& operator<<(vq::Log& log, const SimObject* object) {
    if (object == nullptr) return log.WriteText(Translator::Translate("ctxDefault", "<null>"));
    return log << *object;
}

void WriteObjectType(vq::Log& log, int objectType) { log.WriteText(GetObjectTypeKey(objectType)); }
