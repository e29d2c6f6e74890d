// The composition root's first job: the long-lived services that `DI` hands out. The locator stands on the
// ground floor and knows their classes by name only, so it is told here how to make them and how to ask each
// prerequisite of start-up whether it is ready.
#pragma once

namespace torvik {

// For the current Engine. The Game does it as it starts; a test that plays on a bare Engine does it first.
void ComposeServices();

}  // namespace torvik
