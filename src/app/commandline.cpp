/*
 * Turns the program's arguments into a CommandLine. It recognises help, version, data folder, demo
 * folder and hall-page port, and stops at the first error, leaving its message in error. An option
 * that takes a value accepts either "--opt=value" or "--opt value". Help and version only set
 * flags, so the caller decides what to print and whether to exit.
 */
#include "app/commandline.h"

#include "core/version.h"

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine c;
    // Index 0 is the program itself and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // With '=', everything after the first '=' is the value, so "--data-dir=/a=b" gives "/a=b"
        // and "--data-dir=" gives an empty value. Otherwise the next argument is taken and i moves
        // past it, so a value such as "-x" is never read as an option. With no next argument the
        // error reads "--data-dir needs a folder".
        auto value = [&](QString& into, const char* what = "a folder") {
            if (a.contains(QLatin1Char('='))) {
                into = a.section(QLatin1Char('='), 1);
                return true;
            }
            if (i + 1 >= arguments.size()) {
                c.error = QStringLiteral("%1 needs %2").arg(a, QLatin1String(what));
                return false;
            }
            into = arguments[++i];
            return true;
        };
        // Parsing continues after these flags, so a later bad option still sets error.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            c.helpShown = true;
        } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            c.versionShown = true;
        } else if (a == QLatin1String("--data-dir") || a.startsWith(QLatin1String("--data-dir="))) {
            if (!value(c.dataDir))
                return c;
        } else if (a == QLatin1String("--make-demo") ||
                   a.startsWith(QLatin1String("--make-demo="))) {
            if (!value(c.makeDemo))
                return c;
        } else if (a == QLatin1String("--hall-page") ||
                   a.startsWith(QLatin1String("--hall-page="))) {
            QString port;
            if (!value(port, "a port"))
                return c;
            bool ok = false;
            const uint number = port.toUInt(&ok);
            // A value that is not a number, or is 0 or above 65535 (for example "70000"), is
            // refused.
            if (!ok || number < 1 || number > 65535) {
                c.error = QStringLiteral("--hall-page needs a port from 1 to 65535, not \"%1\"")
                              .arg(port);
                return c;
            }
            c.hallPagePort = quint16(number);
        } else if (a.startsWith(QLatin1Char('-'))) {
            // Qt's own options (-platform, -style ...) are taken by QApplication before we look.
            c.error = QStringLiteral("unknown option %1").arg(a);
            return c;
        }
    }
    // Arguments that do not start with '-' match no branch and are ignored.
    return c;
}

QString CommandLine::helpText() {
    return QStringLiteral(
        "Usage: dunmoplayer [--data-dir DIR] [--hall-page PORT]\n"
        "       dunmoplayer --make-demo DIR\n"
        "\n"
        "A music player for running folk-dance sessions.\n"
        "\n"
        "Options:\n"
        "  --data-dir DIR    use DIR as the data folder (settings, databases, logs)\n"
        "  --make-demo DIR   make a demo data folder in DIR and exit\n"
        "  --hall-page PORT  serve the dancers' display as a web page on PORT for this run\n"
        "  --version         print the version and exit\n"
        "  --help            print this help and exit\n"
        "\n"
        "Without --data-dir the data folder is the program's own folder when it holds\n"
        "dunmo_player.ini, else ~/.local/share/DunmoPlayer (a demo is made there the first "
        "time).\n");
}

QString CommandLine::versionText() {
    // Prints major.minor with the revision in brackets.
    return QStringLiteral("dunmoplayer %1.%2 (%3)\n")
        .arg(Version::major)
        .arg(Version::minor)
        .arg(Version::revision);
}
