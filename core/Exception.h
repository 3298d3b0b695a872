#pragma once

#include <exception>
#include <string>

namespace vq {

// The program's own failure type: carries a complete, user-readable message
// (normally already translated and formatted by the raiser).
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    const char* what() const noexcept override;
    const std::string& GetMessageText() const { return message_; }

    // Raises a copy of this exception.
    [[noreturn]] virtual void Rethrow() const;

private:
    std::string message_;
};

}  // namespace vq
