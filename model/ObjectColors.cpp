#include "model/ObjectColors.h"

#include "math/Color.h"
#include "model/ObjectTypeFlags.h"
#include "model/SimObject.h"

namespace {

constexpr Color kNeutralGrey{0.325f, 0.325f, 0.325f, 1.0f};

Color ActorColor(int subtype) {
    switch (subtype) {
    case 0: return {0.6f, 0.6f, 0.6f, 1.0f};
    case 2: return {0.584f, 0.729f, 0.788f, 1.0f};
    case 3: return {0.0f, 0.533f, 0.0f, 1.0f};
    case 4: return {0.9019608f, 0.9019608f, 0.0f, 1.0f};
    case 5: return {0.827f, 0.653f, 0.0f, 1.0f};
    case 6: return {0.867f, 0.434f, 0.0f, 1.0f};
    case 7: return {0.694f, 0.188f, 0.0f, 1.0f};
    case 8: return {0.0f, 0.392f, 0.575f, 1.0f};
    case 9: return {0.62f, 0.62f, 0.627f, 1.0f};
    case 12: return Color::DarkGreen();
    case 19: return {0.3f, 0.4f, 0.7f, 1.0f};
    case 20: return {0.667f, 0.275f, 0.569f, 1.0f};
    case 22: return {0.49019608f, 0.46666667f, 0.015686275f, 0.39215687f};
    case 23: return {0.2627451f, 0.2509804f, 0.007843138f, 0.39215687f};
    case 24: return {0.76862746f, 0.5176471f, 0.29803923f, 0.47058824f};
    case 25: return {0.4509804f, 0.05882353f, 1.0f, 0.47058824f};
    case 26: return {0.49803922f, 1.0f, 0.49803922f, 1.0f};
    default: return kNeutralGrey;
    }
}

Color EventColor(int subtype) {
    switch (subtype) {
    case 1: case 2: case 4: case 5: case 8: case 13: return {0.7490196f, 0.08235294f, 0.0f, 1.0f};
    default: return {1.0f, 0.5f, 0.0f, 1.0f};
    }
}

Color QueryColor(int subtype) {
    const ObjectTypeFlags& flags = GetObjectTypeFlags(15, subtype);
    if (flags.TestBit10()) return {1.0f, 1.0f, 0.4f, 1.0f};
    if (flags.TestBit11()) return {0.0f, 1.0f, 1.0f, 1.0f};
    return {1.0f, 0.6666667f, 1.0f, 1.0f};
}

Color ReferenceGeometryColor(int subtype) {
    switch (subtype) {
    case 0: case 2: return GetGreyColor();
    case 1: return {0.75f, 0.75f, 0.75f, 1.0f};
    default: return kNeutralGrey;
    }
}

}  // namespace

ObjectColorScheme::~ObjectColorScheme() = default;

Color GetDefaultColorForType(int type, int subtype) {
    switch (type) {
    case 0: return ActorColor(subtype);
    case 2: return EventColor(subtype);
    case 3: return {0.0f, 0.0f, 1.0f, 1.0f};
    case 4: return {0.42352942f, 0.54901963f, 0.98039216f, 1.0f};
    case 5: return {0.85490197f, 0.6666667f, 0.50980395f, 1.0f};
    case 6: return {0.21960784f, 0.7529412f, 0.9137255f, 1.0f};
    case 7: return {0.5764706f, 0.8509804f, 0.21568628f, 1.0f};
    case 8: return {0.19607843f, 0.78431374f, 0.078431375f, 1.0f};
    case 9: return {0.49019608f, 0.78431374f, 0.49019608f, 1.0f};
    case 10: return {0.965f, 0.494f, 0.847f, 1.0f};
    case 13: return {1.0f, 1.0f, 1.0f, 1.0f};
    case 14: return {0.5647059f, 0.43137255f, 0.6666667f, 1.0f};
    case 15: return QueryColor(subtype);
    case 16: return {0.42745098f, 0.0f, 0.28627452f, 1.0f};
    case 17: return {0.33333334f, 0.6666667f, 0.49803922f, 1.0f};
    case 18: return ReferenceGeometryColor(subtype);
    case 19: return {1.0f, 0.78431374f, 0.0f, 1.0f};
    case 20: return {0.965f, 0.494f, 0.847f, 1.0f};
    default: return kNeutralGrey;
    }
}

Color ComputeDefaultObjectColor(const SimObject* object) {
    if (object == nullptr) return kNeutralGrey;
    return GetDefaultColorForType(object->GetObjectType(), object->GetObjectSubType());
}

const Color& GetLightGreyColor() {
    static const Color color(0.75f, 0.75f, 0.75f, 1.0f);
    return color;
}

const Color& GetGreyColor() {
    static const Color color(0.5f, 0.5f, 0.5f, 1.0f);
    return color;
}

const Color& GetGreenColor() {
    static const Color color(0.0f, 0.85f, 0.0f, 1.0f);
    return color;
}
