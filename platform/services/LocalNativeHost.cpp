/*
 * Makes plug-in objects whose answers follow the configured behaviour and are posted to a later
 * frame.
 */
#include "platform/services/LocalNativeHost.h"

namespace platform {
namespace {

class LocalPlugin : public NativePlugin {
public:
    LocalPlugin(PostToMain post, StandInBehaviour behaviour) : post_(std::move(post)), behaviour_(behaviour) {}

    // The first callback, for a rating given, is left unnamed because it is never called here.
    // Success maps to "not rated" and failure to the error call.
    void onRateApp(std::function<void()>, std::function<void()> notRated, std::function<void()> error) override {
        if (behaviour_.answer == StandInBehaviour::Answer::Silent) return;
        auto call = behaviour_.answer == StandInBehaviour::Answer::Succeed ? std::move(notRated) : std::move(error);
        if (call) answerLater(post_, behaviour_.delayFrames, std::move(call));
    }
    void checkAdvertisingIdClient(std::function<void()> done) override {
        // There is no failure callback, so Fail ends the check just as Succeed does.
        if (behaviour_.answer != StandInBehaviour::Answer::Silent && done)
            answerLater(post_, behaviour_.delayFrames, std::move(done));
    }

private:
    PostToMain post_;
    StandInBehaviour behaviour_;
};

} // namespace

std::unique_ptr<NativePlugin> LocalNativeHost::createPlugin() {
    ++*made_;
    // The behaviour is copied, so later changes to the host's reach only plug-ins made afterwards.
    return std::make_unique<LocalPlugin>(post_, behaviour);
}

} // namespace platform
