#include "platform/services/ServicePreferences.h"
#include "tests/support/TestState.h"

namespace {

// The services' own store lives as long as the process: daily ad counts and consent answers in it would carry
// into the next test.
const testing_support::BeforeEachTest servicePreferences([] {
    platform::ServicePreferences::install(nullptr);
    platform::ServicePreferences::store().removeAll();
});

} // namespace
