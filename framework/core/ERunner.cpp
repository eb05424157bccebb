#include "framework/core/ERunner.h"

#include "engine/base/Exceptions.h"
#include "framework/core/Log.h"

namespace Halvern {

void ERunner::LogFailure(const std::exception& e) { Log::e(e); }

void ERunner::LogUnknownFailure() {
    // Something other than an exception was thrown (an int, a string): still a failed callback.
    Log::e(Engine::Exception("UnknownException", "a callback threw a value that is not an exception"));
}

void ERunner::ThrowNullCallback() { throw Engine::NullReferenceException("callback is null"); }

}  // namespace Halvern
