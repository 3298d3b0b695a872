#include "attributes/kinds/LOSColorFunctionFactory.h"

#include "attributes/kinds/ColorFunction.h"
#include "core/EnumStringTable.h"
#include "core/LevelOfService.h"

namespace {

// Cutoff 0, then the five grade thresholds of the standard, read in single
// precision and widened.
std::vector<double> MakeCutoffs(int standard) {
    std::vector<double> cutoffs{0.0};
    for (int grade = 0; grade < 5; ++grade) {
        cutoffs.push_back(static_cast<double>(LevelOfService::GetThreshold(standard, grade)));
    }
    return cutoffs;
}

std::shared_ptr<ColorFunction> CopyOrDefault(const ColorFunction* function) {
    return function != nullptr ? std::make_shared<ColorFunction>(*function) : std::make_shared<ColorFunction>();
}

}  // namespace

const EnumStringTable& GetLOSColorFunctionTypeTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.AddWithDisplayName(LOSColorFunctionFactoryEnums::LOSColorFruinAuto, "LOSColorFruinAuto", "Fruin (auto)");
        t.AddWithDisplayName(LOSColorFunctionFactoryEnums::LOSColorFuinWalkway, "LOSColorFuinWalkway", "Fruin Walkway");
        t.AddWithDisplayName(LOSColorFunctionFactoryEnums::LOSColorFruinStairway, "LOSColorFruinStairway",
                             "Fruin Stairway");
        t.AddWithDisplayName(LOSColorFunctionFactoryEnums::LOSColorFruinPlatform, "LOSColorFruinPlatform",
                             "Fruin Queuing (Platform)");
        t.AddWithDisplayName(LOSColorFunctionFactoryEnums::LOSColorIATAWaitCirculate, "LOSColorIATAWaitCirculate",
                             "IATA Wait/Circulate");
        t.AddWithDisplayName(LOSColorFunctionFactoryEnums::LOSColorCustom, "LOSColorCustom", "Custom");
        t.SetContext("ctxLOS");
        return t;
    }();
    return table;
}

LOSColorFunctionFactory::LOSColorFunctionFactory() : LOSColorFunctionFactory(LOSColorFruinAuto, 0) {}

LOSColorFunctionFactory::LOSColorFunctionFactory(int type) : LOSColorFunctionFactory(type, 0) {}

LOSColorFunctionFactory::LOSColorFunctionFactory(int type, int style)
    : type_(type), custom_(S_CreateFruinWalkway(style)) {}

LOSColorFunctionFactory::LOSColorFunctionFactory(int type, std::shared_ptr<ColorFunction> custom)
    : type_(type), custom_(custom ? std::move(custom) : std::make_shared<ColorFunction>()) {}

LOSColorFunctionFactory::LOSColorFunctionFactory(const LOSColorFunctionFactory& other)
    : type_(other.type_), custom_(CopyOrDefault(other.custom_.get())) {}

LOSColorFunctionFactory& LOSColorFunctionFactory::operator=(const LOSColorFunctionFactory& other) {
    if (this != &other) {
        type_ = other.type_;
        custom_ = CopyOrDefault(other.custom_.get());
    }
    return *this;
}

LOSColorFunctionFactory::~LOSColorFunctionFactory() = default;

int LOSColorFunctionFactory::GetStyle() const { return custom_->GetStyle(); }

void LOSColorFunctionFactory::SetCustomColorFunction(const ColorFunction* function) {
    custom_ = CopyOrDefault(function);
}

bool LOSColorFunctionFactory::CopyFrom(const LOSColorFunctionFactory* other) {
    if (other == nullptr) return false;
    type_ = other->type_;
    if (!other->custom_) return false;
    custom_ = other->custom_;
    return true;
}

std::shared_ptr<ColorFunction> LOSColorFunctionFactory::CreateColorFunction(int context) const {
    const int style = GetStyle();
    int type = type_;
    if (type == LOSColorFruinAuto) {
        type = context == 0   ? LOSColorFuinWalkway
               : context == 1 ? LOSColorFruinStairway
               : context == 2 ? LOSColorFruinPlatform
                              : LOSColorIATAWaitCirculate;
    }
    switch (type) {
    case LOSColorFuinWalkway: return S_CreateFruinWalkway(style);
    case LOSColorFruinStairway: return S_CreateFruinStairway(style);
    case LOSColorFruinPlatform: return S_CreateFruinPlatform(style);
    case LOSColorIATAWaitCirculate: return S_CreateIATAWaitCirculate(style);
    case LOSColorCustom: return std::make_shared<ColorFunction>(*custom_);
    default: return nullptr;
    }
}

std::shared_ptr<ColorFunction> LOSColorFunctionFactory::S_CreateFruinWalkway(int style) {
    return ColorFunction::S_Create(S_GetFruinWalkwayCutoffs(), S_GetLOSColors(), style);
}

std::shared_ptr<ColorFunction> LOSColorFunctionFactory::S_CreateFruinStairway(int style) {
    return ColorFunction::S_Create(S_GetFruinStairwayCutoffs(), S_GetLOSColors(), style);
}

std::shared_ptr<ColorFunction> LOSColorFunctionFactory::S_CreateFruinPlatform(int style) {
    return ColorFunction::S_Create(S_GetFruinPlatformCutoffs(), S_GetLOSColors(), style);
}

std::shared_ptr<ColorFunction> LOSColorFunctionFactory::S_CreateIATAWaitCirculate(int style) {
    return ColorFunction::S_Create(S_GetIATAWaitCirculateCutoffs(), S_GetLOSColors(), style);
}

const std::vector<double>& LOSColorFunctionFactory::S_GetFruinWalkwayCutoffs() {
    static const std::vector<double> cutoffs = MakeCutoffs(0);
    return cutoffs;
}

const std::vector<double>& LOSColorFunctionFactory::S_GetFruinStairwayCutoffs() {
    static const std::vector<double> cutoffs = MakeCutoffs(1);
    return cutoffs;
}

const std::vector<double>& LOSColorFunctionFactory::S_GetFruinPlatformCutoffs() {
    static const std::vector<double> cutoffs = MakeCutoffs(2);
    return cutoffs;
}

const std::vector<double>& LOSColorFunctionFactory::S_GetIATAWaitCirculateCutoffs() {
    static const std::vector<double> cutoffs = MakeCutoffs(3);
    return cutoffs;
}

const std::vector<Color>& LOSColorFunctionFactory::S_GetLOSColors() {
    static const std::vector<Color> colors{
        ColorFunction::S_GetDefaultNoDataColor(),
        Color(0.0f, 0.0f, 1.0f, 1.0f),  // A blue
        Color(0.0f, 1.0f, 1.0f, 1.0f),  // B cyan
        Color(0.0f, 1.0f, 0.0f, 1.0f),  // C green
        Color(1.0f, 1.0f, 0.0f, 1.0f),  // D yellow
        Color(1.0f, 0.6f, 0.0f, 1.0f),  // E orange
        Color(1.0f, 0.0f, 0.0f, 1.0f),  // F red
    };
    return colors;
}
