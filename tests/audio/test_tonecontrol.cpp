/*
 * Tests the tone-control model and its window against a fake player, a temporary preset folder and
 * a scripted prompter that records the messages it is asked to show. Each fixture test starts from
 * an empty folder. Presets saved through the model become files named after the preset with a .pst
 * ending. Button captions, slider values and player gains are then read back to check the naming
 * rules, the ordering, lenient reading and the reverb switch. The last test drives the same
 * behaviour through the widgets themselves.
 */
#include "audio/tonecontrolmodel.h"
#include "fakeplayer.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/player/tonecontrol.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Members are built in declaration order, so folder, prompter and player exist before the model
// that receives their path and addresses; moving model above them would hand it objects not yet
// built.
class ToneControlTest : public ::testing::Test {
protected:
    // Saving follows the same steps a user would: set the name, then the slider values, then call
    // savePreset, which reads both.
    void save(const QString& name, const TonePresets::Values& values) {
        model.setPresetName(name);
        model.sliders().setAll(values);
        model.savePreset();
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    FakePlayer player;
    ToneControlModel model{&player, folder.path(), prompter};
};

} // namespace

TEST_F(ToneControlTest, TildePresetComesFirstAndIsAppliedAtTheNextStart) {
    save(QStringLiteral("Basement"), {12, 12, 12, 20});
    save(QStringLiteral("~Hall A"), {0, 10, 20, 19});
    // The tilde preset sorts ahead of "Basement", and the caption list is padded with empty
    // strings to six buttons.
    EXPECT_EQ(model.buttonCaptions(),
              (QStringList{QStringLiteral("~Hall A"), QStringLiteral("Basement"), QString(),
                           QString(), QString(), QString()}));
    // Each of the four values is stored on its own CRLF-ended line, in slider order.
    EXPECT_EQ(folder.read(QStringLiteral("~Hall A.pst")), QByteArray("0\r\n10\r\n20\r\n19\r\n"));

    // the next start
    FakePlayer nextPlayer;
    // A second model over the same folder stands for a later start; the first preset in caption
    // order is the one applied, so the tilde name decides which one that is.
    ToneControlModel next(&nextPlayer, folder.path(), prompter);
    nextPlayer.dance_name(QStringLiteral("/music/a.mp3"));
    next.applyFirstPreset();
    EXPECT_EQ(next.presetName(), QStringLiteral("~Hall A"));
    // The expected gains pair slider 0 with +10 dB, slider 10 with 0 dB and slider 20 with -10 dB.
    EXPECT_EQ(nextPlayer.equaliserGainDb(0), 10.0f);
    EXPECT_EQ(nextPlayer.equaliserGainDb(1), 0.0f);
    EXPECT_EQ(nextPlayer.equaliserGainDb(2), -10.0f);
    // A reverb value of 19 switches reverb on, while 20, the value reset restores, leaves it off.
    EXPECT_NEAR(nextPlayer.reverbWetMix(), 0.2857f, 1e-4f);
    EXPECT_TRUE(next.sliders().reverbOn());
}

TEST_F(ToneControlTest, SaveRefusesEmptyAndForbiddenNamesBeforeWriting) {
    // One empty name and three names the model refuses: one with a hyphen, one with a path step
    // and one with a non-ASCII letter.
    for (const QString& name :
         {QString(), QStringLiteral("Hall-A"), QStringLiteral("../up"), QStringLiteral("Café")}) {
        model.setPresetName(name);
        model.savePreset();
    }
    EXPECT_EQ(prompter.shown, (QStringList{QStringLiteral("You must specify a preset name"),
                                           QStringLiteral("Invalid preset name"),
                                           QStringLiteral("Invalid preset name"),
                                           QStringLiteral("Invalid preset name")}));
    // No preset file was written for any of the refused names.
    EXPECT_TRUE(TonePresets(folder.path()).files().isEmpty());
    model.setPresetName(QStringLiteral("A very long preset name"));
    // Names are cut to their first 12 characters, so "A very long " keeps its trailing blank.
    EXPECT_EQ(model.presetName(), QStringLiteral("A very long "));
}

TEST_F(ToneControlTest, PresetFilesAreReadLeniently) {
    folder.write(QStringLiteral("short.pst"), QByteArray("5\r\nloud\r\n"));
    folder.write(QStringLiteral("wild.pst"), QByteArray("99\r\n-3\r\n7 dB\r\n19\r\n"));
    model.refreshButtons();
    model.choosePreset(0);
    // A missing line and a non-numeric line both read as 0.
    EXPECT_EQ(model.sliders().values(), (std::array<int, 4>{5, 0, 0, 0}));
    model.choosePreset(1); // sliders stop at their ends
    // 99 is held to 20 and -3 to 0, while "7 dB" still reads as 7.
    EXPECT_EQ(model.sliders().values(), (std::array<int, 4>{20, 0, 7, 19}));
    model.choosePreset(4); // an empty caption does nothing
    // The name stays "wild" because button 4 holds no preset, so choosing it changes nothing.
    EXPECT_EQ(model.presetName(), QStringLiteral("wild"));
}

TEST_F(ToneControlTest, SixButtonsDeleteAndReset) {
    // Seven presets plus outside.pst make more files than there are buttons; only the first six in
    // order get captions, so "g" is left out.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        folder.write(QString::fromLatin1(name) + QStringLiteral(".pst"),
                     QByteArray("10\r\n10\r\n10\r\n20\r\n"));
    folder.write(QStringLiteral("outside.pst"), QByteArray("1\r\n1\r\n1\r\n1\r\n"));
    model.refreshButtons();
    EXPECT_EQ(model.buttonCaptions().last(), QStringLiteral("f"));

    model.setPresetName(QStringLiteral("a"));
    model.deletePreset();
    EXPECT_FALSE(folder.exists(QStringLiteral("a.pst")));
    EXPECT_EQ(model.buttonCaptions().first(), QStringLiteral("b"));
    // After the file is removed and the captions are refreshed, the name box is cleared.
    EXPECT_EQ(model.presetName(), QString());

    model.setPresetName(QStringLiteral("../outside"));
    // A name that steps outside the folder deletes nothing.
    model.deletePreset();
    EXPECT_TRUE(folder.exists(QStringLiteral("outside.pst")));

    model.sliders().setAll({1, 2, 3, 4});
    model.reset();
    // Reset puts the three tone sliders at 10 and reverb at 20, which is why reverb then reads as
    // off.
    EXPECT_EQ(model.sliders().values(), (std::array<int, 4>{10, 10, 10, 20}));
    EXPECT_FALSE(model.sliders().reverbOn());
    EXPECT_EQ(ToneControlModel::reverbNoticeText(),
              QStringLiteral(
                  "FYI only:  Reverb is on.\n\n- If you don't want that, bring up Tone Control\n "
                  "(Main menu/Utilities) and alter *first* tone preset"));
}

TEST(ToneControlWindow, SlidersAndPresetButtonsDriveThePlayer) {
    TempFolder folder;
    folder.write(QStringLiteral("~Hall A.pst"), QByteArray("0\r\n10\r\n20\r\n19\r\n"));
    ScriptedPrompter prompter;
    FakePlayer player;
    // A dance has to be playing for a reverb change to reach the player at once.
    player.dance_name(QStringLiteral("/music/a.mp3"));
    ToneControl window(player, folder.path(), prompter);
    window.showAndRefresh();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tone Control"));

    // moving the reverb slider from 20 to 19 while a dance plays turns the reverb on at once
    const QList<QSlider*> sliders = window.findChildren<QSlider*>();
    ASSERT_EQ(sliders.size(), 4);
    // The fourth slider found is taken as the reverb slider, and its accessible name confirms the
    // choice.
    QSlider* reverb = sliders.at(3);
    EXPECT_EQ(reverb->accessibleName(), QStringLiteral("Reverb"));
    EXPECT_EQ(reverb->value(), 20);
    EXPECT_EQ(player.reverbWetMix(), 0.0f);
    // setValue changes the slider from code, with no mouse event, and the player still follows it.
    reverb->setValue(19);
    EXPECT_NEAR(player.reverbWetMix(), 0.2857f, 1e-4f);

    // a preset button moves the sliders and fills the name box
    QPushButton* first = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("~Hall A"))
            first = b;
    }
    ASSERT_NE(first, nullptr);
    first->click();
    EXPECT_EQ(sliders.at(0)->value(), 0);
    EXPECT_EQ(player.equaliserGainDb(0), 10.0f);
    EXPECT_EQ(window.findChild<QLineEdit*>()->text(), QStringLiteral("~Hall A"));
    // The captions keep their ampersand mnemonic markers, so they are compared with the markers
    // included.
    for (const char* caption : {"&Save Preset", "&Delete Preset", "&Reset", "&Done"}) {
        bool found = false;
        for (QPushButton* b : window.findChildren<QPushButton*>())
            found = found || b->text() == QString::fromLatin1(caption);
        EXPECT_TRUE(found) << caption;
    }
}
