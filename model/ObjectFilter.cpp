#include "model/ObjectFilter.h"

#include "attributes/AttributeData.h"
#include "core/Translator.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/SimObjectAttr.h"

namespace {

const std::string& EmptyText() {
    static const std::string text;
    return text;
}

}  // namespace

ObjectFilter::~ObjectFilter() = default;

bool ObjectFilter::Includes(const SimObject* object) const { return object != nullptr; }

std::string ObjectFilter::GetDisplayText() const {
    const std::string& source = GetDisplayTextSource();
    // An empty source is not looked up: a catalogue answers its header for it.
    if (source.empty()) return std::string();
    std::string text = Translator::TranslateString(GetDisplayContext(), source, -1);
    if (text.empty() || text.front() == '.') return text;
    return "." + text;
}

const std::string& ObjectFilter::GetDisplayTextSource() const { return EmptyText(); }

const std::string& ObjectFilter::GetDisplayContext() const { return EmptyText(); }

bool IsAlwaysTrue::Includes(const SimObject*) const { return true; }

const std::shared_ptr<ObjectFilter>& IsAlwaysTrue::S_GetShared() {
    static const std::shared_ptr<ObjectFilter> filter = std::make_shared<IsAlwaysTrue>();
    return filter;
}

bool IsAlwaysFalse::Includes(const SimObject*) const { return false; }

bool IsAllOf::Includes(const SimObject* object) const {
    for (const auto& filter : filters_) {
        if (!Passes(filter, object)) return false;
    }
    return true;
}

bool IsAnyOf::Includes(const SimObject* object) const {
    for (const auto& filter : filters_) {
        if (Passes(filter, object)) return true;
    }
    return false;
}

bool IsValidAndNoneOf::Includes(const SimObject* object) const {
    if (object == nullptr) return false;
    for (const auto& filter : filters_) {
        if (Passes(filter, object)) return false;
    }
    return true;
}

bool IsGate::S_IncludeObject(const SimObject* object) {
    return object != nullptr && object->GetAttributeData(CEActorAttr::GateEnabled::kAttributeID).GetBool();
}

bool IsVisibleSupported::S_IncludeObject(const SimObject* object) {
    return object != nullptr && object->GetAttributes().HasAttribute(SimObjectAttr::Visible::kAttributeID);
}
