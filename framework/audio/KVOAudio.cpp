/*
 * Plays named sound groups on a pool of audio sources and mixes them by bus. play picks a
 * variation, takes a voice and sets its volume; onFrame then moves bus fades and fade-ins along
 * and returns finished voices to the pool. A volume is the voice's own target times the current
 * volume of its bus, and stopping a bus or ending its fade restores the library's value. The
 * component disables itself when it has no voices or fades, so whatever adds one must enable it
 * again.
 */
#include "framework/audio/KVOAudio.h"

#include "framework/logging/KVOLogController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(KVOAudio)

platform::Ref<KVOAudio> KVOAudio::instance;

KVOAudio& KVOAudio::get() {
    // Without a live instance, a new one is put on an object that survives scene changes.
    if (KVOAudio* live = instance.get()) return *live;
    auto& holder = platform::SceneObject::create("KVOAudio");
    holder.keepAcrossScenes();
    return holder.add<KVOAudio>();
}

float KVOAudio::now() { return platform::frameTime().unscaledTime; }

void KVOAudio::onCreated() {
    // The first component keeps the role; a second one does not replace it, and its destruction
    // leaves the instance alone.
    if (!instance) instance = this;
    setLibrary(KVOAudioLibrary::loadResource());
}

void KVOAudio::onDestroyed() {
    if (instance.get() == this) instance.reset();
}

void KVOAudio::setLibrary(std::optional<KVOAudioLibrary> lib) {
    // Voices hold pointers to entries of groups, so they must be released before the map is
    // cleared.
    stopEverything();
    if (!lib) {
        KVOLogController::loge("KVOAudio: Resources/KVOAudioLibrary is missing, no sound will play");
        // An empty library stands in for a missing one, so later lookups find nothing instead of
        // failing.
        lib.emplace();
    }
    library = std::move(*lib);
    groups.clear();
    lastVariation.clear();
    // When two groups share a name, the later one wins.
    for (const auto& group : library.groups) groups.insert_or_assign(group.name, group);
    resetBusVolumes();
}

bool KVOAudio::hasGroup(std::string_view name) const { return groups.contains(name); }

// Linear and held at both ends: from 0.8 to 0 over 2 s, 0.5 s in gives 0.6. A fade time of zero or
// less yields the target at once and avoids the division.
float KVOAudio::fadeVolume(float start, float target, float elapsed, float fadeTime) {
    if (fadeTime <= 0 || elapsed >= fadeTime) return target;
    if (elapsed <= 0) return start;
    return start + (target - start) * elapsed / fadeTime;
}

// Never repeats the last variation when there are two or more. It draws from one fewer and steps
// over the last: with count 4 and last 1, draws 0, 1, 2 become 0, 2, 3. An unknown or outdated
// last index draws from all of them.
int KVOAudio::pickVariation(int count, int last, platform::Random& random) {
    if (count < 2) return 0;
    if (last < 0 || last >= count) return random.range(0, count);
    const int drawn = random.range(0, count - 1);
    return drawn >= last ? drawn + 1 : drawn;
}

bool KVOAudio::play(std::string_view name) {
    if (name.empty()) return false;
    auto found = groups.find(name);
    if (found == groups.end() || found->second.variations.empty()) {
        // A content fault, reported in every build; without a library its absence was reported already.
        if (groups.empty())
            KVOLogController::logw("KVOAudio: no sound group '" + std::string(name) + "'");
        else
            platform::logError("KVOAudio: no sound group '" + std::string(name) + "'");
        return false;
    }
    const KVOAudioLibrary::Group& group = found->second;
    // A looping group is not started a second time while it plays; the call only resumes its
    // paused voices and reports success.
    if (group.loop && isPlaying(name)) {
        unpause(name);
        return true;
    }

    auto last = lastVariation.find(name);
    const int index =
        pickVariation(int(group.variations.size()), last == lastVariation.end() ? -1 : last->second, random);
    lastVariation.insert_or_assign(std::string(name), index);
    const auto& variation = group.variations[std::size_t(index)];
    auto* device = platform::AudioDevice::current();
    auto clip = device && !variation.clip.empty() ? device->clip(variation.clip) : nullptr;
    if (!clip) {
        KVOLogController::logw("KVOAudio: group '" + std::string(name) + "' has no clip at " + std::to_string(index));
        return false;
    }

    try {
        Voice& voice = takeVoice();
        voice.group = &group;
        voice.paused = false;
        voice.settled = false;
        voice.startTime = now();
        // The bus volume is left out here, because it can change while the voice plays;
        // applyVolume multiplies it in.
        voice.targetVolume = variation.volume * group.volume * library.masterVolume;
        platform::AudioSource& source = *voice.source;
        source.setClip(std::move(clip));
        source.setPitch(variation.pitch);
        source.setLoop(group.loop);
        // Set before play, so that a group with a fade-in starts silent and not at full volume.
        applyVolume(voice, voice.startTime);
        source.play();
        // onFrame may have switched the component off while it was idle, and without frames
        // neither fades nor releases would happen.
        if (!enabled()) setEnabled(true);
        return true;
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "KVOAudio.play " + std::string(name));
        return false;
    }
}

bool KVOAudio::isPlaying(std::string_view name) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.group && v.group->name == name && v.active(); });
}

bool KVOAudio::isBusPlaying(std::string_view bus) const {
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return onBus(v, bus) && v.active(); });
}

void KVOAudio::stopAll(std::string_view name) {
    // Runs backwards because release erases the entry, which shifts the later ones down.
    for (std::size_t i = voices.size(); i-- > 0;)
        if (voices[i].group && voices[i].group->name == name) release(i);
}

void KVOAudio::stopBus(std::string_view bus) {
    // Drops a running fade without calling its callback and restores the bus volume, so the next
    // sound on the bus is not left quiet.
    cancelFade(bus);
    for (std::size_t i = voices.size(); i-- > 0;)
        if (onBus(voices[i], bus)) release(i);
}

void KVOAudio::stopEverything() {
    for (std::size_t i = voices.size(); i-- > 0;) release(i);
    // Pending fades end here without their callbacks.
    busFades.clear();
    resetBusVolumes();
}

void KVOAudio::pauseBus(std::string_view bus) {
    for (auto& voice : voices) {
        // Only sources playing now are marked, so unpauseBus later resumes just the voices that a
        // pause stopped.
        if (!onBus(voice, bus) || !voice.source || !voice.source->isPlaying()) continue;
        voice.source->pause();
        voice.paused = true;
    }
}

bool KVOAudio::unpauseBus(std::string_view bus) {
    bool resumed = false;
    for (auto& voice : voices) {
        if (!onBus(voice, bus) || !voice.paused) continue;
        resume(voice);
        resumed = true;
    }
    return resumed;
}

// Fades the bus to silence, then stops its voices and calls onDone. An unknown bus is only logged,
// and onDone is not called. A new fade replaces an earlier one on the same bus, whose callback is
// dropped.
void KVOAudio::fadeOutBus(std::string_view bus, float fadeTime, std::function<void()> onDone) {
    if (!library.findBus(bus)) {
        KVOLogController::logw("KVOAudio: no bus '" + std::string(bus) + "' to fade");
        return;
    }
    cancelFade(bus);
    busFades.push_back({std::string(bus), currentBusVolume(bus), now(), fadeTime, std::move(onDone)});
    if (!enabled()) setEnabled(true);
}

float KVOAudio::currentBusVolume(std::string_view bus) const {
    // Groups without a bus, and buses with no entry, play at full volume.
    if (bus.empty()) return 1;
    auto it = busVolumes.find(bus);
    return it == busVolumes.end() ? 1.f : it->second;
}

void KVOAudio::onFrame() {
    try {
        step();
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOAudio.onFrame"); }
    if (voices.empty() && busFades.empty()) setEnabled(false);
}

void KVOAudio::step() {
    const float time = now();
    // Taken before the loop, so that in the frame where the last fade ends the remaining voices
    // still get their volume set anew.
    const bool fading = !busFades.empty();

    // Backwards by index over the live list: a callback may start, cancel or stop fades.
    for (std::size_t i = busFades.size(); i-- > 0;) {
        // A callback may have shortened the list by more than one entry, leaving this index past
        // its end.
        if (i >= busFades.size()) continue;
        auto& fade = busFades[i];
        const float elapsed = time - fade.startTime;
        busVolumes.insert_or_assign(fade.bus, fadeVolume(fade.start, 0, elapsed, fade.time));
        if (elapsed < fade.time) continue;
        // Callback and name are moved out first, since the erase destroys the entry. With the fade
        // gone, stopBus silences the bus and restores its volume, so the callback can start new
        // sounds there at the normal level.
        auto done = std::move(fade.onDone);
        const std::string bus = std::move(fade.bus);
        busFades.erase(busFades.begin() + std::ptrdiff_t(i));
        stopBus(bus);
        try {
            if (done) done();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOAudio bus fade callback"); }
    }

    for (std::size_t i = voices.size(); i-- > 0;) {
        if (i >= voices.size()) continue;
        Voice& voice = voices[i];
        if (!voice.active()) {
            release(i);
            continue;
        }
        if (!fading && voice.settled) continue;
        applyVolume(voice, time);
        // A settled voice has finished its fade-in with no bus fading, and its volume is not
        // written again until another fade runs.
        voice.settled = !fading && time - voice.startTime >= voice.group->fadeInTime;
    }
}

KVOAudio::Voice& KVOAudio::takeVoice() {
    platform::Ref<platform::AudioSource> source;
    // References to sources destroyed in the meantime are empty and are discarded on the way.
    while (!source && !freeSources.empty()) {
        source = freeSources.back();
        freeSources.pop_back();
    }
    if (!source && voices.size() >= std::size_t(POOL_SIZE)) {
        // With the pool full, the oldest voice that does not loop gives up its source, as new
        // voices join at the back. If every voice loops, a source beyond POOL_SIZE is created.
        auto oneShot = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.group->loop; });
        if (oneShot != voices.end()) {
            source = oneShot->source;
            if (source) source->stop();
            voices.erase(oneShot);
        }
    }
    if (!source) source = createSource();
    voices.push_back(Voice{source});
    return voices.back();
}

platform::Ref<platform::AudioSource> KVOAudio::createSource() {
    // Each source sits on a child object of its own, does not start by itself, and plays without
    // spatial placement.
    auto& holder = platform::SceneObject::create("voice", &object());
    auto& source = holder.add<platform::AudioSource>();
    source.setPlayOnAwake(false);
    source.setSpatialBlend(0);
    return source;
}

void KVOAudio::release(std::size_t index) {
    // Copied before the erase destroys the voice. A source that no longer exists is not returned
    // to the pool.
    auto source = voices[index].source;
    voices.erase(voices.begin() + std::ptrdiff_t(index));
    if (!source) return;
    source->stop();
    // An idle source must not keep its clip in memory.
    source->setClip(std::shared_ptr<const platform::AudioClip>());
    freeSources.push_back(source);
}

void KVOAudio::applyVolume(Voice& voice, float time) {
    if (!voice.source) return;
    float base = voice.targetVolume;
    const float fadeIn = voice.group->fadeInTime;
    const float elapsed = time - voice.startTime;
    // With a target of 0.4 and a fade-in of 2 s, 0.5 s in gives 0.1; a bus at 0.5 then makes it
    // 0.05.
    if (fadeIn > 0 && elapsed < fadeIn) base = elapsed <= 0 ? 0 : voice.targetVolume * elapsed / fadeIn;
    voice.source->setVolume(base * currentBusVolume(voice.group->bus));
}

void KVOAudio::unpause(std::string_view name) {
    for (auto& voice : voices)
        if (voice.paused && voice.group->name == name) resume(voice);
}

void KVOAudio::resume(Voice& voice) {
    if (voice.source) voice.source->unPause();
    voice.paused = false;
}

void KVOAudio::resetBusVolumes() {
    // Cleared first, so no bus of an earlier library lingers.
    busVolumes.clear();
    for (const auto& bus : library.buses) busVolumes.insert_or_assign(bus.name, bus.volume);
}

void KVOAudio::cancelFade(std::string_view bus) {
    std::erase_if(busFades, [&](const BusFade& fade) { return fade.bus == bus; });
    // Runs even when no fade was found, so the bus returns to the library's volume in either case;
    // a name the library does not know changes nothing.
    if (const auto* entry = library.findBus(bus)) busVolumes.insert_or_assign(entry->name, entry->volume);
}
