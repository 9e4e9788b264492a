/*
 * Tests the Setup Program Defaults window through real typing, clicks and sliders. The fixture
 * writes an ini file with two databases into a temporary folder, loads it, and opens the screen
 * model, which shows the window. Per-key validation of the text boxes is checked, as are the
 * colour sliders that act on the caption last clicked, and saving, which hides the window, applies
 * once to the host and writes the file back. Further tests check that every control has an
 * accessible name, and that added sections become tabs named after their group box titles.
 */
#include "core/settingsfile.h"
#include "core/settingsformat.h"
#include "core/setupscreenmodel.h"
#include "core/textlines.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "setuphostfake.h"
#include "tempfolder.h"
#include "ui/common/fontmetricsmeasurer.h"
#include "ui/setup/setupcolourpanel.h"
#include "ui/setup/setupdatabasearea.h"
#include "ui/setup/setupprogrammernames.h"
#include "ui/setup/setupscreen.h"
#include "virtualclock.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Starts from Settings::unusableFileDefaults and fills in everything the window shows for both
// databases: the nicknames, eight captions each with one colour, and the music folder.
Settings twoDatabases(const QString& folder) {
    Settings s = Settings::unusableFileDefaults();
    s.databaseNicknames = {QStringLiteral("Folk"), QStringLiteral("Israeli")};
    for (DatabaseIndex db : {Database1, Database2}) {
        for (int i = 0; i < 8; ++i) {
            s.typeCaptions[db][i] = QStringLiteral("Type %1").arg(i + 1);
            s.typeColours[db][i] = 0x202080;
        }
        s.musicFolder[db] = folder;
    }
    s.queueBackColour = 0xFFFFFF;
    return s;
}

// The Setup screen on a folder with two databases, prepared as at start-up and opened from the
// menu.
struct SetupWindowFixture : ::testing::Test {
    // Members are built in declaration order before this body runs: dir comes before file, which
    // reads dir.path(), and the window is built last. So the ini file is written after the window
    // exists, and only model.open() shows it.
    SetupWindowFixture() {
        dir.write("dunmo_player.ini",
                  TextLines::join(SettingsFormat::format(twoDatabases(dir.path()), true)));
        file.LoadSettings(host.program);
        model.prepare(SetupScreenModel::Prepare::StartUp);
        model.open();
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notices;
    VirtualClock clock;
    FontMetricsMeasurer measurer;
    SetupHostFake host;
    SettingsFile file{dir.path(), prompter, clock};
    SetupScreenModel model{file, host, prompter, notices, clock, measurer};
    SetupScreen window{model};
};

// Clearing first, then typing key by key, lets the box check each character as it arrives, the way
// a user's typing does.
void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

TEST_F(SetupWindowFixture, EditsTypedIntoTheWindowAreSaved) {
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Setup Program Defaults");
    EXPECT_EQ(window.databaseTabs()->tabText(Database1), host.program.databaseNicknames[Database1]);

    QLineEdit* name = window.programmerNames()->nameBox(9);
    // The slash is dropped with a prompt while the other letters are kept, so the box ends as
    // "Ken".
    retype(name, "Ke/n");
    EXPECT_EQ(name->text(), "Ken");
    EXPECT_TRUE(prompter.saw("'/' is an illegal character for Programmer name - ignored"));

    SetupDatabaseArea* area = window.databaseArea(Database2);
    retype(area->typeCaptionBox(6), "Circle");
    // Typing 75 leaves the pause box reading 50; this is the value that is then saved.
    retype(area->pauseBox(), "75");
    EXPECT_EQ(area->pauseBox()->text(), "50");
    retype(area->nicknameBox(), "Hall B");
    EXPECT_EQ(window.databaseTabs()->tabText(Database2), "Hall B");

    // Save hides the window, applies the settings to the host once, and writes the file that is
    // read back below.
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(host.applied, 1);

    Settings back;
    ASSERT_TRUE(file.ReadSettings(back, NameRepairNotice::StartUp));
    EXPECT_EQ(back.programmerNames[9], "Ken");
    EXPECT_EQ(back.typeCaptions[Database2][6], "Circle");
    EXPECT_EQ(back.pauseSeconds[Database2], "50");
    EXPECT_EQ(back.databaseNicknames[Database2], "Hall B");
}

TEST_F(SetupWindowFixture, ClickingATypeCaptionLetsTheSlidersColourIt) {
    QLineEdit* caption = window.databaseArea(Database1)->typeCaptionBox(0);
    // Clicking a caption makes it the colour target, and the sample box shows its preview text.
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(window.colourPanel()->sampleBox()->text(), "Color will look like this");

    // Sliders 0, 1 and 2 set red, green and blue; 250 each gives 0xFAFAFA in the working settings.
    window.colourPanel()->slider(0)->setValue(250);
    window.colourPanel()->slider(1)->setValue(250);
    window.colourPanel()->slider(2)->setValue(250);
    EXPECT_EQ(caption->palette().color(QPalette::Base), QColor(250, 250, 250));
    // Text on so light a background is black.
    EXPECT_EQ(caption->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(model.working().typeColours[Database1][0], 0xFAFAFAu);
}

TEST_F(SetupWindowFixture, EveryControlHasAnAccessibleName) {
    int controls = 0;
    // Every descendant widget is searched, not just direct children, so controls inside group
    // boxes and tabs are counted too.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QTreeView*>(w);
        // Parts of compound controls (the combo box's own line edit, scroll bars, tab scroll
        // arrows) are named by the control they belong to.
        if (!control || qobject_cast<QComboBox*>(w->parentWidget()) ||
            (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QSlider*>(w)) ||
            qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                        : nullptr))
            continue;
        // The name is trimmed first, so a name of spaces alone counts as missing.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        ++controls;
    }
    EXPECT_GT(controls, 100); // the window was searched, not an empty shell
}

TEST_F(SetupWindowFixture, AddedSectionsAreTabsNamedByTheirHeadingsAndKeepTheWindowShort) {
    // Taken before the sections are added, as the base for measuring growth.
    const int heightBefore = window.minimumSizeHint().height();
    auto* first = new QGroupBox(QStringLiteral("Sound Output"));
    auto* firstBox = new QCheckBox(QStringLiteral("Loud"), first);
    (new QVBoxLayout(first))->addWidget(firstBox);
    auto* second = new QGroupBox(QStringLiteral("Fades"));
    auto* secondBox = new QCheckBox(QStringLiteral("Soft"), second);
    (new QVBoxLayout(second))->addWidget(secondBox);
    // Each group box becomes a tab headed by its title, in the order added.
    window.addSection(first);
    window.addSection(second);
    window.show();

    QTabWidget* tabs = window.sectionTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Sound Output"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Fades"));
    // One tab row, not a stack of sections: the window grows by about one section's height.
    const int grown = window.minimumSizeHint().height() - heightBefore;
    // The window must grow by less than the two sections stacked, since only one tab page shows at
    // a time.
    EXPECT_LT(grown, first->sizeHint().height() + second->sizeHint().height());

    // Clicking the centre of tab 1's rectangle goes through the tab bar, as a user would.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(tabs->currentWidget(), second);
    EXPECT_TRUE(secondBox->isVisible());
    // A page that is not current is hidden, so its check box is not visible.
    EXPECT_FALSE(firstBox->isVisible());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    EXPECT_TRUE(firstBox->isVisible());
}
