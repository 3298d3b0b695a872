#pragma once

class Color;
class SimObject;

// Default object colours: the colour that becomes the default of an object's
// colour attribute when it is made or initialised, by type and kind.
class ObjectColorScheme {
public:
    virtual ~ObjectColorScheme();
};

// The colour table; unlisted types and kinds get the neutral grey
// (0.325, 0.325, 0.325, 1).
Color GetDefaultColorForType(int type, int subtype);
// The default colour of one object, from its type and kind.
Color ComputeDefaultObjectColor(const SimObject* object);

// Shared colours of the drawing code, made once and kept until exit:
// (0.75, 0.75, 0.75, 1), (0.5, 0.5, 0.5, 1) and (0, 0.85, 0, 1).
const Color& GetLightGreyColor();
const Color& GetGreyColor();
const Color& GetGreenColor();
