// Settings every test program starts with, whatever runs it (CTest, a debugger, by hand).
// Sanitizer options come from the documented default-option hooks, because a CTest
// environment list does not survive test discovery whole.

#include <cstdlib>

#ifndef FM_TEST_DATA_DIR
#define FM_TEST_DATA_DIR "test-data"
#endif
#ifndef FM_TSAN_SUPPRESSIONS
#define FM_TSAN_SUPPRESSIONS ""
#endif

extern "C" {

__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0";
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

__attribute__((used, visibility("default"))) const char* __tsan_default_options() {
    return "suppressions=" FM_TSAN_SUPPRESSIONS;
}

}

namespace {

// Tests never write to the user's data folder: unless a fixture picks its own, data goes under the build.
const bool kDataDirSet = [] {
    ::setenv("FENMARK_DATA_DIR", FM_TEST_DATA_DIR, 0);
    return true;
}();

} // namespace
