#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Hands a call to the main thread for a later frame. The services pass the facade's main-thread queue.
using PostToMain = std::function<void(std::function<void()>)>;

/// How a local stand-in answers its requests; tests make it fail, stay silent or answer late.
struct StandInBehaviour {
    enum class Answer { Succeed, Fail, Silent };
    Answer answer = Answer::Succeed;
    /// Frames between a request and its answer; at least one, so an answer never arrives inside the request.
    int delayFrames = 1;
};

/// Runs `call` after `frames` hops through `post` (at least one).
inline void answerLater(const PostToMain& post, int frames, std::function<void()> call) {
    if (!post || !call) return;
    if (frames <= 1) {
        post(std::move(call));
        return;
    }
    post([post, frames, call = std::move(call)]() mutable { answerLater(post, frames - 1, std::move(call)); });
}

} // namespace platform
