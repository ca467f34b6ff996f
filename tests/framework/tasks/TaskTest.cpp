/*
 * Covers a single task, meaning its text form and its schedule, and the controller that owns a
 * list of them. Loading parses the texts, numbers the tasks by position and checks their
 * availability against a replaceable date. Whether a goal is met is left to an external checker,
 * which the controller asks only for unfinished tasks of suitable types. The checker here agrees
 * to everything, so a refusal must come from the controller itself.
 */
#include "framework/tasks/KVOTaskSystemController.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using testing_support::ExpectLog;

namespace {

/// Sets the local date for one test.
struct OnDate {
    // Keeps the date source in force before this one. Two of these may be alive at once, as in the
    // schedule test: they are destroyed in reverse order, so the first source comes back last.
    explicit OnDate(LocalDate date) : saved(KVOTask::today()) {
        KVOTask::today() = [date] { return date; };
    }
    ~OnDate() { KVOTask::today() = saved; }
    std::function<LocalDate()> saved;
};

KVOTask task(TASK_TIMING when, TASK_STATUS status = TASK_STATUS::TASK_UNAVAILABLE) {
    KVOTask t;
    t.taskType = TASK_TYPE::TASK_COLLECT_ACHIEVE;
    t.taskWhen = when;
    t.taskStatus = status;
    return t;
}

class Checker : public KVOTaskCheckerInterface {
public:
    std::vector<std::string> asked;
    bool checkTaskForCollectAndAchieve(KVOTask&, std::uint8_t what, std::int16_t howMuch) override {
        asked.push_back("collect " + std::to_string(what) + " " + std::to_string(howMuch));
        return true;
    }
    bool checkTaskForRewards(KVOTask&, std::uint8_t) override {
        asked.push_back("rewards");
        return true;
    }
    bool checkTaskForUnlock(KVOTask&, std::uint8_t what) override {
        asked.push_back("unlock " + std::to_string(what));
        return true;
    }
    std::vector<KVOTask*> getTaskListFor(const std::vector<KVOTask*>& all, int) override { return {all.back()}; }
};

} // namespace

TEST(Task, TextRoundTripsAndBadTextsThrow) {
    KVOTask collect;
    collect.fromSave("1|0|0|2|1|5|10");
    EXPECT_EQ(collect.taskType, TASK_TYPE::TASK_COLLECT_ACHIEVE);
    EXPECT_EQ(collect.taskStatus, TASK_STATUS::TASK_IN_PROGRESS);
    EXPECT_EQ(collect.taskWhatNeed, 5);
    EXPECT_EQ(collect.taskHowMuch, 10);
    // The id is not part of the text. It stays -1 until a controller assigns one.
    EXPECT_EQ(collect.taskID, -1);
    EXPECT_EQ(collect.toSave(), "1|0|0|2|1|5|10");

    KVOTask negative;
    negative.taskReward = 255;
    negative.taskHowMuch = -1;
    KVOTask back;
    back.fromSave(negative.toSave());
    EXPECT_EQ(negative.toSave(), "0|255|0|0|0|0|-1");
    EXPECT_EQ(back.toSave(), negative.toSave());

    // The texts fail for a missing or empty last field, a value too big for a byte (256) or for a
    // signed 16-bit number (40000), a letter, a leading space, and no content.
    for (const char* bad : {"1|0|0|2|1|5", "1|0|0|2|1|5|", "256|0|0|2|1|5|10", "1|0|0|2|1|5|40000", "a|0|0|2|1|5|1",
                            "1|0|0|2|1| 5|1", ""}) {
        // A failed parse must leave the task as it was, so no field may be assigned before the
        // whole text has been accepted.
        KVOTask untouched = collect;
        EXPECT_THROW(untouched.fromSave(bad), std::invalid_argument) << bad;
        EXPECT_EQ(untouched.toSave(), collect.toSave()) << bad;
    }
}

TEST(Task, AvailabilityFollowsTheSchedule) {
    // The fields are weekday, then month. Weekdays run up to 7 for Sunday, as the last check
    // shows.
    OnDate wednesdayInJanuary({3, 1});
    struct Case {
        TASK_TIMING when;
        TASK_STATUS before, after;
        bool result;
    };
    const auto U = TASK_STATUS::TASK_UNAVAILABLE, P = TASK_STATUS::TASK_IN_PROGRESS, F = TASK_STATUS::TASK_FINISHED;
    // Result and status have to be read separately. A wrong weekday and a wrong month both make
    // the task unavailable, but the first returns false and the second true. A finished task is
    // not reopened, even by TASK_ALWAYS.
    for (auto c : {Case{TASK_TIMING::TASK_ALWAYS, U, P, true}, Case{TASK_TIMING::TASK_WEDNESDAY, U, P, true},
                   Case{TASK_TIMING::TASK_MONDAY, P, U, false}, Case{TASK_TIMING::TASK_MONTH_1, U, P, true},
                   Case{TASK_TIMING::TASK_MONTH_12, P, U, true}, Case{TASK_TIMING::TASK_SPECIAL, U, U, false},
                   Case{TASK_TIMING::TASK_DAILY_1, P, P, false}, Case{TASK_TIMING(0), U, U, false},
                   Case{TASK_TIMING::TASK_ALWAYS, F, F, false}}) {
        KVOTask t = task(c.when, c.before);
        EXPECT_EQ(t.checkAvability(), c.result) << int(c.when);
        EXPECT_EQ(t.taskStatus, c.after) << int(c.when);
    }
    OnDate sunday({7, 6});
    EXPECT_TRUE(task(TASK_TIMING::TASK_SUNDAY).checkAvability());
}

TEST(TaskSystem, GoalsGoToTheCheckerByType) {
    KVOTaskSystemController tasks;
    // The fourth number is the status. Tasks stored with 1 become 2, in progress, while the 3 of
    // the last one marks it finished and survives loading.
    tasks.loadTasks({"1|0|0|1|1|5|10", "3|0|0|1|1|7|0", "2|0|0|1|1|9|0", "1|0|0|3|1|5|10"});
    EXPECT_EQ(tasks.tasks()[3]->taskID, 3);
    EXPECT_EQ(tasks.addTask(KVOTask{}).taskID, 4);
    EXPECT_EQ(tasks.tasks()[0]->taskStatus, TASK_STATUS::TASK_IN_PROGRESS) << "loading checks availability";

    Checker checker;
    tasks.checkingInterfaceDel = &checker;
    EXPECT_TRUE(tasks.canWeFinishTask(0));
    EXPECT_TRUE(tasks.canWeFinishTask(1));
    EXPECT_FALSE(tasks.canWeFinishTask(2)) << "reward tasks are never finished by the checker";
    EXPECT_FALSE(tasks.canWeFinishTask(3)) << "finished already";
    // The reward task and the finished one were turned down without a question, or the log would
    // hold more entries.
    EXPECT_EQ(checker.asked, (std::vector<std::string>{"collect 5 10", "unlock 7"}));
    EXPECT_THROW(tasks.canWeFinishTask(5), std::out_of_range);
    EXPECT_THROW(tasks.canWeFinishTask(-1), std::out_of_range);
    EXPECT_EQ(tasks.getAvailableTasksFor(1), (std::vector<KVOTask*>{tasks.tasks()[4].get()}));
    // The checker agreed for task 1, yet its saved status is 2: asking does not mark a task as
    // finished.
    EXPECT_EQ(tasks.saveTasks()[1], "3|0|0|2|1|7|0");
}

TEST(TaskSystem, WithoutACheckerEveryAnswerIsNoAndTheWholeList) {
    ExpectLog expect("There is no interface :checkingInterfaceDel: for checking missions...");
    KVOTaskSystemController tasks;
    tasks.loadTasks({"1|0|0|2|1|5|10", "1|0|0|2|1|6|10"});
    EXPECT_FALSE(tasks.canWeFinishTask(0));
    EXPECT_EQ(tasks.getAvailableTasksFor(1).size(), 2u);
    EXPECT_EQ(&KVOTaskSystemController::get(), &KVOTaskSystemController::get());
}
