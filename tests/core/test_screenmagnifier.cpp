/*
 * Tests how ScreenMagnifier picks a magnifier and how it starts one. choose takes the desktop
 * name, whether the GNOME magnifier is on and a lookup from program name to path. It returns the
 * program and arguments to run, or nullopt when nothing fits. The second test steers start through
 * PATH and XDG_CURRENT_DESKTOP and watches a script it runs.
 */
#include "core/screenmagnifier.h"
#include "tempfolder.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using Launch = ScreenMagnifier::Launch;

TEST(ScreenMagnifier, ChoosesTheDesktopsOwnMagnifierElseTheFirstProgramInstalled) {
    struct Case {
        const char* what;
        QString desktop;
        bool gnomeOn;
        QStringList installed;
        std::optional<Launch> expected;
    };
    const QString schema = QStringLiteral("org.gnome.desktop.a11y.applications");
    const QString key = QStringLiteral("screen-magnifier-enabled");
    // GNOME named anywhere in the colon list, with gsettings found, sets the key to the opposite
    // of its current value. Otherwise the first program found in choose's own order wins, whatever
    // order the installed list has.
    const Case cases[] = {
        {"GNOME, off: switched on",
         "ubuntu:GNOME",
         false,
         {"gsettings", "kmag"},
         Launch{"/bin/gsettings", {"set", schema, key, "true"}}},
        {"GNOME, on: switched off",
         "GNOME",
         true,
         {"gsettings"},
         Launch{"/bin/gsettings", {"set", schema, key, "false"}}},
        {"GNOME without gsettings: a program", "GNOME", false, {"xzoom"}, Launch{"/bin/xzoom", {}}},
        {"KDE: the first program of the list",
         "KDE",
         false,
         {"xzoom", "kmag", "gsettings"},
         Launch{"/bin/kmag", {}}},
        {"nothing installed", "XFCE", false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Plays the PATH lookup: an installed name gets a path under /bin, and any other name an
        // empty string.
        const auto find = [&](const QString& name) {
            return c.installed.contains(name) ? QStringLiteral("/bin/") + name : QString();
        };
        EXPECT_EQ(ScreenMagnifier::choose(c.desktop, c.gnomeOn, find), c.expected) << c.what;
    }
}

TEST(ScreenMagnifier, StartsAnInstalledProgramAndSaysWhenThereIsNone) {
    TempFolder bin;
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    qputenv("PATH", QFile::encodeName(bin.path()));
    // An empty folder on PATH and a desktop outside GNOME leave nothing to start.
    EXPECT_FALSE(ScreenMagnifier::start());

    const QString started = bin.file("started");
    // A script named magnus writes a file, so the test can see that start ran it; the owner
    // execute bit makes it runnable.
    bin.write("magnus", "#!/bin/sh\necho yes > '" + QFile::encodeName(started) + "'\n");
    QFile::setPermissions(bin.file("magnus"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(ScreenMagnifier::start());
    // start does not wait for the program, so the test polls up to 200 times 10 ms, two seconds in
    // all.
    for (int i = 0; i < 200 && !QFile::exists(started); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(started));
    // Puts the environment back for the tests that run later.
    qputenv("PATH", oldPath);
    qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
}
