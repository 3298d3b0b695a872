#include "model/scene/Body.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeSet.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/kinds/ColorFunction.h"
#include "core/Exception.h"
#include "core/Mutex.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "geometry/GeometryFactory.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace {

const EmptyAttributeData& EmptyValue() {
    static const EmptyAttributeData empty;
    return empty;
}

const std::string& NoneText() {
    static const std::string text = Translator::Translate("ctxDefault", "<none>");
    return text;
}

constexpr std::uint32_t kKeepsValueOnReset = Attribute::KeepsValueOnReset;
// Stored shapes are numbered "Geometry0", "Geometry1", ...; a larger index
// would make a file grow the list without bound.
constexpr int kMaxGeometryIndex = 65535;
const std::string kGeometryPrefix = "Geometry";

struct ReaderEntry {
    int order;
    Body::GeometryReader reader;
};

struct ReaderRegistry {
    pxpl::Mutex mutex;
    std::vector<ReaderEntry> entries{{100, &geometry::CreateGeometryFromXml}};
};

ReaderRegistry& GetReaders() {
    static ReaderRegistry registry;
    return registry;
}

// The index of a stored shape from its name: the decimal number at the start
// of the text after "Geometry", 0 when there is none, -1 beyond the limit.
int ParseGeometryIndex(const std::string& name) {
    if (name.size() < kGeometryPrefix.size()) {
        throw vq::Exception("Invalid geometry group name " + name + ": shorter than " + kGeometryPrefix);
    }
    std::size_t pos = kGeometryPrefix.size();
    bool negative = false;
    if (pos < name.size() && (name[pos] == '-' || name[pos] == '+')) {
        negative = name[pos] == '-';
        ++pos;
    }
    long long value = 0;
    bool digits = false;
    for (; pos < name.size() && name[pos] >= '0' && name[pos] <= '9'; ++pos) {
        digits = true;
        value = value * 10 + (name[pos] - '0');
        if (value > kMaxGeometryIndex) return -1;
    }
    if (!digits) return 0;
    if (negative && value != 0) return -1;
    return static_cast<int>(value);
}

}  // namespace

// ------------------------------------------------------------ construction

Body::Body() : geometries_(1) {}

Body::Body(const Body& other)
    : geometry::Transformable(other),
      geometries_(other.geometries_),
      stateWord_(other.stateWord_),
      attributes_(other.attributes_ ? std::make_unique<AttributeSet>(*other.attributes_) : nullptr),
      handles_(other.handles_ ? std::make_unique<HandleMap>() : nullptr),
      changeCallback_(other.changeCallback_) {}

Body::~Body() = default;

std::unique_ptr<Body> Body::Clone() const { return std::make_unique<Body>(*this); }

// ------------------------------------------------------------ geometries

const geometry::Geometry* Body::GetGeometry() const {
    return geometries_.empty() ? nullptr : geometries_.front().get();
}

const geometry::Geometry* Body::GetGeometryAtIndex(int index) const {
    if (index < 0 || index >= GetGeometryCount()) return nullptr;
    return geometries_[static_cast<std::size_t>(index)].get();
}

bool Body::HasGeometry() const {
    return std::any_of(geometries_.begin(), geometries_.end(), [](const auto& g) { return g != nullptr; });
}

bool Body::ReplaceEntry(std::size_t index, const geometry::Geometry* geometry, bool checkTopology) {
    geometry::GeometryHandle& entry = geometries_[index];
    const bool replace = (checkTopology && geometry::GeometryStructuresDiffer(entry.get(), geometry)) ||
                         geometry::GeometriesDiffer(entry.get(), geometry);
    if (!replace) return false;
    // Shapes are shared and never changed: the body holds the given object.
    entry = geometry::GeometryHandle(const_cast<geometry::Geometry*>(geometry));
    return true;
}

bool Body::SetGeometryAtIndex(int index, const geometry::Geometry* geometry, bool checkTopology) {
    if (index < 0 || index >= GetGeometryCount()) return false;
    return ReplaceEntry(static_cast<std::size_t>(index), geometry, checkTopology);
}

bool Body::SetGeometry(const geometry::Geometry* geometry, bool checkTopology) {
    return SetGeometryAtIndex(0, geometry, checkTopology);
}

bool Body::SetGeometries(const std::vector<const geometry::Geometry*>& geometries, bool checkTopology) {
    bool changed = geometries.size() != geometries_.size();
    geometries_.resize(geometries.size());
    for (std::size_t i = 0; i < geometries.size(); ++i) {
        if (ReplaceEntry(i, geometries[i], checkTopology)) changed = true;
    }
    return changed;
}

bool Body::IsEqual(const Body* other) const {
    if (other == nullptr) return false;
    if ((attributes_ == nullptr) != (other->attributes_ == nullptr)) return false;
    if (geometries_.size() != other->geometries_.size()) return false;
    if (attributes_ && !attributes_->Equals(*other->attributes_)) return false;
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (geometry::GeometriesDiffer(geometries_[i].get(), other->geometries_[i].get())) return false;
    }
    return true;
}

// ------------------------------------------------------------ attributes

void Body::EnsureAttributes() {
    if (!attributes_) attributes_ = std::make_unique<AttributeSet>();
}

Attribute* Body::AddAttribute(std::unique_ptr<Attribute> attribute) {
    if (!attribute) return nullptr;
    EnsureAttributes();
    Attribute* raw = attribute.get();
    attributes_->AddAttribute(std::move(attribute));
    return raw;
}

Attribute* Body::AddAttribute(std::unique_ptr<Attribute> attribute, std::uint32_t flags) {
    if (!attribute) return nullptr;
    attribute->SetFlag(~std::uint32_t(0), false);
    attribute->SetFlag(flags, true);
    return AddAttribute(std::move(attribute));
}

AttributeSet& Body::GetAttributes() {
    EnsureAttributes();
    return *attributes_;
}

Attribute* Body::GetAttribute(int id) { return attributes_ ? attributes_->GetAttribute(id) : nullptr; }

const Attribute* Body::GetAttribute(int id) const { return attributes_ ? attributes_->GetAttribute(id) : nullptr; }

bool Body::HasAttribute(int id) const { return GetAttribute(id) != nullptr; }

const AttributeData& Body::GetAttributeData(int id) const {
    const Attribute* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetData() : EmptyValue();
}

const AttributeData& Body::GetAttributeDefaultData(int id) const {
    const Attribute* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetDefaultData() : EmptyValue();
}

const std::string& Body::GetAttributeXmlName(int id) const {
    const Attribute* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetXmlName() : NoneText();
}

void Body::ForEachAttribute(const std::function<void(const Attribute*)>& fn) const {
    if (!attributes_) return;
    attributes_->ForEachAttribute([&fn](const Attribute& attribute) { fn(&attribute); });
}

bool Body::HasEqualAttributes(const Body& other) const {
    if (!attributes_ && !other.attributes_) return true;
    if (!attributes_ || !other.attributes_) return false;
    if (attributes_->GetAttributeCount() != other.attributes_->GetAttributeCount()) return false;
    bool equal = true;
    attributes_->ForEachAttribute([&](const Attribute& attribute) {
        if (!equal) return;
        const Attribute* match = other.attributes_->GetAttribute(attribute.GetID());
        equal = match != nullptr && attribute.IsEqual(*match);
    });
    return equal;
}

bool Body::ApplyAttributeEdit(const std::function<bool()>& edit) {
    if (editInProgress_ || !changeCallback_) return edit();
    std::shared_ptr<Body> snapshot(Clone());
    const bool changed = edit();
    // The callback may be replaced by what it runs; call a copy.
    if (changed) {
        const ChangeCallback callback = changeCallback_;
        callback(snapshot);
    }
    return changed;
}

bool Body::SetAttributeData(int id, const AttributeData& data) {
    if (!attributes_) return false;
    return ApplyAttributeEdit([this, id, &data] {
        Attribute* attribute = attributes_->GetAttribute(id);
        return attribute != nullptr && attribute->SetData(data);
    });
}

template <class T>
bool Body::SetAttributeDataValue(int id, const T& value) {
    if (!attributes_) return false;
    return ApplyAttributeEdit([this, id, &value] {
        Attribute* attribute = attributes_->GetAttribute(id);
        return attribute != nullptr && attribute->SetValue(value);
    });
}

template bool Body::SetAttributeDataValue<bool>(int, const bool&);
template bool Body::SetAttributeDataValue<std::vector<int>>(int, const std::vector<int>&);
template bool Body::SetAttributeDataValue<std::vector<double>>(int, const std::vector<double>&);

void Body::ResetAttribute(int id) {
    if (!attributes_) return;
    ApplyAttributeEdit([this, id] {
        Attribute* attribute = attributes_->GetAttribute(id);
        if (attribute == nullptr || attribute->GetData().Equals(attribute->GetDefaultData())) return false;
        if (!attribute->HasFlag(kKeepsValueOnReset)) attribute->SetData(attribute->GetDefaultData());
        return true;
    });
}

void Body::ResetAllAttributes() {
    if (!attributes_) return;
    ApplyAttributeEdit([this] {
        std::vector<Attribute*> differing;
        attributes_->ForEachAttribute([&differing, this](const Attribute& attribute) {
            if (!attribute.GetData().Equals(attribute.GetDefaultData())) {
                differing.push_back(attributes_->GetAttribute(attribute.GetID()));
            }
        });
        for (Attribute* attribute : differing) {
            if (!attribute->HasFlag(kKeepsValueOnReset)) attribute->SetData(attribute->GetDefaultData());
        }
        return !differing.empty();
    });
}

// ------------------------------------------------------------ texture data and colour function

void Body::SetTextureData(TextureData* data) { textureData_ = TextureDataHandle(data); }

void Body::SetColorFunction(std::shared_ptr<ColorFunction> function, std::uint32_t word) {
    colorFunction_ = std::move(function);
    stateWord_ = word;
}

// ------------------------------------------------------------ handle slots

void Body::SetHandleCount(int kind, int count) {
    if (!handles_) {
        if (count <= 0) return;
        handles_ = std::make_unique<HandleMap>();
    }
    if (count != handles_->GetCount(kind)) handles_->Resize(kind, count);
    if (handles_->IsEmpty()) handles_.reset();
}

int Body::GetHandleCount(int kinds) const { return handles_ ? handles_->GetCount(kinds) : -1; }

const HandlePtr& Body::GetHandle(const geometry::ComponentID& id) const {
    return handles_ ? handles_->Get(id.kind, id.index) : HandleMap::S_EmptySlot();
}

void Body::SetHandle(const geometry::ComponentID& id, HandlePtr handle) {
    if (handles_) handles_->Set(id.kind, id.index, std::move(handle));
}

void Body::ClearHandles() {
    if (handles_) handles_->Clear();
}

void Body::ClearHandlesOfKinds(int kinds) {
    if (handles_) handles_->ClearKinds(kinds);
}

bool Body::HasMissingHandle() const { return handles_ && handles_->HasEmptySlot(); }

// ------------------------------------------------------------ XML

bool Body::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    xml::Group* geometryGroup = group->AddGroup(std::make_unique<xml::Group>(kGeometryPrefix));
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (!geometries_[i]) continue;
        xml::Group* entry = geometryGroup->AddGroup(std::make_unique<xml::Group>(kGeometryPrefix + std::to_string(i)));
        if (!geometries_[i]->WriteXml(entry)) return false;
    }
    if (!attributes_) return true;
    xml::Group* attributeGroup = group->AddGroup(std::make_unique<xml::Group>("Attributes"));
    return attributes_->WriteXml(attributeGroup);
}

bool Body::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    ResetAllAttributes();
    const xml::Group* geometryGroup = group->GetGroup(kGeometryPrefix);
    if (geometryGroup == nullptr) {
        throw vq::Exception("Unable to find group " + kGeometryPrefix + " in group " + group->GetName());
    }
    std::vector<xml::Group*> children;
    geometryGroup->GetGroups(children);
    std::vector<std::pair<int, const xml::Group*>> entries;
    entries.reserve(children.size());
    for (const xml::Group* child : children) {
        const int index = ParseGeometryIndex(child->GetName());
        if (index < 0) return false;
        entries.emplace_back(index, child);
    }
    // The group keeps no order of its own: read by index, then by name.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->GetName() < b.second->GetName();
    });
    std::size_t size = entries.size();
    if (!entries.empty()) size = std::max(size, static_cast<std::size_t>(entries.back().first) + 1);
    geometries_.resize(size);
    std::vector<bool> named(size, false);
    for (const auto& entry : entries) named[static_cast<std::size_t>(entry.first)] = true;
    for (std::size_t i = 0; i < size; ++i) {
        if (!named[i]) geometries_[i].reset();
    }
    for (const auto& [index, child] : entries) {
        geometry::Geometry* read = S_ReadGeometry(child);
        if (read == nullptr) return false;
        geometries_[static_cast<std::size_t>(index)] = geometry::GeometryHandle(read);
    }
    if (const xml::Group* attributeGroup = group->GetGroup("Attributes")) {
        EnsureAttributes();
        if (!attributes_->ReadXml(attributeGroup)) return false;
    }
    return true;
}

bool Body::Validate(IssueSet& issues) const {
    bool valid = HasGeometry();
    if (attributes_ && !attributes_->Validate(issues)) valid = false;
    return valid;
}

void Body::S_AddGeometryReader(int order, GeometryReader reader) {
    if (reader == nullptr) return;
    ReaderRegistry& registry = GetReaders();
    std::lock_guard<pxpl::Mutex> lock(registry.mutex);
    const auto at = std::upper_bound(registry.entries.begin(), registry.entries.end(), order,
                                     [](int value, const ReaderEntry& entry) { return value < entry.order; });
    registry.entries.insert(at, ReaderEntry{order, reader});
}

geometry::Geometry* Body::S_ReadGeometry(const xml::Group* group) {
    std::vector<ReaderEntry> readers;
    {
        ReaderRegistry& registry = GetReaders();
        std::lock_guard<pxpl::Mutex> lock(registry.mutex);
        readers = registry.entries;
    }
    for (const ReaderEntry& entry : readers) {
        if (geometry::Geometry* read = entry.reader(group)) return read;
    }
    return nullptr;
}
