#pragma once
// The exception tree of the run-time layer. The program's own exceptions derive from rt::Exception.
#include <stdexcept>
#include <string>

namespace rt {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, int helpContext = 0)
        : message_(std::move(message)), helpContext_(helpContext) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }
    void setMessage(std::string m) { message_ = std::move(m); }
    int helpContext() const noexcept { return helpContext_; }

private:
    std::string message_;  // Windows-1252
    int helpContext_;
};

// A record of the wrong size or type, a read past the end of a stream.
class EStreamError : public Exception { using Exception::Exception; };
// A text that is not a number or a date, an impossible date.
class EConvertError : public Exception { using Exception::Exception; };
// Integer arithmetic: overflow, range, division by zero.
class EIntError : public Exception { using Exception::Exception; };
class EIntOverflow : public EIntError {
public:
    EIntOverflow() : EIntError("Integer overflow") {}
};
class ERangeError : public EIntError {
public:
    ERangeError() : EIntError("Range check error") {}
};
class EDivByZero : public EIntError {
public:
    EDivByZero() : EIntError("Division by zero") {}
};
// A failed file operation; code is the Windows error number (2 not found, 3 path not found, 5 denied ...).
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int code) : Exception(std::move(message)), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

}  // namespace rt
