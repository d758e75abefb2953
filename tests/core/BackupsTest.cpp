// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Backups.h"
#include "CodeplugBuilder.h"
#include "TestUtil.h"
#include "app/AppContext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected name joins the model code, the band text with its spaces removed and the time as
// yyyy-MM-dd_hhmmss, so 14:07:09 on 2024-06-05 gives "_2024-06-05_140709". Once that file exists,
// the same inputs give a "_2" suffix rather than the taken name.
TEST(Backups, NamedByModelBandAndTimeAndNeverOverwritten) {
    QTemporaryDir dir;
    const AppContext ctx(dir.path());
    const Codeplug cp = CodeplugBuilder(ctx, "8524").Band("450 - 470MHz").Build();
    const QDateTime when(QDate(2024, 6, 5), QTime(14, 7, 9));
    const QString first = Backups::NewPath(dir.path(), cp, when);
    EXPECT_EQ(first, dir.filePath("8524_450-470MHz_2024-06-05_140709.dat"));
    WriteFileBytes(first, "taken");
    const QString second = Backups::NewPath(dir.path(), cp, when);
    EXPECT_EQ(second, dir.filePath("8524_450-470MHz_2024-06-05_140709_2.dat"));
    // Whatever a radio reports never leaves the folder.
    Codeplug odd = cp;
    // Slashes, dots before a separator and spaces are dropped from both parts, so "../x" becomes
    // "x" and "/etc/ 27 -  72MHz" becomes "etc27-72MHz".
    odd.modelCode = "../x";
    odd.bandText = "/etc/ 27 -  72MHz";
    EXPECT_EQ(Backups::NewPath(dir.path(), odd, when),
              dir.filePath("x_etc27-72MHz_2024-06-05_140709.dat"));
}

TEST(Backups, LiveInTheUsersDataFolder) {
    const QTemporaryDir data;
    // The caller's XDG_DATA_HOME is saved so the folder can be checked under a temporary one and
    // the variable put back afterwards.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    EXPECT_EQ(Backups::Folder(), data.filePath("qx7/backups"));
    qputenv("XDG_DATA_HOME", before);
}

} // namespace
