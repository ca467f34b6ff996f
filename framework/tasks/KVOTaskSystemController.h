#pragma once

#include "framework/tasks/KVOTask.h"
#include "framework/tasks/KVOTaskCheckerInterface.h"

#include <memory>
#include <string>
#include <vector>

/// The list of timed tasks: refreshes their availability from the calendar and asks the owner's checker
/// whether a goal is met. It keeps no file: the owner stores the texts of `saveTasks`. Finishing a task,
/// granting its reward and saving are the owner's too.
class KVOTaskSystemController {
public:
    /// The process's controller, created on first use.
    static KVOTaskSystemController& get();

    /// The owner's checker, not owned; none until the owner sets one.
    KVOTaskCheckerInterface* checkingInterfaceDel = nullptr;

    /// Gives the task the next id and keeps it.
    KVOTask& addTask(KVOTask newTask);
    /// Adds a task for every text, in order, then checks availability. A bad text throws; the tasks read
    /// before it stay.
    void loadTasks(const std::vector<std::string>& strList);
    std::vector<std::string> saveTasks() const;
    void startAvabilityChecking();
    void checkAllTasks();
    /// Throws std::out_of_range for an id outside the list.
    bool canWeFinishTask(int taskID);
    /// The checker's selection, or every task (after an error line) without a checker.
    std::vector<KVOTask*> getAvailableTasksFor(int type);
    const std::vector<std::unique_ptr<KVOTask>>& tasks() const { return taskList; }

private:
    std::vector<KVOTask*> all() const;
    static void reportNoChecker();

    std::vector<std::unique_ptr<KVOTask>> taskList;
};
