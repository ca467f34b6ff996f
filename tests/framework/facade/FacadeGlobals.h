#pragma once

#include "framework/facade/KVO.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"

#include <chrono>
#include <thread>

namespace testing_support {

/// Waits for the facade's connectivity worker to end, since none may outlive the test, then puts the facade's
/// process-wide state back as a test found it, the text table its start-up loaded too.
inline void settleFacadeGlobals() {
    for (int i = 0; i < 2000 && KVOConst::isChecking; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    KVOConst::isClosing = false;
    KVOConst::isInBackground = false;
    KVOConst::gameSavePath.clear();
    KVO::setPersistentDataPath({});
    KVOUtils::setClock(nullptr);
    KVOLocalization::clear();
}

} // namespace testing_support
