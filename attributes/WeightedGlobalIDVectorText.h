#pragma once

#include "attributes/WeightedGlobalIDVector.h"
#include "attributes/kinds/ValueText.h"

#include <string>
#include <string_view>

namespace xml {
class Group;
}

// The text form of a weighted object list: "[]" when it holds no pair, else
// "[[g1,w1],[g2,w2]]" with 36-character GlobalID texts and no blanks.

// Weights in the stream's default form (six significant digits). A stream
// failure gives the empty text.
template <> std::string ToString<WeightedGlobalIDVector>(const WeightedGlobalIDVector& value);
// Weights in fixed notation with `precision` decimals when precision > 0,
// else as above.
template <> std::string ToString<WeightedGlobalIDVector>(const WeightedGlobalIDVector& value, int precision);

// Lenient reading: a blank text gives fallback; otherwise a list of
// weighting type 0 with one pair per item of the outer list (brackets "[({"
// and "])}" nest). An item of exactly two fields gives (GlobalID, weight),
// each field blank or unreadable giving the null id or 0.0; any other item
// gives (null id, 0.0). Every id therefore has its weight.
template <>
WeightedGlobalIDVector FromStringOr<WeightedGlobalIDVector>(std::string_view text,
                                                            const WeightedGlobalIDVector& fallback);

// The text of group's element `name` read as above, or fallback when the
// group has no such element; with required, a missing element raises the
// XML layer's vq::Exception instead.
WeightedGlobalIDVector ReadWeightedGlobalIDVectorElement(const xml::Group& group, const std::string& name,
                                                         const WeightedGlobalIDVector& fallback, bool required);
