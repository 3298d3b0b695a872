#pragma once

#include <typeinfo>

namespace geometry {

// Raises vq::Exception "<class> does not implement <operation>": the default
// of operations that every concrete shape (or edit target) must supply, so a
// class whose own operations come later can still be made and held.
[[noreturn]] void ThrowUnsupportedOperation(const std::type_info& type, const char* operation);

}  // namespace geometry
