#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// "Magnifying Glass": starts the desktop's screen magnifier. On GNOME that is a switch of the
// desktop's own settings (pressed again, it switches the magnifier off); elsewhere the first
// magnifier program installed.
class ScreenMagnifier {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        bool operator==(const Launch&) const = default;
    };
    // Finds a program on the path; empty when it is not installed.
    using Finder = std::function<QString(const QString& name)>;

    // Stand-alone magnifiers, in the order they are tried.
    static const QStringList programs;

    // What to start on a desktop (XDG_CURRENT_DESKTOP) whose GNOME magnifier is on or off.
    static std::optional<Launch> choose(const QString& desktop, bool gnomeMagnifierOn,
                                        const Finder& find);
    // Chooses and starts; false when there is no magnifier or it would not start.
    static bool start();
};
