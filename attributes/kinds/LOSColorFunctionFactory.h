#pragma once

#include <memory>
#include <vector>

class Color;
class ColorFunction;
class EnumStringTable;

struct LOSColorFunctionFactoryEnums {
    // Which level-of-service colouring a map uses. The key of
    // LOSColorFuinWalkway lacks an "r"; files carry it that way.
    enum FunctionType : int {
        LOSColorFruinAuto = 0,  // walkway, stairway or platform by the area
        LOSColorFuinWalkway = 1,
        LOSColorFruinStairway = 2,
        LOSColorFruinPlatform = 3,
        LOSColorIATAWaitCirculate = 4,
        LOSColorCustom = 5,
    };
};

// Keys and display texts of the function types (context "ctxLOS"; no default).
const EnumStringTable& GetLOSColorFunctionTypeTable();

// A choice between the level-of-service colour functions and a custom one.
// The custom function is always present; its style is also the style of the
// standard functions made from this choice.
class LOSColorFunctionFactory : public LOSColorFunctionFactoryEnums {
public:
    // Type 0; the custom function is the walkway function in style 0 (or the
    // style given).
    LOSColorFunctionFactory();
    explicit LOSColorFunctionFactory(int type);
    LOSColorFunctionFactory(int type, int style);
    // Shares custom; an empty pointer gives a new default function.
    LOSColorFunctionFactory(int type, std::shared_ptr<ColorFunction> custom);
    // Copies take their own copy of the custom function.
    LOSColorFunctionFactory(const LOSColorFunctionFactory& other);
    LOSColorFunctionFactory& operator=(const LOSColorFunctionFactory& other);
    ~LOSColorFunctionFactory();

    int GetFunctionType() const { return type_; }
    void SetFunctionType(int type) { type_ = type; }
    int GetStyle() const;
    const std::shared_ptr<ColorFunction>& GetCustomColorFunction() const { return custom_; }
    // A copy of function, or a new default function for null.
    void SetCustomColorFunction(const ColorFunction* function);
    // Takes the other's type and shares its custom function; false for null.
    bool CopyFrom(const LOSColorFunctionFactory* other);

    // A new function for the chosen type. Type 0 picks by the caller's area
    // context: 0 walkway, 1 stairway, 2 platform, any other IATA. Type 5
    // copies the custom function. Null for an unlisted type.
    std::shared_ptr<ColorFunction> CreateColorFunction(int context) const;

    // The standard functions: cutoff 0 and the standard's five thresholds,
    // coloured black, blue, cyan, green, yellow, orange, red.
    static std::shared_ptr<ColorFunction> S_CreateFruinWalkway(int style);
    static std::shared_ptr<ColorFunction> S_CreateFruinStairway(int style);
    static std::shared_ptr<ColorFunction> S_CreateFruinPlatform(int style);
    static std::shared_ptr<ColorFunction> S_CreateIATAWaitCirculate(int style);
    static const std::vector<double>& S_GetFruinWalkwayCutoffs();
    static const std::vector<double>& S_GetFruinStairwayCutoffs();
    static const std::vector<double>& S_GetFruinPlatformCutoffs();
    static const std::vector<double>& S_GetIATAWaitCirculateCutoffs();
    static const std::vector<Color>& S_GetLOSColors();

private:
    int type_;
    std::shared_ptr<ColorFunction> custom_;
};
