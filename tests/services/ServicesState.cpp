#include "services/ads/AdPolicy.h"
#include "services/ads/MediationTulvoAds.h"
#include "tests/support/TestState.h"

namespace {

// The ad network a test started keeps the country it reported; the policy keeps its deaths, counts and arm.
const testing_support::BeforeEachTest ads([] {
    MediationTulvoAds::setService(nullptr);
    AdPolicy::reset();
});

} // namespace
