#pragma once

#include "core/XmlTree.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Lists of number lists in one value element, as the drawing's per-shape
// point index lists store them: "[[1,2],[],[3]]". Inner lists are separated
// by the outer separator and always use ',' inside; reals are written in
// fixed notation and keep the sign of a negative zero. The flat forms are
// those of geometry/GeometryXml.h.
namespace geometry {

// "[" inner lists joined by separator "]", "[]" when there are none; an
// inner list is "[a,b]" or "[]". A precision above 0 gives fixed notation
// with that many decimals.
std::string FormatNestedIntLists(const std::vector<std::vector<int>>& lists, char separator, int precision);
std::string FormatNestedRealLists(const std::vector<std::vector<double>>& lists, char separator, int precision);

// Appends each bracketed inner list of text to out. Text without a closed
// outer bracket pair, or without inner lists, appends nothing; an inner list
// closed by the text's last character is not taken. Brackets may be any of
// "[({" and "])}". Unreadable numbers take defaults[0] (0 when defaults is
// empty).
void ParseNestedIntLists(std::string_view text, char separator, const std::vector<int>& defaults,
                         std::vector<std::vector<int>>& out);
void ParseNestedRealLists(std::string_view text, char separator, const std::vector<double>& defaults,
                          std::vector<std::vector<double>>& out);

// The element's value parsed with ','; a missing element appends nothing, or
// raises vq::Exception when required.
void ReadNestedIntLists(const xml::Group& group, const std::string& name, const std::vector<int>& defaults,
                        std::vector<std::vector<int>>& out, bool required = false);
void ReadNestedRealLists(const xml::Group& group, const std::string& name, const std::vector<double>& defaults,
                         std::vector<std::vector<double>>& out, bool required = false);

// Elements with the outer separator ',': integers with type code 1, reals
// with six decimals and type code 2.
std::unique_ptr<xml::Element> MakeNestedIntListElement(const std::string& name,
                                                       const std::vector<std::vector<int>>& lists);
std::unique_ptr<xml::Element> MakeNestedRealListElement(const std::string& name,
                                                        const std::vector<std::vector<double>>& lists);

}  // namespace geometry
