#pragma once
// The two exceptions of the helper buffers, thrown by value.
#include <exception>

namespace Helper {

class CExceptionIOFailure : public std::exception {
public:
    ~CExceptionIOFailure() override = default;
    const char *what() const noexcept override { return "Failure during IO process detected"; }
};

class CExceptionInvalidParameter : public std::exception {
public:
    ~CExceptionInvalidParameter() override = default;
    const char *what() const noexcept override { return "Invalid parameter detected"; }
};

} // namespace Helper
