// The chooser's window: its captions, its two buttons and the boxes each press shows.
#include "tempfolder.h"
#include "ui/libswitch/libswitchwindow.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Only newer sources exist. Pressing v 2.3 shows the missing-files box and still emits finished.
// Pressing v 2.4 copies the files and emits finished a second time.
TEST(LibSwitchWindow, EachButtonShowsItsBoxesAndEndsWhenDone) {
    TempFolder folder;
    for (const char* name : {"dunmoaudio24-so", "dunmoaudio_aac24-so", "dunmoaudio_cd24-so",
                             "dunmoaudio_wma24-so", "dunmoaudio_fx24-so"})
        folder.write(QString::fromLatin1(name), "module");
    LibSwitchWindow window(folder.path());
    QStringList shown;
    // The shower stands in for real message boxes. It records one string per box: the title, or
    // "-" when it is empty, followed by the first two lines of the text.
    window.setMessageShower([&shown](QWidget*, const SwitchMessage& message) {
        shown << (message.title.isEmpty() ? QStringLiteral("-") : message.title) + ": " +
                     message.text.section(QLatin1Char('\n'), 0, 1);
    });
    // The spy counts finished emissions across both presses.
    QSignalSpy finished(&window, &LibSwitchWindow::finished);
    window.show();

    EXPECT_EQ(window.windowTitle(), "BASS Version Chooser for the DunmoPlayer");
    const auto* frame = window.findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Choose which file version is needed:");
    EXPECT_EQ(window.olderButton()->text(), "v 2.3");
    EXPECT_EQ(window.newerButton()->text(), "v 2.4");
    // The older button must sit to the left of the newer one.
    EXPECT_LT(window.olderButton()->x(), window.newerButton()->x());

    QTest::mouseClick(window.olderButton(), Qt::LeftButton);
    // section(0, 1) keeps the header line and the first missing entry.
    EXPECT_EQ(shown, QStringList{"-:    Files not found:\nBASS23-DLL not found"});
    EXPECT_EQ(finished.count(), 1);

    shown.clear();
    window.newerButton()->click();
    EXPECT_EQ(shown, QStringList{"-: All good!  Ready to run newer versions of DunmoPlayer"});
    EXPECT_EQ(finished.count(), 2);
    // The live tempo module now holds the newer source's content.
    EXPECT_EQ(folder.read("dunmoaudio_fx.so"), "module");
}

// A directory named like the first live module makes the first copy fail. One error box is shown,
// finished is never emitted and the window stays visible.
TEST(LibSwitchWindow, CopyErrorKeepsTheWindowOpen) {
    TempFolder folder;
    for (const char* name : {"dunmoaudio24-so", "dunmoaudio_aac24-so", "dunmoaudio_cd24-so",
                             "dunmoaudio_wma24-so", "dunmoaudio_fx24-so"})
        folder.write(QString::fromLatin1(name), "module");
    ASSERT_TRUE(QDir(folder.path()).mkdir("dunmoaudio.so"));
    LibSwitchWindow window(folder.path());
    QList<SwitchMessage> shown;
    window.setMessageShower([&shown](QWidget*, const SwitchMessage& m) { shown << m; });
    QSignalSpy finished(&window, &LibSwitchWindow::finished);
    window.show();
    window.newerButton()->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(window.isVisible());
}
