#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <string>

/// The share component. Sharing is not part of this game: every share does nothing and its callback never
/// runs, so a caller must not wait for it.
class GCShare : public KVOBehaviour {
    MULVER_COMPONENT(GCShare, KVOBehaviour)
public:
    using ShareEnd = std::function<void(bool)>;

    /// The last share component created; null when none.
    static GCShare* get();

    void shareAll(const std::string&, ShareEnd) {}
    void shareWithPhoto(const std::string&, const void* /*texture*/, int /*shareType*/, ShareEnd) {}
    void shareToPostFeed(const std::string&, ShareEnd) {}
    void shareToPhotoFeed(const std::string&, ShareEnd) {}
    void shareToMessenger(const std::string&, ShareEnd) {}
    void shareEmail(const std::string&, ShareEnd) {}
    /// A routine that waits for the end of one frame and ends.
    platform::Routine takeAScreenshotAndShare(std::string textToShare, int shareType, ShareEnd shareEndCallback);

    void onCreated() override;
    void onDestroyed() override;
};
