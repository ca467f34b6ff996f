#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

TEST(MissionsPlaythrough, AMissionLevelIsClaimedAndATeleportIsUsedByClicks) {
    testing_support::playSessions("mulver-drive-missions",
                                  {{"play_missions.drive", {"missions_tab", "mission_reward", "teleport_list"}}});
}
