/*
 * Decides from the local date whether a task is on, and turns a task into a line of text and back.
 * The date comes through a replaceable source, so schedules can be checked against any day.
 * Reading a text parses every number before it touches the task, which keeps a failed read from
 * leaving it half changed.
 */
#include "framework/tasks/KVOTask.h"

#include <charconv>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

LocalDate systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts weekdays from Sunday as 0 and months from 0, so Sunday becomes 7 and
    // January 1.
    return {local.tm_wday == 0 ? 7 : local.tm_wday, local.tm_mon + 1};
}

template <class Int>
Int parsePart(std::string_view text, std::string_view whole) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole part must be consumed, so "12x" fails, as does "300" for an 8-bit field.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("bad task text \"" + std::string(whole) + "\"");
    return value;
}

} // namespace

std::function<LocalDate()>& KVOTask::today() {
    static std::function<LocalDate()> source = systemToday;
    return source;
}

bool KVOTask::checkAvability() {
    const auto when = int(taskWhen);
    // 0 is the schedule of a task that was never filled in; its status is left alone.
    if (taskStatus == TASK_STATUS::TASK_FINISHED || when == 0) return false;
    if (taskWhen == TASK_TIMING::TASK_ALWAYS) {
        taskStatus = TASK_STATUS::TASK_IN_PROGRESS;
        return true;
    }
    const LocalDate date = today()();
    if (when >= int(TASK_TIMING::TASK_MONDAY) && when <= int(TASK_TIMING::TASK_SUNDAY)) {
        // Weekday schedules start at 2: Wednesday is day 3 and matches 4.
        const bool on = when == date.weekday + 1;
        taskStatus = on ? TASK_STATUS::TASK_IN_PROGRESS : TASK_STATUS::TASK_UNAVAILABLE;
        return on;
    }
    if (when >= int(TASK_TIMING::TASK_MONTH_1) && when <= int(TASK_TIMING::TASK_MONTH_12)) {
        // March is month 3 and matches 11.
        taskStatus = when == date.month + 8 ? TASK_STATUS::TASK_IN_PROGRESS : TASK_STATUS::TASK_UNAVAILABLE;
        return true;
    }
    // Special and daily schedules end here with their status unchanged, since their owner decides
    // about them.
    return false;
}

std::string KVOTask::toSave() const {
    return std::to_string(int(taskType)) + "|" + std::to_string(taskReward) + "|" + std::to_string(taskRewardLevel) +
           "|" + std::to_string(int(taskStatus)) + "|" + std::to_string(int(taskWhen)) + "|" +
           std::to_string(taskWhatNeed) + "|" + std::to_string(taskHowMuch);
}

void KVOTask::fromSave(std::string_view task) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = task.find('|', start);
        // Empty parts are kept, so "1||2" gives three parts and the middle one is rejected when
        // parsed. Parts beyond the seventh are ignored.
        parts.push_back(task.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (parts.size() < 7) throw std::invalid_argument("bad task text \"" + std::string(task) + "\"");
    const auto type = parsePart<std::uint8_t>(parts[0], task);
    const auto reward = parsePart<std::uint8_t>(parts[1], task);
    const auto level = parsePart<std::uint8_t>(parts[2], task);
    const auto status = parsePart<std::uint8_t>(parts[3], task);
    const auto when = parsePart<std::uint8_t>(parts[4], task);
    const auto what = parsePart<std::uint8_t>(parts[5], task);
    const auto howMuch = parsePart<std::int16_t>(parts[6], task);
    taskType = TASK_TYPE(type);
    taskReward = reward;
    taskRewardLevel = level;
    taskStatus = TASK_STATUS(status);
    taskWhen = TASK_TIMING(when);
    taskWhatNeed = what;
    taskHowMuch = howMuch;
}
