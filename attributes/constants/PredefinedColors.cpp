#include "attributes/constants/PredefinedColors.h"

#include "math/Color.h"

const Color& GetWhiteColor() {
    static const Color color = Color::White();
    return color;
}

const Color& GetBlackColor() {
    static const Color color = Color::Black();
    return color;
}
