/*
 * Starts a screen magnifier. start reads XDG_CURRENT_DESKTOP, looks up gsettings on the path, asks
 * it whether the GNOME magnifier is on and hands all of this to choose. choose returns either a
 * gsettings command that flips that setting or the first stand-alone magnifier found on the path.
 * start then launches that command detached.
 */
#include "core/screenmagnifier.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.a11y.applications");
const QString kKey = QStringLiteral("screen-magnifier-enabled");

// Waits at most two seconds. A timeout, a failed start or any output other than "true" counts as
// off, so choose then switches the magnifier on.
bool gnomeMagnifierOn(const QString& gsettings) {
    QProcess p;
    p.start(gsettings, {QStringLiteral("get"), kSchema, kKey});
    return p.waitForFinished(2000) && p.readAllStandardOutput().trimmed() == "true";
}

} // namespace

const QStringList ScreenMagnifier::programs = {QStringLiteral("kmag"), QStringLiteral("magnus"),
                                               QStringLiteral("xzoom")};

std::optional<ScreenMagnifier::Launch>
ScreenMagnifier::choose(const QString& desktop, bool gnomeMagnifierOn, const Finder& find) {
    // The match ignores case and may sit inside a longer list, so "ubuntu:GNOME" counts as GNOME.
    if (desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive)) {
        const QString gsettings = find(QStringLiteral("gsettings"));
        if (!gsettings.isEmpty())
            return Launch{gsettings,
                          {QStringLiteral("set"), kSchema, kKey,
                           gnomeMagnifierOn ? QStringLiteral("false") : QStringLiteral("true")}};
    }
    // This is reached on GNOME without gsettings and on every other desktop. With kmag missing and
    // magnus installed, magnus is started with no arguments.
    for (const QString& name : programs) {
        const QString path = find(name);
        if (!path.isEmpty())
            return Launch{path, {}};
    }
    return std::nullopt;
}

bool ScreenMagnifier::start() {
    const QString desktop =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    // choose takes the finder as a parameter, and here it is the real search of the executable
    // path.
    const Finder find = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    const QString gsettings = find(QStringLiteral("gsettings"));
    const bool on = desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive) &&
                    !gsettings.isEmpty() && gnomeMagnifierOn(gsettings);
    const auto launch = choose(desktop, on, find);
    return launch && QProcess::startDetached(launch->program, launch->arguments);
}
