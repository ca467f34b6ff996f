/*
 * Holds the one set of hooks the process uses; it is never null, since install replaces null with
 * default ones.
 */
#include "services/purchases/GameGrants.h"

namespace {

std::shared_ptr<GameGrants>& installed() {
    static std::shared_ptr<GameGrants> hooks = std::make_shared<GameGrants>();
    return hooks;
}

} // namespace

GameGrants& GameGrants::current() { return *installed(); }

void GameGrants::install(std::shared_ptr<GameGrants> hooks) {
    installed() = hooks ? std::move(hooks) : std::make_shared<GameGrants>();
}
