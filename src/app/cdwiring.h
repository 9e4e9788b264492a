#pragma once

#include "queue/playcdhost.h"

#include <QObject>
#include <functional>
#include <memory>

class MainWindow;
class ModuleCdDrive;
class PlayCdModel;
class PlayCdWindow;
class PopupNotice;
class ProgramQueue;
class Prompter;
class QPushButton;
struct DunmoCdReader;
struct Settings;

// Audio CD tracks: the main window's "Play CD" button and the "Queue CD" window it opens,
// reading the drive of the settings through the player's CD module.
class CdWiring : public QObject, public PlayCdHost {
    Q_OBJECT
public:
    struct Parts {
        MainWindow& mainWindow;
        ProgramQueue& queue;
        Prompter& prompter;
        Settings& settings;
        PopupNotice& popup;
        // The player's CD reader; null until the player exists (or without the module).
        std::function<const DunmoCdReader*()> reader;
        // Hands the player the drive the window shows, so a queued track plays from there.
        std::function<void(const QString& device)> useDrive;
    };

    explicit CdWiring(Parts parts);
    ~CdWiring() override;

    // "Play CD": opens the window on the drive of the settings and gives it the focus; a drive
    // without music says so and leaves the window closed.
    void openWindow();

    QPushButton* playCdButton() const { return button_; }
    PlayCdWindow& window() { return *window_; }
    PlayCdModel& model() { return *model_; }

    // PlayCdHost
    void showPopupNotice(const QString& text) override;

private:
    Parts parts_;
    std::unique_ptr<ModuleCdDrive> drive_;
    std::unique_ptr<PlayCdModel> model_;
    std::unique_ptr<PlayCdWindow> window_;
    QPushButton* button_ = nullptr;
};
