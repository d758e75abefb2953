// SPDX-License-Identifier: GPL-3.0-or-later
#include "HermeticEnvironment.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

// QTemporaryDir replaces the XXXXXX with unique characters, so each test process gets a folder of
// its own.
HermeticEnvironment::HermeticEnvironment() : m_dir(QDir::tempPath() + "/qx7-test-XXXXXX") {
    if (!m_dir.isValid()) {
        std::fprintf(stderr, "cannot make the test's temporary folder: %s\n",
                     qPrintable(m_dir.errorString()));
        // The process exits with status 2 before any test runs, because the tests would otherwise
        // touch the real home and system.
        std::exit(2);
    }
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {
        {"HOME", "home"},           {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
        {"XDG_STATE_HOME", "state"}, {"XDG_CACHE_HOME", "cache"},  {"XDG_RUNTIME_DIR", "runtime"},
        {"QX7_HOME", "app"},        {"QX7_SYSTEM_ROOT", "system"},
    };
    for (const auto& f : folders) {
        QDir().mkpath(Folder(f.folder));
        // The variables are set in this process's environment, so programs started afterwards
        // inherit the same folders.
        qputenv(f.variable, QFile::encodeName(Folder(f.folder)));
    }
    // As a login's runtime folder is: its owner's alone.
    QFile::setPermissions(Folder("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
