#pragma once

#include "history/pastprogramshost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class DanceDatabase;
class FrequencyCountModel;
class FrequencyCountWindow;
class MagicProgrammer;
class MagicProgrammerWindow;
class MagicRandom;
class MainWindow;
class NoticeFrame;
class PastProgramsModel;
class PastProgramsWindow;
class PopupNotice;
class ProgramQueue;
class Prompter;
class QAction;
class QPushButton;
class QueueEntryDances;
class Sequencer;
struct Settings;

// The evenings of the past at work: the Past Programs window, the Frequency Count and the Magic
// Programmer, with their menu entries and the main window's "&View a Past Program" button.
// Built once the sequencer exists, since two of them start the evening.
class HistoryWiring : public QObject, public PastProgramsHost {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        ProgramQueue& queue;
        QueueEntryDances& queueDances;
        Sequencer& sequencer;
        MainWindow& mainWindow;
        PopupNotice& popup;
        Prompter& prompter;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
        std::function<void()> focusSearchBox;
    };

    explicit HistoryWiring(Parts parts);
    ~HistoryWiring() override;

    void openPastPrograms();
    void openFrequencyCount();
    void setMagicProgrammerOpen(bool open);
    bool magicProgrammerOpen() const;
    PastProgramsWindow& pastProgramsWindow() { return *pastWindow_; }
    FrequencyCountWindow& frequencyCountWindow() { return *countWindow_; }
    MagicProgrammerWindow& magicProgrammerWindow() { return *magicWindow_; }

    void startPlayback() override;
    void showQueueFullNotice(const QString& text) override;
    void focusSearchBox() override;

private:
    Parts p_;
    std::unique_ptr<MagicRandom> random_;
    // Each window goes before the model it shows.
    std::unique_ptr<PastProgramsModel> past_;
    std::unique_ptr<PastProgramsWindow> pastWindow_;
    std::unique_ptr<FrequencyCountModel> count_;
    std::unique_ptr<FrequencyCountWindow> countWindow_;
    std::unique_ptr<MagicProgrammer> magic_;
    std::unique_ptr<MagicProgrammerWindow> magicWindow_;
    QAction* magicEntry_ = nullptr;
    QPushButton* viewButton_ = nullptr;
};
