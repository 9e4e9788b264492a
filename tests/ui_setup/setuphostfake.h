/*
 * Lets Setup screen tests run without a main window: settings come from and go back to the public
 * program field, and the few calls the tests check are kept as lists or counts while the rest do
 * nothing.
 */
#pragma once

#include "core/setupscreenhost.h"

#include <vector>

// A main window that only records what the Setup screen asks of it.
class SetupHostFake : public SetupScreenHost {
public:
    const Settings& programSettings() const override { return program; }
    std::optional<DatabaseIndex> openDatabase() const override { return open; }
    void pauseChanged(double seconds) override { pauses.push_back(seconds); }
    void teaserTimesChanged(double, double) override {}
    void autoTeachingDateChanged(bool) override {}
    void duplicateWarningChanged(bool) override {}
    void colourByDifficultyChanged(bool) override {}
    void displayOptionsChanged(const DisplayOptions&, bool) override {}
    void dragIconChanged(int index) override { dragIcons.push_back(index); }
    void musicFolderChanged(DatabaseIndex, const QString&) override {}
    void cdDriveChanged(const QString&) override {}
    // Saved settings replace what programSettings returns, so later reads see them, and applied
    // counts the calls.
    void applySavedSettings(const Settings& saved) override {
        program = saved;
        ++applied;
    }
    void reopenDatabase() override { ++reopens; }
    void showChooser() override { ++choosers; }

    Settings program;
    // Database1 is open unless a test clears or changes this field.
    std::optional<DatabaseIndex> open = Database1;
    std::vector<double> pauses;
    std::vector<int> dragIcons;
    int applied = 0, reopens = 0, choosers = 0;
};
