#pragma once

namespace test_support {

// How long a test waits for what must happen, in milliseconds. Such a wait
// ends as soon as its condition holds: only a machine stalled for this
// long fails it, never one merely loaded. What must not happen is watched
// for a short while instead, in tests labelled timing (tests/README.md).
constexpr int Patience = 30000;

} // namespace test_support
