#include "model/SimObjectAttr.h"

namespace SimObjectAttr {

ObjectColor::ObjectColor() : AttrWithDefault(S_GetBuiltInDefault()) {}

const ColorAttributeData& ObjectColor::S_GetBuiltInDefault() {
    static const ColorAttributeData value(Color(0.5f, 0.5f, 0.5f, 1.0f));
    return value;
}

}  // namespace SimObjectAttr
