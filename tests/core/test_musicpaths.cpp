/*
 * Checks MusicPaths on folder and name joining, on whether a music file is present and opens, on
 * mapping names into the 8-bit code page, and on display names. The tests of presence create real
 * files and folders in a TempFolder, so they run against the disk.
 */
#include "core/musicpaths.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(MusicPaths, FolderAndFileJoinWithThePlatformSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/music/folk", "/music/folk/a.mp3"},
        {"/music/folk/", "/music/folk/a.mp3"},
        // A folder written with the other system's separator at its end joins the same way, so
        // that the player and the editor name the same file.
        {"/music/folk\\", "/music/folk/a.mp3"},
        {"/", "/a.mp3"},
        {"", "a.mp3"},
    };
    for (const auto& [folder, path] : cases)
        EXPECT_EQ(MusicPaths::join(QString::fromUtf8(folder), QStringLiteral("a.mp3")),
                  QString::fromUtf8(path))
            << folder;
    // A folder written by another system names no folder here; its files are missing.
    EXPECT_FALSE(MusicPaths::FileIsThere(
        MusicPaths::join(QStringLiteral("C:\\Music\\Dances\\"), QStringLiteral("a.mp3"))));
}

TEST(MusicPaths, NamesOutsideTheCodePageCountAsMissing) {
    TempFolder dir;
    for (const QString& name : {QStringLiteral("Čoček.mp3"), QStringLiteral("Zoë.mp3")}) {
        QFile f(dir.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Č lies outside the 8-bit code page, so this file counts as missing and unopenable although
    // it was just created, while ë lies inside, so Zoë is found.
    EXPECT_FALSE(MusicPaths::FileIsThere(dir.file(QStringLiteral("Čoček.mp3"))));
    EXPECT_FALSE(MusicPaths::FileOpens(dir.file(QStringLiteral("Čoček.mp3"))));
    EXPECT_TRUE(MusicPaths::FileIsThere(dir.file(QStringLiteral("Zoë.mp3"))));
    // The question mark is taken literally, not as a wildcard that would match Zoë.
    EXPECT_FALSE(MusicPaths::FileIsThere(dir.file(QStringLiteral("Zo?.mp3"))));
    // Each character the code page lacks becomes one question mark, so Č and č give ?o?ek.
    EXPECT_EQ(MusicPaths::eightBitVersion(QStringLiteral("Čoček")), QStringLiteral("?o?ek"));
}

TEST(MusicPaths, AFolderNamedLikeAMusicFileIsNoFile) {
    TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Hora.mp3")));
    // Only regular files count: a folder with a music name is absent, and so is the empty path.
    EXPECT_FALSE(MusicPaths::FileIsThere(dir.file(QStringLiteral("Hora.mp3"))));
    EXPECT_FALSE(MusicPaths::FileIsThere(QString()));
}

TEST(MusicPaths, DisplayNamesComeFromFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Waltz.mp3", "Waltz"}, {"Dance.aiff", "Dance."}, {"Tune.flac", "Tune"},
        {"Song.au", "Song"},    {"Hora.OGG", "Hora"},     {"Kolo.opus", "Kolo"},
    };
    for (const auto& [file, name] : cases)
        EXPECT_EQ(MusicPaths::displayNameFromFileName(QString::fromUtf8(file)),
                  QString::fromUtf8(name))
            << file;
    // Extensions are compared without regard to case, as Hora.OGG above shows too.
    EXPECT_TRUE(MusicPaths::isMusicFileName(u"a.FLAC"));
    EXPECT_FALSE(MusicPaths::isMusicFileName(u"notes.txt"));
}

} // namespace
