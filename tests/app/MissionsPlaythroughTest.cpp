/*
 * Plays a single drive script through the shared session runner, with four names passed along for
 * it.
 */
#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

TEST(MissionsPlaythrough, AMissionLevelIsClaimedAndATeleportIsUsedByClicks) {
    testing_support::playSessions(
        "mulver-drive-missions",
        {{"play_missions.drive", {"missions_tab", "mission_reward", "mission_reward_doubled", "teleport_list"}}});
}
