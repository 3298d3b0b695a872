#include "core/Exception.h"

#include <utility>

namespace vq {

Exception::Exception(std::string message) : message_(std::move(message)) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept { return message_.c_str(); }

void Exception::Rethrow() const { throw Exception(*this); }

}  // namespace vq
