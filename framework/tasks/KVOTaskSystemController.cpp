/*
 * Owns the tasks and passes those in progress to the owner's checker. Tasks enter through addTask,
 * directly or from saved texts, and the availability check then sets the status that decides
 * whether canWeFinishTask consults the checker at all. Without a checker, an error is logged and
 * no goal counts as met.
 */
#include "framework/tasks/KVOTaskSystemController.h"

#include "framework/logging/KVOLogController.h"

KVOTaskSystemController& KVOTaskSystemController::get() {
    static KVOTaskSystemController instance;
    return instance;
}

KVOTask& KVOTaskSystemController::addTask(KVOTask newTask) {
    // The id is the task's index, and canWeFinishTask looks tasks up by it, so the list must not
    // be reordered or have entries removed from its middle.
    newTask.taskID = std::int32_t(taskList.size());
    // Each task has its own allocation, so references and pointers handed out stay valid when the
    // vector grows.
    taskList.push_back(std::make_unique<KVOTask>(newTask));
    return *taskList.back();
}

void KVOTaskSystemController::loadTasks(const std::vector<std::string>& strList) {
    for (const auto& text : strList) {
        KVOTask task;
        // A throw here also skips the availability check below, so tasks already added keep their
        // saved status.
        task.fromSave(text);
        addTask(task);
    }
    startAvabilityChecking();
}

std::vector<std::string> KVOTaskSystemController::saveTasks() const {
    std::vector<std::string> texts;
    for (const auto& task : taskList) texts.push_back(task->toSave());
    return texts;
}

void KVOTaskSystemController::startAvabilityChecking() {
    for (const auto& task : taskList) task->checkAvability();
}

void KVOTaskSystemController::checkAllTasks() {
    // The answers are dropped; what matters is what the checker does with each task. The size is
    // read again on each pass, so tasks added meanwhile are visited too.
    for (int id = 0; id < int(taskList.size()); ++id) canWeFinishTask(id);
}

void KVOTaskSystemController::reportNoChecker() {
    KVOLogController::loge("There is no interface :checkingInterfaceDel: for checking missions...");
}

bool KVOTaskSystemController::canWeFinishTask(int taskID) {
    if (taskID < 0 || std::size_t(taskID) >= taskList.size())
        throw std::out_of_range("no task with id " + std::to_string(taskID));
    KVOTask& task = *taskList[std::size_t(taskID)];
    if (task.taskStatus != TASK_STATUS::TASK_IN_PROGRESS) return false;
    if (!checkingInterfaceDel) {
        reportNoChecker();
        return false;
    }
    switch (task.taskType) {
    case TASK_TYPE::TASK_COLLECT_ACHIEVE:
        return checkingInterfaceDel->checkTaskForCollectAndAchieve(task, task.taskWhatNeed, task.taskHowMuch);
    case TASK_TYPE::TASK_UNLOCK: return checkingInterfaceDel->checkTaskForUnlock(task, task.taskWhatNeed);
    default: return false;
    }
}

std::vector<KVOTask*> KVOTaskSystemController::all() const {
    std::vector<KVOTask*> list;
    // The controller keeps ownership; callers must not delete these pointers.
    for (const auto& task : taskList) list.push_back(task.get());
    return list;
}

std::vector<KVOTask*> KVOTaskSystemController::getAvailableTasksFor(int type) {
    if (!checkingInterfaceDel) {
        reportNoChecker();
        return all();
    }
    return checkingInterfaceDel->getTaskListFor(all(), type);
}
