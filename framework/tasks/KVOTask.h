#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class TASK_TYPE : std::uint8_t { TASK_COLLECT_ACHIEVE = 1, TASK_REWARDS = 2, TASK_UNLOCK = 3 };
enum class TASK_STATUS : std::uint8_t { TASK_UNAVAILABLE = 1, TASK_IN_PROGRESS = 2, TASK_FINISHED = 3 };

/// When a task is on: always, on one weekday, in one month, or by the owner's own rule (special and daily).
enum class TASK_TIMING : std::uint8_t {
    TASK_ALWAYS = 1,
    TASK_MONDAY = 2,
    TASK_TUESDAY = 3,
    TASK_WEDNESDAY = 4,
    TASK_THIRSDAY = 5,
    TASK_FRIDAY = 6,
    TASK_SATURDAY = 7,
    TASK_SUNDAY = 8,
    /// Month m is m + 8.
    TASK_MONTH_1 = 9,
    TASK_MONTH_12 = 20,
    TASK_SPECIAL = 21,
    /// Daily task n is n + 21.
    TASK_DAILY_1 = 22,
    TASK_DAILY_20 = 41,
};

/// The device's local date, as far as task schedules need it.
struct LocalDate {
    /// 1 Monday ... 7 Sunday.
    int weekday = 1;
    /// 1 January ... 12 December.
    int month = 1;
};

/// One timed goal with its schedule and state; saved as the text "type|reward|level|status|when|what|howMuch".
class KVOTask {
public:
    /// The local date the schedules are checked against; replaceable for tests and the driver.
    static std::function<LocalDate()>& today();

    /// Position in the controller's list; not part of the text.
    std::int32_t taskID = -1;
    TASK_TYPE taskType{};
    std::uint8_t taskReward = 0;
    std::uint8_t taskRewardLevel = 0;
    TASK_STATUS taskStatus{};
    TASK_TIMING taskWhen{};
    std::uint8_t taskWhatNeed = 0;
    std::int16_t taskHowMuch = 0;

    /// Updates the status from the schedule and answers whether the schedule was one it knows by date: true
    /// for a task that is on, and also for a month task of another month. Finished tasks stay finished.
    bool checkAvability();
    bool isAvailable() const { return taskStatus == TASK_STATUS::TASK_IN_PROGRESS; }
    std::string toSave() const;
    /// Reads the seven numbers of a task text. Throws std::invalid_argument for fewer than seven parts or a
    /// part that is not a number in range; the task is unchanged then.
    void fromSave(std::string_view task);
};
