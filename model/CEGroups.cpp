#include "model/CEGroups.h"

#include "attributes/Attribute.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/actors/CEActor.h"
#include "model/attrs/PerimeterAttr.h"
#include "model/attrs/RouteBankAttr.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kBankMemberFlags = 0x8;

const std::shared_ptr<ObjectFilter>& FilterOf(const SimObject& object, int attributeId) {
    static const std::shared_ptr<ObjectFilter> kNone;
    const Attribute* attribute = object.GetAttribute(attributeId);
    if (attribute == nullptr) return kNone;
    const std::shared_ptr<ObjectFilter>* filter = attribute->GetTraits().GetObjectFilter(1);
    return filter != nullptr ? *filter : kNone;
}

}  // namespace

CEGroupObject::CEGroupObject(const px::GlobalID& globalId, int id, const std::string& name)
    : TwoWayGroupObject(globalId, id, name) {}

CEGroupObject::~CEGroupObject() = default;

void CEGroupObject::Fini() {
    if (IsCompiled()) DeleteCompile();
    TwoWayGroupObject::Fini();
}

bool CEGroupObject::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!TwoWayGroupObject::CompileForSimulation(settings)) return false;
    compiledMembers_.clear();
    for (const px::GlobalID& id : GetBaseMemberGlobalIDs()) {
        if (CEActor* element = FindElement(id)) compiledMembers_[element->GetID()] = element;
    }
    if (compiledMembers_.empty()) LogEmpty();
    return true;
}

bool CEGroupObject::DeleteCompile() {
    if (!IsCompiled()) return true;
    compiledMembers_.clear();
    return TwoWayGroupObject::DeleteCompile();
}

CEActor* CEGroupObject::FindElement(const px::GlobalID& id) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    return db ? db->GetObject<CEActor>(id) : nullptr;
}

bool CEGroupObject::CanHaveMember(const SimObject* object) const {
    const std::shared_ptr<ObjectFilter>& filter = FilterOf(*this, GetMemberAttributeID());
    return !filter || filter->Includes(object);
}

void CEGroupObject::ForEachMemberGlobalID(const GlobalIDFunction& function) const {
    if (!IsCompiled()) {
        TwoWayGroupObject::ForEachMemberGlobalID(function);
        return;
    }
    for (const auto& entry : compiledMembers_) function(entry.second->GetGlobalID());
}

void CEGroupObject::ForEachMember(const MemberFunction& function) const {
    if (IsCompiled()) {
        for (const auto& entry : compiledMembers_) function(entry.second);
        return;
    }
    for (const px::GlobalID& id : GetBaseMemberGlobalIDs()) {
        if (CEActor* element = FindElement(id)) function(element);
    }
}

int CEGroupObject::GetAllMembers(std::vector<CEActor*>& out) const {
    const std::size_t before = out.size();
    if (IsCompiled()) {
        for (const auto& entry : compiledMembers_) out.push_back(entry.second);
    } else {
        for (const px::GlobalID& id : GetBaseMemberGlobalIDs()) {
            if (CEActor* element = FindElement(id)) out.push_back(element);
        }
    }
    return static_cast<int>(out.size() - before);
}

int CEGroupObject::GetAllMemberIDs(std::vector<int>& out) const {
    std::vector<CEActor*> members;
    GetAllMembers(members);
    for (const CEActor* element : members) out.push_back(element->GetID());
    return static_cast<int>(members.size());
}

bool CEGroupObject::IsMemberGlobalID(const px::GlobalID& id) const {
    if (IsCompiled()) {
        return std::any_of(compiledMembers_.begin(), compiledMembers_.end(),
                           [&id](const auto& entry) { return entry.second->GetGlobalID() == id; });
    }
    return id.IsValid() && HasBaseMemberGlobalID(id) && FindElement(id) != nullptr;
}

bool CEGroupObject::IsMember(int objectId) const {
    if (IsCompiled()) return compiledMembers_.count(objectId) != 0;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const CEActor* element = db ? db->GetObject<CEActor>(objectId) : nullptr;
    return element != nullptr && HasBaseMemberGlobalID(element->GetGlobalID());
}

bool CEGroupObject::IsMember(const SimObject* object) const {
    if (object == nullptr) return false;
    if (IsCompiled()) {
        const auto found = compiledMembers_.find(object->GetID());
        return found != compiledMembers_.end() && found->second == object;
    }
    return FindElement(object->GetGlobalID()) == object && HasBaseMemberGlobalID(object->GetGlobalID());
}

// ------------------------------------------------------------ perimeter

Perimeter::Perimeter(const px::GlobalID& globalId, int id, const std::string& name)
    : CEGroupObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<PerimeterAttr::BaseMembers>(), 0);
}

Perimeter::~Perimeter() {
    if (IsCompiled()) CEGroupObject::DeleteCompile();
}

std::unique_ptr<SimObject> Perimeter::Clone() const {
    return std::make_unique<Perimeter>(px::GlobalID(), -1, std::string());
}

int Perimeter::GetMemberAttributeID() const { return PerimeterAttr::BaseMembers::kAttributeID; }

void Perimeter::AddMemberReference(const px::GlobalID& id) {
    if (CEActor* element = FindElement(id)) element->AddPerimeter(GetGlobalID());
}

void Perimeter::RemoveMemberReference(const px::GlobalID& id) {
    if (CEActor* element = FindElement(id)) element->RemovePerimeter(GetGlobalID());
}

void Perimeter::LogEmpty() const {
    GlobalLog << vq::Log::WARNING
              << FillPlaceholders(Translator::Translate("ctxPerimeterIssue", "Perimeter %1 is empty."), {GetName()})
              << std::endl;
}

// ------------------------------------------------------------ route bank

RouteBank::RouteBank(const px::GlobalID& globalId, int id, const std::string& name)
    : CEGroupObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<RouteBankAttr::BaseMembers>(), kBankMemberFlags);
}

RouteBank::~RouteBank() {
    if (IsCompiled()) CEGroupObject::DeleteCompile();
}

std::unique_ptr<SimObject> RouteBank::Clone() const {
    return std::make_unique<RouteBank>(px::GlobalID(), -1, std::string());
}

int RouteBank::GetMemberAttributeID() const { return RouteBankAttr::BaseMembers::kAttributeID; }

void RouteBank::AddMemberReference(const px::GlobalID& id) {
    if (CEActor* element = FindElement(id)) element->SetBank(GetGlobalID());
}

void RouteBank::RemoveMemberReference(const px::GlobalID& id) {
    if (CEActor* element = FindElement(id)) element->ClearBankIf(GetGlobalID());
}

void RouteBank::LogEmpty() const {
    GlobalLog << vq::Log::WARNING
              << FillPlaceholders(Translator::Translate("ctxCollectionRouteBank", "Route bank %1 is empty."),
                                  {GetName()})
              << std::endl;
}
