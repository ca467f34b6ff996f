/*
 * Holds a non-owning pointer to the manager in force; setting null clears it.
 */
#include "framework/facade/KVOPurchaseService.h"

namespace {

KVOPurchaseService* manager = nullptr;

} // namespace

KVOPurchaseService* KVOPurchaseService::current() { return manager; }

void KVOPurchaseService::setCurrent(KVOPurchaseService* newManager) { manager = newManager; }
