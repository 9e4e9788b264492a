#pragma once

#include <QString>
#include <memory>

struct EditorContext;
class Timer;

// "&Listen" and "Sto&p": the dance editor plays the dance on show, or the file chosen for
// adding, through the one player, and an end watch notices when it has finished.
class EditorListening {
public:
    static inline const QString busyMessage =
        QStringLiteral("Cannot listen to a file while another dance is playing");
    static inline const QString cannotPlayMessage = QStringLiteral("Cannot play file");
    static inline const QString selectMessage =
        QStringLiteral("Select a dance in the File Selector");
    static constexpr int kEndWatchMilliseconds = 1000;

    explicit EditorListening(EditorContext& context);
    ~EditorListening();

    void listen();
    void stop();
    // The file chosen in the adding modes: the recent list's entry while it shows, else the
    // file list's choice.
    QString chosenFileName() const;

private:
    void endWatchTick();

    EditorContext& c_;
    std::unique_ptr<Timer> endWatch_;
};
