#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// Base of the failures the engine and the game throw on purpose. Every guard (frame,
// timer, task, event and callback boundaries) catches std::exception and logs
// ExceptionText(e), e.g. "NullReferenceException: panel root is missing".
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : Exception("Exception", message) {}
    Exception(std::string typeName, const std::string& message)
        : std::runtime_error(message), m_TypeName(std::move(typeName)) {}

    [[nodiscard]] const std::string& TypeName() const { return m_TypeName; }
    [[nodiscard]] std::string Message() const { return what(); }

private:
    std::string m_TypeName;  // short class name of the thrown kind
};

#define ENGINE_DECLARE_EXCEPTION_(Name, defaultMessage)                                         \
    class Name : public Exception {                                                             \
    public:                                                                                     \
        explicit Name(const std::string& message = defaultMessage) : Exception(#Name, message) {} \
    }

// A missing object or callback was used.
ENGINE_DECLARE_EXCEPTION_(NullReferenceException, "object reference is null");
// An argument has a value the call cannot take.
ENGINE_DECLARE_EXCEPTION_(ArgumentException, "argument is not valid");
// An index or count lies outside the allowed range.
ENGINE_DECLARE_EXCEPTION_(ArgumentOutOfRangeException, "argument is out of range");
// The operation is not offered by this object.
ENGINE_DECLARE_EXCEPTION_(NotSupportedException, "operation is not supported");
// An integer division or remainder by zero.
ENGINE_DECLARE_EXCEPTION_(DivideByZeroException, "division by zero");
// A text could not be read in the expected format.
ENGINE_DECLARE_EXCEPTION_(FormatException, "text is not in the expected format");
// The object's state does not allow the operation now.
ENGINE_DECLARE_EXCEPTION_(InvalidOperationException, "operation is not valid in the current state");

#undef ENGINE_DECLARE_EXCEPTION_

// The short type name of any caught exception: TypeName() for engine exceptions,
// the class name otherwise ("runtime_error", "bad_alloc").
std::string ExceptionTypeName(const std::exception& e);
// "<type name>: <message>", the text a guard logs.
std::string ExceptionText(const std::exception& e);

}  // namespace Engine
