#pragma once

#include "core/XmlTree.h"
#include "math/Tri3d.h"
#include "math/Vec3d.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Text forms of the values shapes store in XML, and the element accessors
// their readers use. Element access that core's xml::Group already offers
// keeps core's names: GetElement (a missing required element raises
// "Unable to find element <name> in group <group>"), GetString, GetInt,
// GetDouble. Single numbers are read with FromString/ParseIntOr, number lists
// with ParseNumberList (core/StringUtils.h, core/TextValues.h).
//
// Readers never raise on a malformed number: each unreadable item takes the
// fallback. Lists: the first of "[({" and its balancing closer are dropped
// when that closer is the text's last closer; items are split at separators
// outside brackets; "[]" and "" give no item. Type codes are never read.
//
// Writers use fixed notation with `precision` decimals. A single number drops
// the sign of a negative zero; vectors and lists keep it.
namespace geometry {

// ---------------------------------------------------------------- readers

void ParseIntList(std::string_view text, char separator, int fallback, std::vector<int>& out);
void ParseFloatList(std::string_view text, char separator, float fallback, std::vector<float>& out);
// x, y, z from the first three items of a ',' list (missing items 0); a blank
// text gives fallback.
Vec3d ParseVec3dOr(std::string_view text, const Vec3d& fallback);
// Exactly nine ',' items make the triangle; any other count gives fallback.
Tri3d ParseTriangleOr(std::string_view text, const Tri3d& fallback);
// A list of bracketed groups of nine numbers; a blank or malformed group
// gives fallback.
void ParseTriangleList(std::string_view text, char separator, const Tri3d& fallback, std::vector<Tri3d>& out);

// Element readers with ',' lists; a missing element gives fallback (lists:
// appends nothing) unless required, which raises vq::Exception.
Vec3d GetElementVec3d(const xml::Group& group, const std::string& name, const Vec3d& fallback,
                      bool required = false);
void GetElementIntList(const xml::Group& group, const std::string& name, const int& fallback, std::vector<int>& out,
                       bool required = false);
void GetElementFloatList(const xml::Group& group, const std::string& name, const float& fallback,
                         std::vector<float>& out, bool required = false);
void GetElementDoubleList(const xml::Group& group, const std::string& name, const double& fallback,
                          std::vector<double>& out, bool required = false);
void GetElementTriangleList(const xml::Group& group, const std::string& name, const Tri3d& fallback,
                            std::vector<Tri3d>& out, bool required = false);

// ---------------------------------------------------------------- writers

inline std::string FormatText(const std::string& text) { return text; }
inline std::string FormatInt(int value) { return xml::ToString(value, 0); }
// "-0.000000" becomes "0.000000".
inline std::string FormatDouble(double value, int precision) { return xml::ToString(value, precision); }
// "[x,y,z]"; a coordinate may read -0.000000.
std::string FormatVec3d(const Vec3d& value, int precision);
// "[a,b,c]" with the separator; "[]" for an empty list.
std::string FormatIntList(const std::vector<int>& values, char separator, int precision);
std::string FormatDoubleList(const std::vector<double>& values, char separator, int precision);

// Elements for a shape's group, written with six decimals and type code 2
// (vectors, double lists) or 1 (int lists). Single numbers and texts use
// xml::Element's own constructors.
std::unique_ptr<xml::Element> MakeVec3dElement(const std::string& name, const Vec3d& value);
std::unique_ptr<xml::Element> MakeIntListElement(const std::string& name, const std::vector<int>& values);
std::unique_ptr<xml::Element> MakeDoubleListElement(const std::string& name, const std::vector<double>& values);

}  // namespace geometry
