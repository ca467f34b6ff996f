#pragma once

#include "platform/services/NativeHost.h"
#include "platform/services/StandIn.h"

namespace platform {

/// The plug-in on the desktop: a rating request answers "not rated" in a later frame, since an error would make
/// the rating panel open the store page unasked; the advertising-id check ends at once, later.
class LocalNativeHost : public NativeHost {
public:
    explicit LocalNativeHost(PostToMain post) : post_(std::move(post)) {}

    StandInBehaviour behaviour;
    /// How many plug-in objects were made.
    int pluginsMade() const { return *made_; }

    std::unique_ptr<NativePlugin> createPlugin() override;

private:
    PostToMain post_;
    std::shared_ptr<int> made_ = std::make_shared<int>(0);
};

} // namespace platform
