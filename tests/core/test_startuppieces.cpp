/*
 * Checks small start-up pieces one at a time: how chooser buttons are captioned and which of them
 * each preparation shows, how the window caption is laid out, where the program folder is taken
 * from, and the folder lock that keeps a second copy out. Each test builds its own objects, in
 * fresh TempFolder folders where it needs any. The lock tests depend on call order: a folder's
 * lock refuses a later acquire until its holder calls release.
 */
#include "core/choosermodel.h"
#include "core/programfolder.h"
#include "core/singleinstance.h"
#include "core/windowcaption.h"
#include "tempfolder.h"

#include <QSysInfo>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ChooserModel, ButtonCaptionsShowAmpersandsPlainlyAndGuestForAnEmptyFirstSlot) {
    struct Case {
        const char* name;
        int index;
        const char* caption;
    } cases[] = {
        {"Rock & Roll", 0, "Rock && Roll"},
        {"A&&B & C", 3, "A&&B && C"},
        {"", 0, "Guest"},
        {"", 5, ""},
        {"Mia", 1, "Mia"},
    };
    // A lone ampersand is doubled while an existing double pair stays as it stands, so "A&&B & C"
    // gains only one; an empty name reads Guest only in slot 0 and stays empty in slot 5.
    for (const auto& c : cases)
        EXPECT_EQ(ChooserModel::buttonCaption(QString::fromUtf8(c.name), c.index),
                  QString::fromUtf8(c.caption))
            << c.name;
    // nameFromCaption undoes the doubling and gives back the name that went in.
    EXPECT_EQ(ChooserModel::nameFromCaption(QStringLiteral("Rock && Roll")),
              QStringLiteral("Rock & Roll"));
}

TEST(ChooserModel, PreparationsShowTheRightButtons) {
    ChooserModel m;
    std::array<QString, 16> names;
    names[1] = QStringLiteral("Mia");
    // Only slot 1 has a name, yet slot 0 is shown as Guest; the database buttons stay hidden until
    // programmerChosen is called.
    m.prepareForProgrammer(names, QStringLiteral("Intl"), QStringLiteral("Isr"));
    EXPECT_EQ(m.heading, QStringLiteral("Please select today's programmer"));
    EXPECT_TRUE(m.programmers[0].visible); // Guest
    EXPECT_TRUE(m.programmers[1].visible);
    EXPECT_FALSE(m.programmers[2].visible);
    EXPECT_FALSE(m.databases[0].visible);
    m.programmerChosen();
    EXPECT_TRUE(m.databases[0].visible);
    EXPECT_FALSE(m.programmerLineVisible);

    m.prepareForChangeOfDatabase(QStringLiteral("Intl"), QStringLiteral("Isr"));
    EXPECT_EQ(m.heading, QStringLiteral("Please choose a database to open:"));
    EXPECT_FALSE(m.programmers[1].visible);
    EXPECT_TRUE(m.databases[1].visible);
}

TEST(WindowCaption, NamesProgrammerAndDatabase) {
    const QString c =
        WindowCaption::forProgrammer(QStringLiteral("Mia"), QStringLiteral("Intl"), true);
    // The caption pads with 50 spaces before the programmer part and 31 before the database part;
    // without a database argument no database text appears.
    EXPECT_TRUE(
        c.startsWith(QStringLiteral("Dunmo Player version: 5.0 (78) Written by Jorin Vask")));
    EXPECT_TRUE(
        c.contains(QString(50, QLatin1Char(' ')) + QStringLiteral(" The programmer is: Mia")));
    EXPECT_TRUE(c.endsWith(QString(31, QLatin1Char(' ')) + QStringLiteral("Database is: Intl")));
    EXPECT_FALSE(
        WindowCaption::forProgrammer(QStringLiteral("Mia")).contains(QStringLiteral("Database")));
}

TEST(ProgramFolder, CommandLineThenPortableThenUserData) {
    TempFolder exe;
    auto r =
        ProgramFolder::resolve(QStringLiteral("/tmp/x"), exe.path(), QStringLiteral("/home/u/d"));
    EXPECT_EQ(r.source, ProgramFolder::Source::CommandLine);
    // With an empty command-line path and no dunmo_player.ini beside the executable, the user data
    // folder is used; once that file exists, the executable's folder wins as Portable.
    r = ProgramFolder::resolve({}, exe.path(), QStringLiteral("/home/u/d"));
    EXPECT_EQ(r.source, ProgramFolder::Source::UserData);
    exe.write("dunmo_player.ini", "x");
    r = ProgramFolder::resolve({}, exe.path(), QStringLiteral("/home/u/d"));
    EXPECT_EQ(r.source, ProgramFolder::Source::Portable);
    EXPECT_EQ(r.path, exe.path());
}

TEST(SingleInstance, SecondCopyOnTheSameFolderIsRefusedOtherFoldersAreNot) {
    TempFolder a, b;
    SingleInstance first(a.path());
    ASSERT_TRUE(first.acquire());
    SingleInstance second(a.path());
    EXPECT_FALSE(second.acquire());
    SingleInstance elsewhere(b.path());
    EXPECT_TRUE(elsewhere.acquire());
    // Release frees the lock, so the instance refused a moment ago now gets it.
    first.release();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, AFolderWithoutRoomForALockIsNotTakenForASecondCopy) {
    TempFolder dir;
    SingleInstance missing(dir.file("not-there"));
    EXPECT_TRUE(missing.acquire());
}

TEST(SingleInstance, LockOfACrashedCopyDoesNotBlock) {
    TempFolder dir;
    // A lock file naming a process that has ended, as a killed copy leaves it.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Waiting for the child means its pid belongs to a process that has already ended before the
    // lock file names it.
    waitpid(child, nullptr, 0);
    dir.write(".dunmoplayer.lock", QByteArray::number(child) + "\ndunmoplayer\n" +
                                       QSysInfo::machineHostName().toUtf8() + "\n");
    SingleInstance next(dir.path());
    EXPECT_TRUE(next.acquire());
}
