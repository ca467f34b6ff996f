/*
 * Forwards the static log shortcuts to KVOLogController and turns the component's enable and
 * disable events into the hooks that add and remove delegates.
 */
#include "framework/facade/KVOBaseAbstract.h"

#include "framework/logging/KVOLogController.h"

MULVER_REGISTER_COMPONENT(KVOBaseAbstract)

void KVOBaseAbstract::i(std::string_view logText) { KVOLogController::logi(logText); }
void KVOBaseAbstract::w(std::string_view logText) { KVOLogController::logw(logText); }
void KVOBaseAbstract::e(std::string_view logText) { KVOLogController::loge(logText); }

void KVOBaseAbstract::exc(const std::exception& error, std::string_view excText) {
    KVOLogController::logexc(error, excText);
}

void KVOBaseAbstract::exc(const std::exception_ptr& error, std::string_view excText) {
    KVOLogController::logexc(error, excText);
}

// An override that does not call this one, as in KVOMobileServices, gets no onAddDelegates from
// here.
void KVOBaseAbstract::onEnabled() { onAddDelegates(); }
void KVOBaseAbstract::onDisabled() { onRemoveDelegates(); }
