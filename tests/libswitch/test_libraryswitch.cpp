// Switching the audio modules between the two generations: check first, then copy in order,
// with every message, and a failed copy leaving whole files behind.
#include "audio/audiolibrarycheck.h"
#include "audio/audiomodules.h"
#include "libswitch/libraryswitch.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Readable failures: which box said what.
void PrintTo(const SwitchMessage& m, std::ostream* os) {
    *os << (m.kind == SwitchMessage::Kind::Error ? "error" : "info") << " [" << qPrintable(m.title)
        << "] " << qPrintable(m.text);
}

namespace {

using Generation = LibrarySet::Generation;
using Kind = SwitchMessage::Kind;

// The older set has four tagged sources in the same order as liveModules, so index i pairs a
// source with its live file; it has no fifth entry for the tempo module.
const QStringList modules23 = {"dunmoaudio23-so", "dunmoaudio_aac23-so", "dunmoaudio_cd23-so",
                               "dunmoaudio_wma23-so"};
// The newer set has five sources paired index by index with liveModules, so dunmoaudio_fx24-so
// becomes dunmoaudio_fx.so.
const QStringList modules24 = {"dunmoaudio24-so", "dunmoaudio_aac24-so", "dunmoaudio_cd24-so",
                               "dunmoaudio_wma24-so", "dunmoaudio_fx24-so"};
// These are the names the switch writes to; the tests compare liveModules[i] with the source of
// the same index.
const QStringList liveModules = {"dunmoaudio.so", "dunmoaudio_aac.so", "dunmoaudio_cd.so",
                                 "dunmoaudio_wma.so", "dunmoaudio_fx.so"};

// A success box is of Information kind with an empty title, which is why the window test prints
// "-" as its title.
SwitchMessage info(const QString& text) {
    return {Kind::Information, QString(), text};
}
// The text comes from copyErrorMessage itself, so a test pins only the file number and the Error
// title.
SwitchMessage copyError(int number) {
    return {Kind::Error, QStringLiteral("Error"), LibrarySwitch::copyErrorMessage(number)};
}

// Each test gets its own temporary folder, and every helper works on it.
class LibrarySwitchTest : public ::testing::Test {
protected:
    // Every source holds its own name, every live file "old", so a test sees what was copied.
    void writeSources(const QStringList& names) {
        // Writing each name as its own content means that reading a live file afterwards tells
        // which source was copied into it.
        for (const QString& name : names)
            folder.write(name, name.toUtf8());
    }
    // "old" marks a live file that no copy has touched.
    void writeLiveFiles() {
        for (const QString& name : liveModules)
            folder.write(name, "old");
    }
    // A fresh LibrarySwitch is built for each call, so a second choose in the same test sees the
    // folder as the first one left it.
    SwitchOutcome choose(Generation generation) {
        return LibrarySwitch(folder.path()).choose(generation);
    }
    // Hidden files are included so that a leftover temporary file would show, and the list is
    // sorted by name so two snapshots compare equal.
    QStringList entries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    TempFolder folder;
};

// With all five newer sources present, the switch gives one information box and ends the program,
// and every live module holds its paired source.
TEST_F(LibrarySwitchTest, NewerSetReplacesEveryModuleAndEnds) {
    writeSources(modules24);
    writeLiveFiles();
    const SwitchOutcome outcome = choose(Generation::V24);
    EXPECT_EQ(outcome.messages,
              QList<SwitchMessage>{info("All good!  Ready to run newer versions of DunmoPlayer")});
    EXPECT_TRUE(outcome.endProgram);
    // For example, at i = 4 dunmoaudio_fx.so must read "dunmoaudio_fx24-so".
    for (int i = 0; i < liveModules.size(); ++i)
        EXPECT_EQ(folder.read(liveModules[i]), modules24[i].toUtf8()) << qPrintable(liveModules[i]);
}

// The newer check fails on one missing source and refuses the whole set before any copy. The older
// set, which needs no tempo module, still succeeds in the same folder.
TEST_F(LibrarySwitchTest, MissingTempoModuleStopsOnlyTheNewerSet) {
    writeSources(modules23);
    // mid(0, 4) keeps the first four newer sources, so only dunmoaudio_fx24-so is missing.
    writeSources(modules24.mid(0, 4));
    writeLiveFiles();

    const SwitchOutcome newer = choose(Generation::V24);
    ASSERT_EQ(newer.messages.size(), 1);
    EXPECT_EQ(newer.messages[0].kind, Kind::Error);
    // The list names only the one absent source, between the header line and the advice line.
    EXPECT_EQ(newer.messages[0].text,
              "   Files not found:\nBASS_FX24-DLL not found\n\nCopy bass* files from original "
              "distribution into Player's main directory, then restart");
    // A failed check still ends the program, unlike a failed copy in the read-only test below.
    EXPECT_TRUE(newer.endProgram);
    for (const QString& name : liveModules)
        EXPECT_EQ(folder.read(name), "old") << qPrintable(name);

    const SwitchOutcome older = choose(Generation::V23);
    EXPECT_EQ(older.messages,
              QList<SwitchMessage>{info("All good!  Ready to run older versions of DunmoPlayer")});
    // The older CD source has replaced the live CD module.
    EXPECT_EQ(folder.read("dunmoaudio_cd.so"), "dunmoaudio_cd23-so");
    // The older generation has no tempo module of its own; the one in place stays.
    EXPECT_EQ(folder.read("dunmoaudio_fx.so"), "old");
}

// Each case uses its own folder. The expected text is the empty-list message with the case's list
// spliced in after the header, so the test pins the order and form of the list lines.
TEST_F(LibrarySwitchTest, MissingSourcesAreListedInTableOrder) {
    struct Case {
        Generation generation;
        QStringList present;
        QString list;
    };
    // There are three cases. V23 with nothing present lists all four sources. V24 with two of five
    // present lists the other three in table order. V24 with only older files present lists all
    // five.
    const Case cases[] = {
        {Generation::V23,
         {},
         "BASS23-DLL not found\nBASS_AAC23-DLL not found\n"
         "BASSCD23-DLL not found\nBASSWMA23-DLL not found\n"},
        {Generation::V24,
         {"dunmoaudio_aac24-so", "dunmoaudio_wma24-so"},
         "BASS24-DLL not found\nBASSCD24-DLL not found\nBASS_FX24-DLL not found\n"},
        // The other generation's files do not stand in.
        {Generation::V24, modules23,
         "BASS24-DLL not found\nBASS_AAC24-DLL not found\n"
         "BASSCD24-DLL not found\nBASSWMA24-DLL not found\n"
         "BASS_FX24-DLL not found\n"},
    };
    for (const Case& c : cases) {
        TempFolder own;
        for (const QString& name : c.present)
            own.write(name, "x");
        const SwitchOutcome outcome = LibrarySwitch(own.path()).choose(c.generation);
        ASSERT_EQ(outcome.messages.size(), 1);
        // missingMessage({}) gives the message with no entries, and replace inserts c.list right
        // after "not found:\n".
        EXPECT_EQ(outcome.messages[0].text, LibrarySwitch::missingMessage({}).replace(
                                                "not found:\n", "not found:\n" + c.list));
        // The file count is unchanged, so a refused check writes no live file.
        EXPECT_EQ(QDir(own.path()).entryList(QDir::Files).size(), c.present.size());
    }
}

// A directory carrying the source's name is reported like an absent file.
TEST_F(LibrarySwitchTest, SourceThatIsNoFileCountsAsMissing) {
    writeSources(modules24);
    QFile::remove(folder.file("dunmoaudio_cd24-so"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("dunmoaudio_cd24-so"));
    const SwitchOutcome outcome = choose(Generation::V24);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_TRUE(outcome.messages[0].text.contains("\nBASSCD24-DLL not found\n"));
}

// The folder exists and holds all five newer sources, yet a path containing '?' is expected to
// report even the first source as missing.
TEST_F(LibrarySwitchTest, FolderWithQuestionMarkHoldsNothing) {
    const QString odd = folder.file("what?");
    ASSERT_TRUE(QDir().mkpath(odd));
    for (const QString& name : modules24)
        QFile(QDir(odd).filePath(name)).open(QIODevice::WriteOnly);
    const SwitchOutcome outcome = LibrarySwitch(odd).choose(Generation::V24);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_TRUE(outcome.messages[0].text.contains("BASS24-DLL not found"));
}

// The first live module cannot be written, so the first copy fails with number 1. endProgram stays
// false, so the window stays open, and every live file keeps "old".
TEST_F(LibrarySwitchTest, ReadOnlyFirstModuleFailsWithNumberOneAndKeepsTheWindow) {
    writeSources(modules24);
    writeLiveFiles();
    // Only owner and group read permission remain, so the live file cannot be written.
    ASSERT_TRUE(QFile::setPermissions(folder.file("dunmoaudio.so"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // The snapshot is taken after setup, so the later comparison catches any file the failed copy
    // created.
    const QStringList before = entries();

    const SwitchOutcome outcome = choose(Generation::V24);
    EXPECT_EQ(outcome.messages, QList<SwitchMessage>{copyError(1)});
    EXPECT_EQ(outcome.messages[0].text,
              "Couldn't copy files.  File permission problem?  File number: 1");
    EXPECT_FALSE(outcome.endProgram);
    for (const QString& name : liveModules)
        EXPECT_EQ(folder.read(name), "old") << qPrintable(name);
    // No temporary file is left behind.
    EXPECT_EQ(entries(), before);
}

// A directory in place of the third live file stops the copies there. The first two are already
// replaced, and the fourth and fifth are never tried, so copies run in table order and stop at the
// first failure.
TEST_F(LibrarySwitchTest, FailureMidwayKeepsEarlierCopiesAndSkipsTheRest) {
    writeSources(modules24);
    writeLiveFiles();
    // A folder where the CD module belongs cannot be replaced by a file.
    QFile::remove(folder.file("dunmoaudio_cd.so"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("dunmoaudio_cd.so"));

    const SwitchOutcome outcome = choose(Generation::V24);
    // File numbers count from 1 in liveModules order, and dunmoaudio_cd.so is at index 2, so its
    // number is 3.
    EXPECT_EQ(outcome.messages, QList<SwitchMessage>{copyError(3)});
    EXPECT_EQ(folder.read("dunmoaudio.so"), "dunmoaudio24-so");
    EXPECT_EQ(folder.read("dunmoaudio_aac.so"), "dunmoaudio_aac24-so");
    EXPECT_EQ(folder.read("dunmoaudio_wma.so"), "old");
    EXPECT_EQ(folder.read("dunmoaudio_fx.so"), "old");
}

// Declaration files are tried only after the modules are copied, and only if the generation's
// first declaration file exists. A missing second one fails with a number that continues past the
// modules: 4 + 2 = 6 for V23 and 5 + 2 = 7 for V24. The first one has been copied by then.
TEST_F(LibrarySwitchTest, DeclarationFilesFollowWhenTheFirstIsThere) {
    struct Case {
        Generation generation;
        QStringList declarations;
        QList<SwitchMessage> messages;
        bool ends;
        QStringList copied; // live declaration files afterwards
    };
    const Case cases[] = {
        {Generation::V23,
         {"dunmoaudio23.h"},
         {info("All good!  Ready to run older versions of DunmoPlayer"), copyError(6)},
         false,
         {"dunmoaudio.h"}},
        {Generation::V24,
         {"dunmoaudio24.h"},
         {info("All good!  Ready to run newer versions of DunmoPlayer"), copyError(7)},
         false,
         {"dunmoaudio.h"}},
        {Generation::V24,
         {"dunmoaudio24.h", "dunmoaudio_cd24.h"},
         {info("All good!  Ready to run newer versions of DunmoPlayer"),
          info("Copied v2.4 of BASS source .bas files")},
         true,
         {"dunmoaudio.h", "dunmoaudio_cd.h"}},
        // Only the first declaration file decides whether any is copied.
        {Generation::V23,
         {"dunmoaudio_cd23.h"},
         {info("All good!  Ready to run older versions of DunmoPlayer")},
         true,
         {}},
    };
    // Every case holds both full module sets, so the module copies succeed and only the
    // declaration files vary.
    for (const Case& c : cases) {
        TempFolder own;
        for (const QString& name : modules23 + modules24 + c.declarations)
            own.write(name, name.toUtf8());
        const SwitchOutcome outcome = LibrarySwitch(own.path()).choose(c.generation);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.endProgram, c.ends);
        // Only the two live declaration names are listed, so the check shows exactly which of them
        // the switch produced.
        EXPECT_EQ(QDir(own.path()).entryList({"dunmoaudio.h", "dunmoaudio_cd.h"}, QDir::Files),
                  c.copied);
        // The modules were replaced before the declaration files were tried.
        EXPECT_EQ(own.read("dunmoaudio_wma.so"),
                  c.generation == Generation::V23 ? "dunmoaudio_wma23-so" : "dunmoaudio_wma24-so");
    }
}

// The real modules of this build as the newer set: after the switch, the player's start-up
// check finds nothing to complain about and every live module loads, the tagged copies not.
TEST(LibrarySwitchModules, NewerSetLetsThePlayerStart) {
    // The modules built with the program are copied in under the newer tagged names.
    TempFolder folder;
    // The source directory comes from the build macro DUNMO_AUDIO_MODULE_DIR.
    const QDir built(QStringLiteral(DUNMO_AUDIO_MODULE_DIR));
    for (int i = 0; i < liveModules.size(); ++i)
        ASSERT_TRUE(QFile::copy(built.filePath(liveModules[i]), folder.file(modules24[i])));
    // Before the switch no live module exists, so the start-up check has something to report.
    EXPECT_FALSE(AudioLibraryCheck::startupMessage(folder.path()).isEmpty());

    const SwitchOutcome outcome = LibrarySwitch(folder.path()).choose(Generation::V24);
    EXPECT_TRUE(outcome.endProgram);
    EXPECT_EQ(AudioLibraryCheck::startupMessage(folder.path()), QString());
    EXPECT_EQ(AudioLibraryCheck::creationMessage(folder.path()), QString());

    // Loading from the switched folder must find exactly the live names and none of the tagged
    // copies.
    AudioModules modules(folder.path());
    ASSERT_TRUE(modules.loadCore());
    modules.loadPlugins();
    QStringList loaded = modules.loaded();
    QStringList expected = liveModules;
    // Both lists are sorted because the test does not pin the load order.
    loaded.sort();
    expected.sort();
    EXPECT_EQ(loaded, expected);
    // The tempo module grants tempo, and the CD module supplies a CD reader.
    EXPECT_TRUE(modules.permissions().tempo);
    EXPECT_NE(modules.permissions().cdReader, nullptr);
}

// An older CD module lacks the version text: after "v 2.3" the player's start-up says so.
TEST(LibrarySwitchModules, OlderSetIsRefusedByThePlayer) {
    // Every older source holds the same placeholder text, and it ends up as the live CD module.
    TempFolder folder;
    for (const QString& name : modules23)
        folder.write(name, "an older module");
    // The outcome is not checked here, only what the start-up check says about the copied files.
    LibrarySwitch(folder.path()).choose(Generation::V23);
    EXPECT_TRUE(AudioLibraryCheck::startupMessage(folder.path())
                    .startsWith("Wrong version of BASSCD.DLL\n"));
}

} // namespace
