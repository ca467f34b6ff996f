#pragma once

#include <cstdint>
#include <vector>

class KVOTask;

/// The owner's judge of task goals: what a goal means is entirely its business.
class KVOTaskCheckerInterface {
public:
    virtual ~KVOTaskCheckerInterface() = default;
    virtual bool checkTaskForCollectAndAchieve(KVOTask& task, std::uint8_t taskWhatNeed, std::int16_t taskHowMuch) = 0;
    virtual bool checkTaskForRewards(KVOTask& task, std::uint8_t taskWhatNeed) = 0;
    virtual bool checkTaskForUnlock(KVOTask& task, std::uint8_t taskWhatNeed) = 0;
    /// The tasks of the list the owner selects for `type`.
    virtual std::vector<KVOTask*> getTaskListFor(const std::vector<KVOTask*>& fullTaskList, int type) = 0;
};
