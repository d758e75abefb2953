// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FileClash.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// One file, however it is reached, is one file; two files are two.
TEST(FileClashTest, OneFileHoweverItIsReached) {
    // The cases cover a symbolic link, a hard link, a path spelled through "..", and names that do
    // not exist yet.
    QTemporaryDir dir;
    const QString file = dir.filePath("mine.dat");
    WriteFileBytes(file, "codeplug");
    ASSERT_TRUE(QFile::link(file, dir.filePath("link.dat")));
    // Qt only makes symbolic links, so the POSIX link call is used here to make a hard link.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                     QFile::encodeName(dir.filePath("hard.dat")).constData()),
              0);
    WriteFileBytes(dir.filePath("other.dat"), "codeplug");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const struct {
        const char* what;
        QString a;
        QString b;
        bool same;
    } cases[] = {
        {"the same path", file, file, true},
        {"another spelling", file, dir.path() + "/sub/../mine.dat", true},
        {"a symbolic link", dir.filePath("link.dat"), file, true},
        {"a hard link", dir.filePath("hard.dat"), file, true},
        {"another file with the same bytes", dir.filePath("other.dat"), file, false},
        {"two new names alike", dir.filePath("new.dat"), dir.path() + "/sub/../new.dat", true},
        {"a new name and a file", dir.filePath("new.dat"), file, false},
    };
    // Each case is checked in the order given to Same, and a failing case is reported by its
    // description.
    for (const auto& c : cases)
        EXPECT_EQ(FileClash::Same(c.a, c.b), c.same) << c.what;

    // Relative to the working folder too.
    const QString before = QDir::currentPath();
    // Relative paths are resolved against the current folder. It is set back afterwards so that
    // later tests are not affected.
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(FileClash::Same("./mine.dat", file));
    EXPECT_TRUE(FileClash::Same("mine.dat", "link.dat"));
    QDir::setCurrent(before);
}

TEST(FileClashTest, TheFirstOutputThatIsAnInputOrAnotherOutputIsNamed) {
    QTemporaryDir dir;
    const QString data = dir.filePath("mine.dat");
    WriteFileBytes(data, "codeplug");
    // An empty output path is skipped, and no clash gives an empty text.
    EXPECT_EQ(FileClash::Check({{"the data file", data}},
                               {{"the backup", dir.filePath("b.dat")}, {"the trace", ""}}),
              "");
    // The message starts with the output's label, its first letter made upper case, then names the
    // file it clashes with.
    EXPECT_EQ(FileClash::Check({{"the data file", data}}, {{"the backup", data}}),
              "The backup " + data + " is the data file " + data + ": give another file.");
    // Outputs are also checked against earlier outputs: the trace clashes with the backup listed
    // before it.
    EXPECT_EQ(FileClash::Check({{"the data file", data}}, {{"the backup", dir.filePath("b.dat")},
                                                           {"the trace", dir.filePath("b.dat")}}),
              "The trace " + dir.filePath("b.dat") + " is the backup " + dir.filePath("b.dat") +
                  ": give another file.");
}

} // namespace
