/*
 * Tests how the startup check, the module loader and player creation behave when a program folder
 * holds, lacks or mislabels audio modules. SetUp fills a fresh temporary folder with copies of the
 * built modules, and each test then removes or swaps files and checks the messages, the creation
 * outcome, which plugins load and what opens. The startup check gives one line per missing module,
 * and startupMessage joins those lines to advice. Creation refuses a folder with a missing module
 * or a core without a version, and the plugin loader passes over versioned copies.
 */
#include "audiofixtures.h"

#include "audio/audiolibrarycheck.h"
#include "audio/audiomodulenames.h"
#include "audio/audiomodules.h"
#include "audio/engineplayer.h"
#include "audio/ffmpegsource.h"
#include "audio/playercreation.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Compile-time folder of the modules as built; tests copy from here so that deleting or
// overwriting in the temporary folder leaves the build output alone.
const QString built = QStringLiteral(DUNMO_AUDIO_MODULE_DIR);

// A program folder holding copies of the modules as built.
class ModuleFolder : public ::testing::Test {
protected:
    // A failed copy is fatal inside SetUp, so the test body is skipped rather than run on a
    // half-filled folder.
    void SetUp() override {
        for (const QString& name :
             {AudioModuleNames::core(), AudioModuleNames::aac(), AudioModuleNames::cd(),
              AudioModuleNames::wma(), AudioModuleNames::fx()})
            ASSERT_TRUE(QFile::copy(QDir(built).filePath(name), folder.file(name)))
                << name.toStdString();
    }
    // Asserting on the removal fails the test if the file was not there, so a wrong name cannot
    // pass for a removed module.
    void remove(const QString& name) { ASSERT_TRUE(QFile::remove(folder.file(name))); }
    // Puts another module's file in place of one, as a wrong version would be.
    void replace(const QString& name, const QString& with) {
        // The name stays, so the check finds a file under it but with another module's contents.
        remove(name);
        ASSERT_TRUE(QFile::copy(QDir(built).filePath(with), folder.file(name)));
    }
    static PlayerCreationOptions silentOptions() {
        // The null output lets a player be created without any sound device.
        PlayerCreationOptions options;
        options.engine.output = AudioEngine::OutputMode::Null;
        return options;
    }

    TempFolder folder;
};

} // namespace

TEST_F(ModuleFolder, StartupCheckNamesEachMissingModule) {
    EXPECT_EQ(AudioLibraryCheck::startupMessage(folder.path()), QString());

    struct Case {
        QString removed;
        QString line;
    };
    const Case cases[] = {
        {AudioModuleNames::core(), QStringLiteral("BASS.DLL not found\n")},
        {AudioModuleNames::aac(), QStringLiteral("BASS_AAC.DLL not found\n")},
        {AudioModuleNames::wma(), QStringLiteral("BASSWMA.DLL not found\n")},
        {AudioModuleNames::cd(), QStringLiteral("BASSCD.DLL not found\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed.toStdString());
        // Each case copies only three of the four checked modules and no effects module, yet
        // exactly one line comes back, so the startup check does not look for the effects module.
        TempFolder other;
        for (const Case& keep : cases) {
            if (keep.removed != c.removed)
                QFile::copy(folder.file(keep.removed), other.file(keep.removed));
        }
        EXPECT_EQ(AudioLibraryCheck::startupProblems(other.path()), QStringList{c.line});
    }

    // With two modules gone the lines follow the order of the cases above, core before the wma
    // module, and the advice comes after them.
    remove(AudioModuleNames::core());
    remove(AudioModuleNames::wma());
    EXPECT_EQ(
        AudioLibraryCheck::startupMessage(folder.path()),
        QStringLiteral("BASS.DLL not found\nBASSWMA.DLL not found\nMake sure you have bass* files "
                       "from original distribution in Player's main directory.\n\nTHEN run "
                       "LibSwitch (v2.4 option) and restart"));
}

TEST_F(ModuleFolder, StartupCheckWantsTheVersionTextInTheCdModule) {
    // The cd module is present by name but lacks the version text.
    replace(AudioModuleNames::cd(), AudioModuleNames::aac());
    EXPECT_EQ(AudioLibraryCheck::startupProblems(folder.path()),
              QStringList{QStringLiteral("Wrong version of BASSCD.DLL\n")});
    // The eight bytes spell "x2.4" with a zero after each character, as 16-bit little-endian text;
    // the same digits as narrow text are not accepted.
    EXPECT_TRUE(AudioLibraryCheck::holdsVersionText(QByteArray("x\0"
                                                               "2\0.\0"
                                                               "4\0",
                                                               8)));
    EXPECT_FALSE(AudioLibraryCheck::holdsVersionText(QByteArray("2.4")));
}

TEST_F(ModuleFolder, CreationRefusesMissingModulesAndAWrongCore) {
    remove(AudioModuleNames::cd());
    PlayerCreation missing = createBassPlayer(folder.path(), silentOptions());
    EXPECT_EQ(missing.outcome, PlayerCreation::Outcome::ModulesMissing);
    EXPECT_EQ(missing.message,
              QStringLiteral("BASSCD.DLL not found\nMake sure you have bass* files from original "
                             "distribution in Player's main directory.  THEN run LibSwitch "
                             "LibSwitch (v2.3 option) and restart"));
    EXPECT_FALSE(missing.player);

    // Restoring the cd module first leaves the wrong core as the only problem.
    ASSERT_TRUE(QFile::copy(QDir(built).filePath(AudioModuleNames::cd()),
                            folder.file(AudioModuleNames::cd())));
    replace(AudioModuleNames::core(), AudioModuleNames::fx()); // no version to give
    PlayerCreation rejected = createBassPlayer(folder.path(), silentOptions());
    EXPECT_TRUE(rejected.LibraryVersionRejected());
    EXPECT_EQ(rejected.title, QStringLiteral("Error"));
    EXPECT_EQ(rejected.message,
              QStringLiteral("BASS 2.4 was not found.\n\nMust get newer BASS libaries "
                             "from recent distribution of the Dunmo Player"));
    EXPECT_FALSE(rejected.player);
}

TEST_F(ModuleFolder, PluginsSkipVersionedCopiesAndDecideWhatOpens) {
    const QString m4a = folder.file(QStringLiteral("tone.m4a"));
    ASSERT_TRUE(AudioFixtures::encode(m4a, "ipod", "aac", AudioFixtures::sine(440.0, 0.3, 0.5f)));
    // A versioned copy (kept for the library chooser), a folder and a stray file match too.
    ASSERT_TRUE(QFile::rename(folder.file(AudioModuleNames::aac()),
                              folder.file(QStringLiteral("dunmoaudio_aac24.so"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dunmoaudio_old.so")));
    folder.write(QStringLiteral("dunmoaudio_junk.so"), QByteArray("not a module"));

    {
        // The loader is destroyed at the end of this block, before the aac module is copied back
        // and creation loads the folder anew.
        AudioModules modules(folder.path());
        ASSERT_TRUE(modules.loadCore());
        int tried = 0;
        modules.loadPlugins([&tried] { ++tried; });
        // The callback runs once for each file the loader tries.
        EXPECT_EQ(tried, 6); // every matching file, the folder excluded
        EXPECT_FALSE(modules.loaded().contains(QStringLiteral("dunmoaudio_aac24.so")));
        // The aac module exists only under its versioned name, so it is not loaded and the m4a
        // file does not open, while the tempo and cd reader permissions are still granted.
        EXPECT_FALSE(FfmpegSource::open(m4a, modules.permissions()));
        EXPECT_TRUE(modules.permissions().tempo);
        EXPECT_NE(modules.permissions().cdReader, nullptr);
    }

    ASSERT_TRUE(QFile::copy(QDir(built).filePath(AudioModuleNames::aac()),
                            folder.file(AudioModuleNames::aac())));
    PlayerCreation ready = createBassPlayer(folder.path(), silentOptions());
    ASSERT_EQ(ready.outcome, PlayerCreation::Outcome::Ready);
    ASSERT_TRUE(ready.player);
    EXPECT_TRUE(ready.player->modules()->loaded().contains(AudioModuleNames::aac()));
    ready.player->dance_name(m4a);
    EXPECT_NEAR(ready.player->dance_duration(), 0.3, 0.001);
    // After done() the duration is negative, as it is when nothing could be opened.
    ready.player->done();
    EXPECT_LT(ready.player->dance_duration(), 0.0);
}

TEST_F(ModuleFolder, WithoutTheEffectsModuleNothingOpens) {
    const QString wav = folder.file(QStringLiteral("tone.wav"));
    ASSERT_TRUE(AudioFixtures::writeWav16(wav, AudioFixtures::sine(440.0, 0.3, 0.5f)));
    remove(AudioModuleNames::fx());
    // Without the effects module creation still reports Ready, but the wav does not open; the
    // player still keeps the file name it was given.
    PlayerCreation created = createBassPlayer(folder.path(), silentOptions());
    ASSERT_EQ(created.outcome, PlayerCreation::Outcome::Ready);
    created.player->dance_name(wav);
    EXPECT_LT(created.player->dance_duration(), 0.0);
    EXPECT_EQ(created.player->get_file_name(), wav);
}
