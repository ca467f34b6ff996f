/*
 * Checks how local notifications are planned around the app's focus, and how a push opens the
 * special offer. Gaining focus cancels what is scheduled and refills the manager's table; losing
 * focus turns the table into scheduled notifications if the switch is on. Due times depend on the
 * stored start of the game and the current local time, so the tests move the clock before losing
 * focus. The service, the switch and the diamond check are static hooks that the fixture sets and
 * clears.
 */
#include "platform/services/LocalNotificationService.h"
#include "services/notifications/LocalNotificationUtils.h"
#include "services/notifications/NotificationUtils.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Midnight UTC on 1 January 2010 in Unix milliseconds: 14610 days of 86,400,000 ms.
constexpr std::int64_t kMs2010 = 1'262'304'000'000;

struct Notifications : ServicesFixture {
    std::shared_ptr<platform::LocalNotificationService> service =
        std::make_shared<platform::LocalNotificationService>(files, folder / "notifications.json");
    // The hooks read this flag and the next whenever they are asked, so a test can change either
    // one between two focus changes.
    bool enabled = true;
    bool diamondsLeft = true;
    LocalNotificationUtils* manager = nullptr;

    Notifications() {
        // Comes first, so that nothing kept by an earlier test in the same process affects this
        // one.
        KVOLocalNotifications::resetProcessState();
        KVOLocalNotifications::setService(service);
        KVOLocalNotifications::setNotificationsEnabled([this] { return enabled; });
        LocalNotificationUtils::setDailyDiamondsAvailable([this] { return diamondsLeft; });
    }
    ~Notifications() override {
        KVOLocalNotifications::setService(nullptr);
        // The hooks capture this fixture and must be gone before it is destroyed.
        KVOLocalNotifications::setNotificationsEnabled({});
        LocalNotificationUtils::setDailyDiamondsAvailable({});
    }
    void create() {
        manager = &platform::SceneObject::create("Notifications").add<LocalNotificationUtils>();
        // One frame lets the new component start before the test uses it.
        frame();
    }
    /// Sets the local time (UTC offset in hours) and returns it in minutes since 2010.
    std::int64_t at(int offsetHours, std::int64_t utcMs) {
        clock->setOffset(offsetHours * 3600);
        clock->set(utcMs);
        // The result is counted from UTC and does not depend on the offset: one hour after the
        // start of 2010 gives 60 in any zone.
        return (utcMs - kMs2010) / 60000;
    }
    std::int64_t localMs(int day, int hour, int minute, int offsetHours) {
        // Starts from midnight UTC of day 0 and takes the offset off the hour: 10:00 at offset 2
        // becomes 08:00 UTC.
        return kNoonMs - 12 * 3600'000 + day * kDayMs + (hour - offsetHours) * 3600'000 + minute * 60'000;
    }
};

} // namespace

TEST_F(Notifications, TheTableIsRebuiltAtEveryFocusGainAndOnlySchedulingFollowsTheSwitch) {
    create();
    EXPECT_EQ(service->channels().size(), 1u);
    EXPECT_EQ(service->channels()[0].id, "channel_id");
    EXPECT_EQ(service->channels()[0].importance, 4);
    EXPECT_EQ(service->permissionRequests(), 1);

    // With the diamond ads used up, a second notification is due next to the come-back one, hence
    // the counts of 2 below.
    diamondsLeft = false;
    prefs->setInt("time_LastGameOpen", std::int32_t(at(2, localMs(0, 10, 0, 2))));
    manager->onFocused(false); // never focused yet: an empty table schedules nothing
    EXPECT_TRUE(service->scheduled().empty());

    // The switch does not affect the table: it gets its two entries, and only the scheduling is
    // skipped.
    enabled = false;
    manager->onFocused(true);
    EXPECT_EQ(manager->notificationDictionary.size(), 2u);
    manager->onFocused(false);
    EXPECT_TRUE(service->scheduled().empty());

    enabled = true; // switched on in the settings while the app was open
    manager->onFocused(false);
    ASSERT_EQ(service->scheduled().size(), 2u);
    // Gaining focus cancels the schedule and builds the table anew; appending to it would give 4
    // entries instead of 2.
    manager->onFocused(true);
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_EQ(manager->notificationDictionary.size(), 2u);

    manager->onFocused(false);
    ASSERT_EQ(service->scheduled().size(), 2u);
    enabled = false;
    manager->onFocused(false); // switched off: what was scheduled goes too
    EXPECT_TRUE(service->scheduled().empty());
}

TEST_F(Notifications, TheGamesNotificationsLandInTheAfternoon) {
    create();
    manager->onFocused(true);
    // Started at 10:00 local, left at 10:30: due 10:00 the next day, moved to 15:00; repeats every 62 hours.
    prefs->setInt("time_LastGameOpen", std::int32_t(at(2, localMs(0, 10, 0, 2))));
    diamondsLeft = false; // today's diamond ads are used up
    // The clock moves to the moment of leaving, from which the diamond notification is counted;
    // the come-back one is counted from the stored start.
    at(2, localMs(0, 22, 40, 2));
    manager->onFocused(false);
    ASSERT_EQ(service->scheduled().size(), 2u);
    const auto& comeBack = service->scheduled()[0].notification;
    const auto& diamonds = service->scheduled()[1].notification;
    // Both notifications move to the hour of 15 and keep their minutes: 10:00 moves by 300 minutes
    // to 15:00, and 08:45 by 420 minutes to 15:45.
    EXPECT_EQ(comeBack.fireTimeMs, localMs(1, 15, 0, 2));
    // 62 hours of 3600 seconds.
    EXPECT_EQ(comeBack.repeatIntervalSeconds, 223200);
    EXPECT_EQ(comeBack.customData, R"({"notify_type":"1","badge":"1"})");
    EXPECT_EQ(comeBack.smallIcon, "icon_0");
    EXPECT_EQ(comeBack.largeIcon, "icon_1");
    // Left at 22:40: due in 605 minutes, at 08:45, moved to 15:45; once.
    EXPECT_EQ(diamonds.fireTimeMs, localMs(1, 15, 45, 2));
    EXPECT_FALSE(diamonds.repeatIntervalSeconds.has_value());
    EXPECT_EQ(diamonds.customData, R"({"notify_type":"3","badge":"1"})");
    EXPECT_EQ(prefs->getString("local_notification_3"), "3");

    // Started at 18:00, left at 18:10: due 18:00 the next day, unchanged; no diamond ads used up: none for them.
    manager->onFocused(true);
    diamondsLeft = true;
    prefs->setInt("time_LastGameOpen", std::int32_t(at(2, localMs(3, 18, 0, 2))));
    // 18:00 plus 24 hours is 18:00 on day 4, already late enough to stay as it is.
    at(2, localMs(3, 18, 10, 2));
    manager->onFocused(false);
    ASSERT_EQ(service->scheduled().size(), 1u);
    EXPECT_EQ(service->scheduled()[0].notification.fireTimeMs, localMs(4, 18, 0, 2));

    // Left 25 hours after the start: no come-back notification.
    manager->onFocused(true);
    // The come-back time, 18:00 on day 4, passed an hour ago, and with diamond ads left there is
    // no second notification either.
    at(2, localMs(4, 19, 0, 2));
    manager->onFocused(false);
    EXPECT_TRUE(service->scheduled().empty());
}

TEST_F(Notifications, FrameworkRulesAndCustomData) {
    auto& plain = platform::SceneObject::create("Plain").add<KVOLocalNotifications>();
    const std::int64_t midnight = (kNoonMs - 12 * 3600'000 - kMs2010) / 60000;
    // The second argument is a delay in minutes from the first. From midnight, 200 minutes lands
    // at 03:20 and is moved by 300 to 08:20, while 480 lands at 08:00 and stays.
    EXPECT_EQ(plain.getTimeIfItIsNightTime(midnight, 3 * 60 + 20), 3 * 60 + 20 + 300);
    EXPECT_EQ(plain.getTimeIfItIsNightTime(midnight, 8 * 60), 8 * 60);
    // Delays of zero or less come back unchanged, even though midnight itself lies in the night.
    EXPECT_EQ(plain.getTimeIfItIsNightTime(midnight, 0), 0);
    EXPECT_EQ(plain.getTimeIfItIsNightTime(midnight, -5), -5);

    std::optional<KVOLocalNotifications::UserData> none;
    // Absent data is created on the way; in the second case the existing entry stays in front and
    // the two new ones follow it.
    KVOLocalNotifications::attachToCustomData(1, none);
    EXPECT_EQ(KVOLocalNotifications::toJSONString(none), R"({"notify_type":"1","badge":"1"})");
    std::optional<KVOLocalNotifications::UserData> some = KVOLocalNotifications::UserData{{"offer", "x"}};
    KVOLocalNotifications::attachToCustomData(3, some);
    EXPECT_EQ(KVOLocalNotifications::toJSONString(some), R"({"offer":"x","notify_type":"3","badge":"1"})");
    EXPECT_FALSE(KVOLocalNotifications::toJSONString(std::nullopt).has_value());
    // 2^40 minutes times 60 does not fit in 32 bits, so the result stops at the largest 32-bit
    // value instead of wrapping round.
    EXPECT_EQ(KVOLocalNotifications::minutesToSeconds(std::int64_t(1) << 40), 2147483647);

    EXPECT_EQ(NotificationUtils::stringToNotificationType("DailyFreeDiamondsAds"),
              MulverNotificationType::DailyFreeDiamondsAds);
    // Names must match in case as well; any other spelling here ends up as Unknown.
    EXPECT_EQ(NotificationUtils::stringToNotificationType("dailycomeback"), MulverNotificationType::Unknown);
    EXPECT_EQ(NotificationUtils::getPushID(), "N/A");
}

TEST_F(Notifications, OpeningFromANotificationHandsOverItsDataOnce) {
    testing_support::ExpectLog opened("NOT: ");
    // Has to be set before the manager is created, because the data is picked up and logged while
    // it starts.
    service->setOpenedFrom(R"({"notify_type":"1","badge":"1"})");
    create();
    EXPECT_EQ(opened.count(), KVOConst::isRelease ? 0 : 1);
    // The schedule survives a restart of the app, until the next focus gain cancels it.
    manager->onFocused(true);
    prefs->setInt("time_LastGameOpen", std::int32_t(at(0, kNoonMs)));
    manager->onFocused(false);
    // A second service on the same file stands for the restarted app and finds the one
    // notification that was scheduled.
    platform::LocalNotificationService reopened(files, folder / "notifications.json");
    EXPECT_EQ(reopened.scheduled().size(), 1u);
}

TEST_F(Notifications, APushOpensTheSpecialOfferForTheOfferTypesWhileTheSwitchIsOn) {
    int shown = 0;
    NotificationUtils::setSpecialOfferDialog([&] { ++shown; });
    struct Case {
        // The cases without a manager come first, because a manager stays once it is created and
        // serves both later cases.
        bool withManager, switchOn;
        int shownForOfferTypes;
    };
    // The switch decides, whether or not a notification manager was placed; asking leaves the schedule alone.
    for (const Case c : {Case{false, true, 2}, Case{false, false, 0}, Case{true, true, 2}, Case{true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.withManager << c.switchOn);
        if (c.withManager && !manager) create();
        enabled = true;
        prefs->setInt("time_LastGameOpen", std::int32_t(at(0, kNoonMs)));
        if (manager) {
            manager->onFocused(true);
            manager->onFocused(false);
        }
        // Counted after the focus changes and before the switch is set, so any later difference
        // would come from handling the push.
        const std::size_t scheduled = service->scheduled().size();
        enabled = c.switchOn;
        shown = 0;
        for (auto type : {MulverNotificationType::Unknown, MulverNotificationType::DailyComeBack,
                          MulverNotificationType::SpecialOffersSales, MulverNotificationType::DailyFreeDiamondsAds})
            NotificationUtils::handlePushType(type);
        // All four types are handled, and two dialogs are expected while the switch is on, none
        // while it is off.
        EXPECT_EQ(shown, c.shownForOfferTypes);
        EXPECT_EQ(service->scheduled().size(), scheduled);
    }
    // The dialog hook refers to the local counter and must not outlive this test.
    NotificationUtils::setSpecialOfferDialog({});
}
