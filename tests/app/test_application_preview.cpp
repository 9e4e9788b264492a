// The headphones in the running program: chosen in the Setup screen, kept in the settings, and
// used by the Selector's snippet and the Player Control menu while the hall's dance plays on.
#include "app/application.h"
#include "app/previewwiring.h"
#include "audio/bassplayer.h"
#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"
#include "core/noticeframe.h"
#include "core/sessioncontroller.h"
#include "core/settings.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "demo/audiofilewriter.h"
#include "miassettings.h"
#include "queue/programqueue.h"
#include "queue/queueentry.h"
#include "queue/sequencer.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "selector/selectorpanelmodel.h"
#include "tempfolder.h"
#include "ui/main/mainwindow.h"
#include "ui/setup/previewdevicepanel.h"
#include "virtualclock.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString Headphones = QStringLiteral("USB headphones");

void writeTone(const TempFolder& dir, const QString& name, double hz) {
    std::vector<float> samples(2 * 44100 * 20);
    for (std::size_t i = 0; 2 * i < samples.size(); ++i)
        samples[2 * i] = samples[2 * i + 1] =
            0.3f * float(std::sin(6.2831853 * hz * double(i) / 44100));
    QString error;
    ASSERT_TRUE(AudioFileWriter::write(dir.file(name), AudioFileWriter::Format::Wav, samples, 44100,
                                       &error))
        << error.toStdString();
}

class PreviewApplication : public ::testing::Test {
protected:
    void start(const QString& storedDevice) {
        writeTone(dir, QStringLiteral("hasapiko.wav"), 440);
        writeTone(dir, QStringLiteral("zorba.wav"), 660);
        Settings s = miasSettings();
        if (!storedDevice.isNull())
            s.setLaterLine(PreviewWiring::settingName, storedDevice);
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        const QByteArray folder = dir.path().toUtf8();
        dir.write("dance_data_int.txt",
                  "\"hasapiko.wav\",\"" + folder +
                      "\",1,0,20,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,\"\","
                      "\"Hasapiko\"\r\n\"zorba.wav\",\"" +
                      folder +
                      "\",1,0,20,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,\"\","
                      "\"Zorba\"\r\n");
        Application::Options options{
            dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true};
        app = std::make_unique<Application>(options);
        ASSERT_TRUE(app->start());
        app->session().programmerButton(0);
        app->session().databaseButton(Database1);
        ASSERT_NE(app->preview(), nullptr);
    }
    void queue(const QString& name, int row) {
        QueueEntry entry;
        entry.text = name;
        app->queue().InsertQueueEntry(row, entry);
    }
    int selectorRowOf(const QString& name) {
        for (int r = 0; r < 40; ++r) {
            if (app->selector().row(r).caption == name)
                return r;
        }
        return -1;
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    std::unique_ptr<Application> app;
};

} // namespace

TEST_F(PreviewApplication, TheSnippetAndTheQueueDanceGoToTheHeadphonesWhileTheHallPlaysOn) {
    start(Headphones);
    PreviewWiring& preview = *app->preview();
    ASSERT_TRUE(preview.output().available()) << "the stored device opens at start";
    ASSERT_NE(preview.previewAction(), nullptr);
    ASSERT_NE(preview.stopAction(), nullptr);
    EXPECT_EQ(preview.previewAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_EQ(preview.stopAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    QStringList player;
    for (QAction* a : app->mainWindow().menu(MainWindow::Menu::PlayerControl)->actions())
        player << a->text();
    EXPECT_EQ(player.mid(player.size() - 3),
              QStringList({QStringLiteral("Volume"), PreviewWiring::previewCaption,
                           PreviewWiring::stopCaption}))
        << "after the menu's own entries";
    EXPECT_EQ(preview.panel()->deviceBox()->currentText(), Headphones);

    queue(QStringLiteral("Hasapiko"), 0);
    queue(QStringLiteral("Zorba"), 1);
    app->sequencer()->Play();
    ASSERT_EQ(app->player()->is_playing(), bassplayer::Playing);
    const QString hallFile = app->player()->get_file_name();

    // The Selector's box held on Zorba: the headphones play it, the hall keeps Hasapiko.
    const int row = selectorRowOf(QStringLiteral("Zorba"));
    ASSERT_GE(row, 0);
    app->selectorPanel().boxPressed(row, SelectorPanelModel::Button::Right);
    EXPECT_EQ(preview.output().playingDance(), QStringLiteral("Zorba"));
    app->selectorPanel().boxReleased(SelectorPanelModel::Button::Right);
    EXPECT_FALSE(preview.output().playing());

    // The menu previews the queue's next dance, and stops it.
    EXPECT_FALSE(preview.stopAction()->isEnabled());
    preview.previewAction()->trigger();
    EXPECT_EQ(preview.output().playingDance(), QStringLiteral("Zorba"));
    EXPECT_TRUE(preview.stopAction()->isEnabled());
    preview.stopAction()->trigger();
    EXPECT_FALSE(preview.output().playing());

    EXPECT_EQ(app->player()->get_file_name(), hallFile);
    EXPECT_EQ(app->player()->is_playing(), bassplayer::Playing);

    // The hall moved to the headphones' device: within the watch's round the preview lets go.
    preview.previewAction()->trigger();
    ASSERT_TRUE(preview.output().playing());
    dynamic_cast<EnginePlayer*>(app->player())->engine().setDeviceName(Headphones);
    clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(preview.output().available());
    EXPECT_EQ(preview.output().deviceName(), Headphones) << "the choice is kept";
    EXPECT_EQ(app->notice().text(),
              QStringLiteral("The preview device \"USB headphones\" is not available"));
}

TEST_F(PreviewApplication, WithoutAStoredDeviceTheHeadphonesAreOffUntilChosenInSetup) {
    start(QString());
    PreviewWiring& preview = *app->preview();
    EXPECT_FALSE(preview.output().available());
    EXPECT_EQ(preview.previewAction(), nullptr) << "the menus stay as they always were";
    EXPECT_EQ(preview.stopAction(), nullptr);

    // With nothing playing the snippet goes through the evening's player, as ever.
    const int row = selectorRowOf(QStringLiteral("Zorba"));
    ASSERT_GE(row, 0);
    app->selectorPanel().boxPressed(row, SelectorPanelModel::Button::Right);
    EXPECT_EQ(app->player()->is_playing(), bassplayer::Playing);
    EXPECT_TRUE(app->player()->get_file_name().endsWith(QStringLiteral("zorba.wav")));
    app->selectorPanel().boxReleased(SelectorPanelModel::Button::Right);
    EXPECT_EQ(app->player()->is_playing(), bassplayer::Stopped);

    // Chosen in the Setup screen: kept as a later settings line and opened at once.
    QComboBox* box = preview.panel()->deviceBox();
    box->addItem(Headphones);
    box->setCurrentIndex(box->count() - 1);
    EXPECT_EQ(app->settings().laterLine(PreviewWiring::settingName), Headphones);
    EXPECT_TRUE(preview.output().available());
    ASSERT_NE(preview.previewAction(), nullptr);

    // An empty queue has nothing to preview, and says so.
    preview.previewAction()->trigger();
    EXPECT_FALSE(preview.output().playing());
    EXPECT_EQ(app->notice().text(), PreviewWiring::nothingToPreviewNotice);

    box->setCurrentIndex(0);
    EXPECT_TRUE(app->settings().laterLine(PreviewWiring::settingName).isEmpty());
    EXPECT_FALSE(preview.output().available());
    EXPECT_EQ(preview.previewAction(), nullptr);
}

// A preview device that is not there gives no headphones at all: the engine's fallback (the
// default device, which may be the hall's, or the null output) is refused.
TEST(PreviewPlayers, ADeviceThatDoesNotOpenGivesNoPlayer) {
    AudioEngine::Options hallOptions;
    hallOptions.output = AudioEngine::OutputMode::Null;
    EnginePlayer hall(std::move(hallOptions), FormatPermissions::everything());
    const PreviewOutput::PlayerFactory open =
        PreviewWiring::enginePlayers([&hall] { return &hall; }, false);
    EXPECT_EQ(open(QStringLiteral("No such device here")), nullptr);
    EXPECT_EQ(open(QString()), nullptr);

    // On the null output (the tests' program) a player opens, with the hall's formats less the
    // CD reader, whose module goes with the hall's player.
    const PreviewOutput::PlayerFactory tests =
        PreviewWiring::enginePlayers([&hall] { return &hall; }, true);
    std::unique_ptr<bassplayer> player = tests(Headphones);
    ASSERT_NE(player, nullptr);
    auto* engine = dynamic_cast<EnginePlayer*>(player.get());
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->engine().usingNullOutput());
    EXPECT_EQ(engine->permissions().decoders, hall.permissions().decoders);
    EXPECT_EQ(engine->permissions().cdReader, nullptr);
}
