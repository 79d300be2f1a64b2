/*
 * Checks that marking a name as pending warns once for each name until the console's memory of
 * once-only messages is reset.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/pending.h"

TEST(Pending, LogsEachNameOnce) {
    LogCapture log;
    // That memory is global, so names logged by earlier tests would otherwise stay silent here.
    Console::resetOnce();
    pending("ShipsControl::createPet");
    pending("ShipsControl::createPet");
    pending("SpawnManager::Init");
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.contains("pending: ShipsControl::createPet"));
}

TEST(Pending, LogsANameAgainOnceTheLogForgets) {
    LogCapture log;
    Console::resetOnce();
    for (int i = 0; i < 3; ++i) pending("SpawnManager::Refill");
    Console::resetOnce();
    pending("SpawnManager::Refill");
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
}
