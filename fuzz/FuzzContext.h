// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/AppContext.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

/** The started application the fuzz targets decode against, made once per process. */
inline AppContext& FuzzContext() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static AppContext ctx(dir.path());
    return ctx;
}

/** Stops the run with a message when a property of the code does not hold. */
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
