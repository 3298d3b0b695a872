#pragma once

#include "attributes/Issue.h"
#include "attributes/ObjectContainer.h"
#include "core/BaseObject.h"

#include <map>
#include <memory>
#include <string>

namespace attrtest {

inline px::GlobalID MakeId(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0x40;
    bytes[15] = n;
    return px::GlobalID(bytes);
}

class FakeObject : public BaseObject {
public:
    FakeObject(const px::GlobalID& id, const std::string& name, std::string typeName)
        : BaseObject(id, 1, name), typeName_(std::move(typeName)) {}
    std::string GetTypeName() const override { return typeName_; }

private:
    std::string typeName_;
};

// Objects by id; the objects stay the test's.
class FakeContainer : public ObjectContainer {
public:
    void Add(FakeObject& object) { objects_[object.GetGlobalID()] = &object; }
    BaseObject* GetObject(int id) override {
        for (const auto& [key, object] : objects_) {
            if (object->GetID() == id) return object;
        }
        return nullptr;
    }
    BaseObject* GetObject(const std::string& name) override {
        for (const auto& [key, object] : objects_) {
            if (object->GetName() == name) return object;
        }
        return nullptr;
    }
    BaseObject* GetObject(const px::GlobalID& id) override {
        const auto found = objects_.find(id);
        return found != objects_.end() ? found->second : nullptr;
    }

private:
    std::map<px::GlobalID, FakeObject*> objects_;
};

// An issue of any category whose summary and description are fixed texts.
class PlainIssue : public Issue {
public:
    PlainIssue(int category, const std::string& subject, std::string summary = "Summary",
               std::string description = "Description")
        : Issue(1, category), summary_(std::move(summary)), description_(std::move(description)) {
        SetSubjectText(subject);
    }
    void Render(const ContainerHandle& container, CompiledIssue& out) const override {
        GetSubject(container, out);
        out.summary = summary_;
        out.description = description_;
    }

private:
    std::string summary_;
    std::string description_;
};

}  // namespace attrtest
