// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every GoogleTest suite: each test process in an environment of its own.
#include "HermeticEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const HermeticEnvironment hermetic;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
