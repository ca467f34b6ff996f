/*
 * Places base sites from the template and checks the cells they reserve, the prices they take and
 * the picture they show. makeSite sets up a site and runs one frame, give fills the two balances,
 * and buildBase then either refuses or charges them and records the base in the slot. Balances
 * must therefore be set before buildBase is called.
 */
#include "game/world/bases/BuildBaseScript.h"

#include "game/state/Config.h"
#include "game/state/media/FactorySpriteManager.h"

#include "tests/game/world/hazards/HazardWorldFixture.h"

using hazard_test::HazardWorld;

namespace {

struct BaseSites : HazardWorld {
    platform::SceneObject& makeSite(int id, std::array<int, 2> at, bool built = false) {
        auto& site = loader.instantiate("World/BaseSite");
        auto* script = site.get<BuildBaseScript>();
        script->isAlreadyBuild = built;
        script->createBase(at, id);
        frame();
        return site;
    }
    static BuildBaseScript& script(platform::SceneObject& site) { return *site.get<BuildBaseScript>(); }
    void give(std::int64_t diamonds, std::int64_t money) {
        RuvOruz::cf()->activeCoins = std::int32_t(diamonds);
        slot->activeMoney = money;
    }
};

} // namespace

TEST_F(BaseSites, ASiteReservesItsCellsAndStandsOverThem) {
    set(9, 99, MineralType::mineral_stone);
    set(12, 101, MineralType::mineral_3);
    auto& site = makeSite(2, {10, 100});
    // The scan reaches one cell past the reserved block on each side, so a block that is too large
    // shows up too. Both minerals set above lie inside it: (9, 99) must turn from stone into
    // mineralBuildBase and (12, 101) into mineralImmortal.
    for (int x = 7; x <= 13; ++x)
        for (int y = 98; y <= 102; ++y) {
            MineralType expected = MineralType::mineralField;
            if (x >= 9 && x <= 11 && (y == 99 || y == 100)) expected = MineralType::mineralBuildBase;
            if (x >= 8 && x <= 12 && y == 101) expected = MineralType::mineralImmortal;
            EXPECT_EQ(at(x, y), expected) << x << "," << y;
        }
    EXPECT_TRUE(site.activeSelf());
    // A cell measures 1.28 units, so column 10 gives x 12.8. Row 100 gives y -128, and the site
    // stands 0.35 above that.
    EXPECT_FLOAT_EQ(site.position().x, 12.8f);
    EXPECT_FLOAT_EQ(site.position().y, -127.65f);
    EXPECT_EQ(site.tag(), "base");
    EXPECT_EQ(script(site).baseID, 2);
    EXPECT_EQ(script(site).baseFieldPosition, (std::array<int, 2>{10, 100}));
}

TEST_F(BaseSites, ABaseIsBuiltOnlyWhenBothPricesAreCovered) {
    constexpr int id = 3;
    const std::int64_t diamonds = Config::BASE_COST_VALUE[id];
    const std::int64_t money = Config::BASE_MONEY_COST_VALUE[id];
    // A price of zero would turn the money - 1 cases into negative balances instead of ones just
    // short of the price.
    ASSERT_GT(money, 0);
    struct Case {
        std::int64_t diamonds, money;
        bool built;
    };
    for (const Case c :
         {Case{diamonds - 1, money, false}, Case{diamonds, money - 1, false}, Case{diamonds - 1, money - 1, false},
          Case{diamonds, money, true}, Case{diamonds + 7, money + 900, true}}) {
        auto& site = makeSite(id, {40, 600});
        give(c.diamonds, c.money);
        // This looks at diamonds alone: in the second case it is true although buildBase refuses
        // for lack of money.
        EXPECT_EQ(script(site).hasEnoughDiamonds(), c.diamonds >= diamonds);
        EXPECT_EQ(script(site).buildBase(), c.built) << c.diamonds << " " << c.money;
        EXPECT_EQ(script(site).isAlreadyBuild, c.built);
        EXPECT_EQ((*slot->activeBaseBuilded)[id], c.built) << "the slot records the built base";
        // A refusal leaves both balances whole, while a purchase takes exactly the price: the last
        // case ends with 7 diamonds and 900 money.
        EXPECT_EQ(RuvOruz::getDiamonds(), c.built ? c.diamonds - diamonds : c.diamonds);
        EXPECT_EQ(slot->activeMoney, c.built ? c.money - money : c.money);
        (*slot->activeBaseBuilded)[id] = false;
        // The next case reuses the same id and cells, so both the record and the site must be
        // gone.
        site.destroy();
    }
}

TEST_F(BaseSites, ABuiltSiteOnlyRecordsItselfAndChargesNothing) {
    auto& site = makeSite(0, {20, 95}, true);
    give(0, 0);
    EXPECT_FALSE(script(site).hasEnoughDiamonds()) << "base 0 costs " << Config::BASE_COST_VALUE[0] << " diamonds";
    EXPECT_TRUE(script(site).buildBase());
    EXPECT_TRUE((*slot->activeBaseBuilded)[0]);
    EXPECT_EQ(RuvOruz::getDiamonds(), 0);
}

TEST_F(BaseSites, ARuinIsGreyAndTheBuiltBaseShowsInFullColour) {
    auto& sprites = platform::SceneObject::create("Sprites").add<FactorySpriteManager>();
    sprites.baseBuildingsTexture = {"buildings/base", "buildings/base_site"};
    auto& site = makeSite(1, {30, 500});
    auto* picture = site.get<platform::SpriteRenderer>();
    EXPECT_EQ(picture->sprite.name, "buildings/base_site");
    EXPECT_EQ(picture->color, BuildBaseScript::RUIN_COLOR);
    EXPECT_EQ(picture->sortingLayer.order, platform::SortingLayer::named("FieldsMap").order);
    EXPECT_EQ(picture->orderInLayer, 10);

    // Base 1 is bought with an empty purse, which works only while its money price is zero.
    give(Config::BASE_COST_VALUE[1], 0);
    ASSERT_TRUE(script(site).buildBase());
    EXPECT_EQ(picture->sprite.name, "buildings/base");
    EXPECT_EQ(picture->color, platform::Color::white());

    auto& builtSite = makeSite(1, {60, 500}, true);
    EXPECT_EQ(builtSite.get<platform::SpriteRenderer>()->sprite.name, "buildings/base");
}
