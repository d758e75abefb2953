// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HermeticEnvironment.h"

#include <QTest>

/** QTEST_MAIN, with the test process in an environment of its own (HermeticEnvironment). */
#define QX7_TEST_MAIN(TestObject)                                                                  \
    QTEST_MAIN_WRAPPER(TestObject, const HermeticEnvironment hermetic; QTEST_MAIN_SETUP())
