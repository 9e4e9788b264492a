#include "app/application.h"
#include "app/outputdevicewiring.h"
#include "audio/outputdevicechoice.h"
#include "core/noticeframe.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "miassettings.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/setup/setupscreen.h"
#include "ui/setup/soundoutputpanel.h"
#include "virtualclock.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(OutputDeviceWiring, AStoredDeviceThatIsNotThereIsNamedAndKeptAndTheSetupScreenOffersIt) {
    // given settings that name a device no machine running the tests has
    const QString missing = QStringLiteral("Hall USB 4711");
    TempFolder dir;
    Settings s = miasSettings();
    s.setLaterLine(OutputDeviceWiring::settingName, missing);
    dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
    ScriptedPrompter prompter;
    VirtualClock clock;
    Application::Options options{
        dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true};
    Application app(options);

    // when the program starts
    ASSERT_TRUE(app.start());

    // then it plays through the system default and says which device it missed
    EXPECT_EQ(app.notice().text(), OutputDeviceChoice::absentNotice(missing));
    EXPECT_EQ(app.outputs().choice().inUse(), QString());
    EXPECT_TRUE(app.outputs().statusText().startsWith(u"Playing through: "));
    // the choice is kept for the day the device is back
    EXPECT_EQ(app.settings().laterLine(OutputDeviceWiring::settingName), missing);

    // and the Setup screen's section shows it, marked as missing
    SoundOutputPanel* panel = app.outputs().panel();
    ASSERT_NE(panel, nullptr);
    SetupScreen* setup = nullptr;
    for (QWidget* w = panel; w && !setup; w = w->parentWidget())
        setup = qobject_cast<SetupScreen*>(w);
    EXPECT_NE(setup, nullptr) << "the section sits in the Setup screen";
    EXPECT_EQ(panel->deviceBox()->currentText(), missing + QStringLiteral(" (not found)"));

    // choosing the system default there forgets the missing device
    panel->deviceBox()->setCurrentIndex(0);
    EXPECT_EQ(app.settings().laterLine(OutputDeviceWiring::settingName), QString());
    EXPECT_EQ(app.outputs().choice().chosen(), QString());
}
