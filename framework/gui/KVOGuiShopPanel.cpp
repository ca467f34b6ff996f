#include "framework/gui/KVOGuiShopPanel.h"

#include "framework/threads/KVOThread.h"

MULVER_REGISTER_COMPONENT(KVOGuiShopPanel)
MULVER_REGISTER_COMPONENT(TulvoShopPanel)

void KVOGuiShopPanel::checkInternetForShop() {
    KVO* facade = KVO::instance();
    if (!facade || !connectivityProbe) return;
    KVOThread::onStart(facade, connectivityProbe, [] {});
}

void TulvoShopPanel::onHide() {
    if (KVO* facade = KVO::instance()) facade->forceSave();
    KVOGuiShopPanel::onHide();
}
