#include "attributes/AttributeDataTypes.h"

#include "attributes/AttributeData.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/GenericEnumAttributeData.h"
#include "attributes/QuatAttributeData.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "attributes/kinds/TimeRangeAttributeData.h"
#include "attributes/kinds/ColorFunctionAttributeData.h"
#include "attributes/kinds/DateAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"
#include "core/EnumStringTable.h"

#include <mutex>

namespace {

struct DataTypeRegistry {
    EnumStringTable table;
    std::unordered_map<int, AttributeData::Factory> factories;
    int nextCode = AttributeDataEnums::DataTypeFirstRegistered;
    // Registration belongs to start-up, but a kind may register itself on
    // first use; the lock keeps two such first uses apart, and readers see
    // this layer's kinds registered before they read (ReadyRegistry).
    std::mutex mutex;

    DataTypeRegistry() {
        table.SetDefaultValue(AttributeDataEnums::DataTypeUnknown);
        static const char* const kRows[][2] = {
            {"DataTypeUnknown", "Unknown"},
            {"DataTypeBool", "Bool"},
            {"DataTypeInt", "Integer"},
            {"DataTypeDouble", "Double"},
            {"DataTypeString", "String"},
            {"DataTypeEnum", "Enumerated Type"},
            {"DataTypeGlobalID", "Global ID"},
            {"DataTypeColor", "Colour"},
            {"DataTypeVec3", "Vec3"},
            {"DataTypeVec2", "Vec2"},
            {"DataTypeQuat", "Quaternion"},
            {"DataTypeBuffer", "Data Buffer"},
            {"DataTypeTimeRange", "Time Range"},
            {"DataTypeDate", "Date"},
            {"DataTypeDistribution", "Distribution"},
            {"DataTypeColorFunction", "Colour Function"},
            {"DataTypePair", "Pair"},
            {"DataTypeVectorInt", "Integer Vector"},
            {"DataTypeVectorDouble", "Double Vector"},
            {"DataTypeVectorString", "String Vector"},
            {"DataTypeVectorGlobalID", "Global ID Vector"},
            {"DataTypeVectorWeightedGlobalID", "Weighted Global ID Vector"},
            {"DataTypeSetString", "String Set"},
            {"DataTypeSetInt", "Integer Set"},
            {"DataTypeSetGlobalID", "Global ID Set"},
        };
        int code = 0;
        for (const auto& row : kRows) table.AddWithDisplayName(code++, row[0], row[1]);
        table.SetContext("ctxDataType");
    }
};

DataTypeRegistry& Registry() {
    static DataTypeRegistry registry;
    return registry;
}

// The registry with this layer's own kinds in it. Readers go through this, so
// the kinds that would otherwise register on first use are in before anyone
// reads without the lock; layers above register theirs at start-up.
const DataTypeRegistry& ReadyRegistry() {
    RegisterAttributeDataTypes();
    return Registry();
}

}  // namespace

const EnumStringTable& AttributeData::S_GetDataTypeTable() { return ReadyRegistry().table; }

int AttributeData::S_GetOrAddDataType(const std::string& key, Utf8View displayText) {
    DataTypeRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    if (registry.table.HasKey(key)) return registry.table.GetValue(key);
    const int code = registry.nextCode++;
    registry.table.AddWithDisplayName(code, key, displayText);
    return code;
}

int AttributeData::S_RegisterDataType(Factory factory, const std::string& key, Utf8View displayText) {
    const int code = S_GetOrAddDataType(key, displayText);
    DataTypeRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.factories.try_emplace(code, std::move(factory));
    return code;
}

const std::unordered_map<int, AttributeData::Factory>& AttributeData::S_GetDataFactories() {
    return ReadyRegistry().factories;
}

std::unique_ptr<AttributeData> AttributeData::S_CreateData(int code) {
    switch (code) {
    case DataTypeBool: return std::make_unique<BoolAttributeData>();
    case DataTypeInt: return std::make_unique<IntAttributeData>();
    case DataTypeDouble: return std::make_unique<DoubleAttributeData>();
    case DataTypeString: return std::make_unique<StringAttributeData>();
    case DataTypeEnum: return std::make_unique<GenericEnumAttributeData>();
    case DataTypeGlobalID: return std::make_unique<GlobalIDAttributeData>();
    case DataTypeColor: return std::make_unique<ColorAttributeData>();
    case DataTypeQuat: return std::make_unique<QuatAttributeData>();
    case DataTypeTimeRange: return std::make_unique<TimeRangeAttributeData>();
    case DataTypeBuffer: return std::make_unique<BufferAttributeData>();
    case DataTypeDate: return std::make_unique<DateAttributeData>();
    case DataTypeDistribution: return std::make_unique<DistributionAttributeData>();
    case DataTypeColorFunction: return std::make_unique<ColorFunctionAttributeData>();
    case DataTypePair: return std::make_unique<GenericPairAttributeData>();
    case DataTypeVectorInt: return std::make_unique<IntVectorAttributeData>();
    case DataTypeVectorDouble: return std::make_unique<DoubleVectorAttributeData>();
    case DataTypeVectorString: return std::make_unique<StringVectorAttributeData>();
    case DataTypeVectorGlobalID: return std::make_unique<GlobalIDVectorAttributeData>();
    case DataTypeVectorWeightedGlobalID: return std::make_unique<WeightedGlobalIDVectorAttributeData>();
    case DataTypeSetString: return std::make_unique<StringSetAttributeData>();
    case DataTypeSetInt: return std::make_unique<IntSetAttributeData>();
    case DataTypeSetGlobalID: return std::make_unique<GlobalIDSetAttributeData>();
    default: break;
    }
    // Every other code comes from the registry: the kinds registered at
    // start-up; 0, 8 and 9 never have one.
    RegisterAttributeDataTypes();
    DataTypeRegistry& registry = Registry();
    Factory factory;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        const auto found = registry.factories.find(code);
        if (found == registry.factories.end()) return nullptr;
        factory = found->second;
    }
    return factory();
}

void RegisterAttributeDataTypes() { TextDocumentAttributeData::S_GetDataType(); }
