/*
 * Starts the application from a settings file holding a seven-minute play limit and a six-second
 * limit fade, and checks that the Setup screen's fades panel shows them. It then edits two spin
 * boxes and checks that each edit is written straight into the application's settings.
 */
#include "app/application.h"
#include "app/fadeswiring.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "miassettings.h"
#include "queue/fadesettings.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/setup/fadespanel.h"
#include "ui/setup/setupscreen.h"
#include "virtualclock.h"

#include <QSpinBox>
#include <gtest/gtest.h>

// The fades stored in the settings file show in the Setup screen at start, and a change there
// is kept in the settings lines the sequencer reads.
TEST(FadesApplication, TheSetupSectionShowsAndKeepsTheStoredFades) {
    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    Settings s = miasSettings();
    s.wheelScrollAmount = QStringLiteral("2");
    s.setLaterLine(QStringLiteral("MaxPlayMinutes"), QStringLiteral("7"));
    s.setLaterLine(QStringLiteral("MaxPlayFadeSeconds"), QStringLiteral("6"));
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    Application::Options options{
        dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true};
    Application app(options);
    ASSERT_TRUE(app.start());

    FadesPanel* panel = app.fades().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(qobject_cast<SetupScreen*>(panel->window()), nullptr) << "a section of Setup";
    EXPECT_EQ(panel->values(), (FadeSettings{7, 6, 0}));

    // No apply step follows: setting a box's value alone must update the settings lines checked
    // below.
    panel->stopFadeBox()->setValue(2);
    panel->maxPlayBox()->setValue(0);
    EXPECT_EQ(app.settings().laterLine(u"StopFadeSeconds"), "2");
    EXPECT_EQ(app.settings().laterLine(u"MaxPlayMinutes"), "0");
    // FadeSettings reads as play limit minutes, limit fade seconds, stop fade seconds: the stored
    // 7 and 6 gave {7, 6, 0}, and the edits to 0 and 2 give {0, 6, 2}.
    EXPECT_EQ(FadeSettings::storedIn(app.settings()), (FadeSettings{0, 6, 2}));
}
