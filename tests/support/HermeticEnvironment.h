// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

/**
 * What a test process runs in, set up before anything else: a home, the XDG
 * folders, an application folder (QX7_HOME) and a system with no serial port
 * (QX7_SYSTEM_ROOT), all in one temporary folder of its own that goes at the
 * end. So no test reads what another wrote, none touches the user's files or
 * the machine's ports, and the programs a test starts inherit the same. A
 * test that needs a port lays out a system of its own (FakeSystem).
 */
class HermeticEnvironment {
  public:
    HermeticEnvironment();

    /** A folder of it: "home", "config", "data", "state", "cache", "runtime", "app", "system". */
    QString Folder(const QString& name) const { return m_dir.filePath(name); }

  private:
    QTemporaryDir m_dir;
};
