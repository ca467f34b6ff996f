/*
 * Reserves the cells of a base site, draws it as a ruin or a finished base, and sells it for
 * diamonds and money. Placement comes first, since createBase stores the index by which the prices
 * and the slot's built list are looked up. isAlreadyBuild decides the picture when the object
 * starts, and a successful purchase sets it and redraws at once.
 */
#include "game/world/bases/BuildBaseScript.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySpriteManager.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "platform/graphics/SortingLayer.h"

#include <exception>

MULVER_REGISTER_COMPONENT(BuildBaseScript)

namespace {

template <std::size_t N>
std::int64_t priceOf(const std::array<std::int32_t, N>& table, int id) {
    // An index outside the table makes at() throw, a negative one included since it turns into a
    // huge unsigned value; buildBase catches that and answers false.
    return table.at(std::size_t(id));
}

void markBuilt(int baseID) {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    auto& built = ensure(slot->activeBaseBuilded);
    // A short list is padded with false: with two entries and base 4 it grows to five, entries 2
    // and 3 stay unbuilt and 4 becomes true.
    if (built.size() <= std::size_t(baseID)) built.resize(std::size_t(baseID) + 1, false);
    built[std::size_t(baseID)] = true;
}

} // namespace

void BuildBaseScript::describe(platform::Describe<BuildBaseScript>& d) {
    d.field("baseID", &BuildBaseScript::baseID)
        .field("isAlreadyBuild", &BuildBaseScript::isAlreadyBuild)
        .field("spriteRenderer", &BuildBaseScript::spriteRenderer);
}

void BuildBaseScript::onStarted() {
    if (!spriteRenderer) spriteRenderer = platform::Ref(object().get<platform::SpriteRenderer>());
    if (!spriteRenderer) return;
    spriteRenderer->sortingLayer = platform::SortingLayer::named("FieldsMap");
    spriteRenderer->orderInLayer = 10;
    showLook();
}

void BuildBaseScript::showLook() {
    if (!spriteRenderer) return;
    const FactorySpriteManager* sprites = FactorySpriteManager::factory();
    platform::SpriteName picture;
    if (sprites) picture = isAlreadyBuild ? sprites->getBaseSprite() : sprites->getDestroyedBaseSprite();
    // Covers both a missing factory and a factory that has no picture for this state.
    if (picture.name.empty()) picture = isAlreadyBuild ? BUILT_PICTURE : RUIN_PICTURE;
    spriteRenderer->sprite = picture;
    spriteRenderer->color = isAlreadyBuild ? platform::Color::white() : RUIN_COLOR;
}

void BuildBaseScript::createBase(std::array<int, 2> pos, int id) {
    try {
        baseID = id;
        baseFieldPosition = pos;
        const auto [x, y] = pos;
        GameWorldHelper::setWorld(x, y, MineralType::mineralBuildBase);
        // For x = 10, y = 5 this floor covers columns 8 to 12 of row 6, and the block reserved at
        // the end covers columns 9 to 11 of rows 4 and 5.
        for (int i = x - 2; i <= x + 2; ++i) GameWorldHelper::setWorld(i, y + 1, MineralType::mineralImmortal);
        object().setLocalScale({1, 1});
        // Under the tile grid's parent the site moves with the world without being one of its tiles.
        if (GameWorld* grid = GameController::getGameWorld()) object().setParent(grid->object().parent());
        const platform::Vec2 cell = GameWorld::getRecountedFieldPos(x, y);
        object().setPosition({cell.x, cell.y + PICTURE_RAISE});
        object().setActive(true);
        for (int i = x - 1; i <= x + 1; ++i)
            for (int j = y - 1; j <= y; ++j) GameWorldHelper::setWorld(i, j, MineralType::mineralBuildBase);
    } catch (const std::exception& e) { KVOLogController::logexc(e, "BuildBaseScript.createBase"); }
}

std::int64_t BuildBaseScript::getDiamondCost() const { return priceOf(Config::BASE_COST_VALUE, baseID); }

std::int64_t BuildBaseScript::getMoneyCost() const { return priceOf(Config::BASE_MONEY_COST_VALUE, baseID); }

bool BuildBaseScript::hasEnoughDiamonds() const { return RuvOruz::getDiamonds() >= getDiamondCost(); }

bool BuildBaseScript::buildBase() {
    try {
        if (isAlreadyBuild) {
            // A site already built costs nothing; the slot's list is marked again so that both
            // records agree.
            markBuilt(baseID);
            return true;
        }
        // Both prices are read before anything is spent, so a bad index throws while the balances
        // are still whole. A balance equal to its price is enough.
        const std::int64_t diamonds = getDiamondCost();
        const std::int64_t money = getMoneyCost();
        const GameSaveData* slot = RuvOruz::game();
        if (!slot || RuvOruz::getDiamonds() < diamonds || slot->activeMoney < money) return false;
        RuvOruz::addMoney(-money, EventSpendOn::Spend_BuildingBase);
        RuvOruz::addDiamonds(-diamonds, EventSpendOn::Spend_BuildingBase);
        markBuilt(baseID);
        isAlreadyBuild = true;
        showLook();
        return true;
    } catch (const std::exception& e) {
        KVOLogController::logexc(e, "BuildBaseScript.buildBase");
        return false;
    }
}
