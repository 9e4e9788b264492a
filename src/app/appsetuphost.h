/*
 * Declares the Setup screen host for the running program. It holds references to the live
 * Settings, the session and the selector model. It also keeps a set of optional callbacks,
 * installed through setHooks, which run after their change has been applied.
 */
#pragma once

#include "core/setupscreenhost.h"

#include <functional>

class SessionController;
class SelectorModel;

// The Setup screen's live changes and its save, applied to the running program.
class AppSetupHost : public SetupScreenHost {
public:
    // Any member may be left empty; the matching handler then skips it.
    struct Hooks {
        std::function<void(double)> pauseChanged;
        std::function<void(double, double)> teaserTimesChanged;
        std::function<void(const DisplayOptions&, bool)> displayOptionsChanged;
        std::function<void()> afterSave;
        std::function<void(bool)> duplicateWarningChanged;
    };

    AppSetupHost(Settings& settings, SessionController& session, SelectorModel& selector);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Returns the live settings, so the Setup screen sees what earlier handlers have already
    // written.
    const Settings& programSettings() const override { return settings_; }
    std::optional<DatabaseIndex> openDatabase() const override;
    void pauseChanged(double seconds) override;
    void teaserTimesChanged(double playSeconds, double holdoffSeconds) override;
    void autoTeachingDateChanged(bool on) override;
    void duplicateWarningChanged(bool on) override;
    void colourByDifficultyChanged(bool on) override;
    void displayOptionsChanged(const DisplayOptions& options, bool relayout) override;
    void dragIconChanged(int index) override;
    void musicFolderChanged(DatabaseIndex db, const QString& folder) override;
    void cdDriveChanged(const QString& drive) override;
    void applySavedSettings(const Settings& saved) override;
    void reopenDatabase() override;
    void showChooser() override;

private:
    // A reference to the program's own Settings, so every write is seen by the rest of the program
    // at once.
    Settings& settings_;
    SessionController& session_;
    SelectorModel& selector_;
    Hooks hooks_;
};
