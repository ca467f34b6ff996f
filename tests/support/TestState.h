#pragma once

namespace testing_support {

/// A step that runs before every test of the program, before its fixture is made, and puts back process-wide
/// state (tables, caches, singletons, installed services) as the program had it at its start, so that no test
/// depends on the ones before it. Define one at namespace scope beside the tests of the layer that owns the state:
///     const testing_support::BeforeEachTest localization(&KVOLocalization::clear);
class BeforeEachTest {
public:
    explicit BeforeEachTest(void (*reset)());
};

/// Runs every registered step, in the order they were registered.
void resetProcessState();

} // namespace testing_support
