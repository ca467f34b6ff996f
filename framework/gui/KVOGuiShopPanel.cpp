/*
 * Starts an internet check through KVOThread without acting on its completion, and has
 * TulvoShopPanel force a save before the base hide; without a facade both are skipped.
 */
#include "framework/gui/KVOGuiShopPanel.h"

#include "framework/net/KVODataRequestUtils.h"
#include "framework/threads/KVOThread.h"

MULVER_REGISTER_COMPONENT(KVOGuiShopPanel)
MULVER_REGISTER_COMPONENT(TulvoShopPanel)

void KVOGuiShopPanel::checkInternetForShop() {
    KVO* facade = KVO::instance();
    if (!facade) return;
    KVOThread::onStart(
        facade, [] { KVODataRequestUtils::checkInternetConnection(); }, [] {});
}

void TulvoShopPanel::onHide() {
    if (KVO* facade = KVO::instance()) facade->forceSave();
    KVOGuiShopPanel::onHide();
}
