/*
 * Turns a stored exception into text by rethrowing it, since an exception_ptr gives no direct
 * access to what it holds.
 */
#include "framework/data/ParsedTable.h"

namespace Halvern {

std::string ParsedTable::ErrorText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace Halvern
