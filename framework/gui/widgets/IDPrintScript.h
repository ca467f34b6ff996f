/*
 * Writes the id at creation and again at start, so one that becomes known in between is still
 * shown.
 */
#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/Label.h"

/// Shows "ID " and the player's user id.
class IDPrintScript : public KVOBehaviour {
    MULVER_COMPONENT(IDPrintScript, KVOBehaviour)
public:
    platform::Ref<platform::Label> tvVersion;

    void onCreated() override { showId(); }
    void onStarted() override { showId(); }

private:
    void showId();
};
