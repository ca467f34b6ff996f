/*
 * Holds one process-wide pointer to the hooks, not owned here and null until something is
 * installed.
 */
#include "framework/gui/widgets/KVOWidgetHooks.h"

namespace {
KVOWidgetHooks* installed = nullptr;
}

KVOWidgetHooks* KVOWidgetHooks::current() { return installed; }

void KVOWidgetHooks::install(KVOWidgetHooks* hooks) { installed = hooks; }
