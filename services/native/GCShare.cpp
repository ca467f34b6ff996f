/*
 * Keeps a pointer to the latest share component, without owning it.
 */
#include "services/native/GCShare.h"

MULVER_REGISTER_COMPONENT(GCShare)

namespace {
GCShare* instance = nullptr;
}

GCShare* GCShare::get() { return instance; }

void GCShare::onCreated() { instance = this; }

void GCShare::onDestroyed() {
    // Destroying an older component must not clear the pointer to a newer one.
    if (instance == this) instance = nullptr;
}

platform::Routine GCShare::takeAScreenshotAndShare(std::string, int, ShareEnd) { co_await platform::nextFrame(); }
