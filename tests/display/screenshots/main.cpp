// The Dance Hall Display during an evening: a dance playing, the pause before the next one, a
// show message, and a teaching stop coming up. Saves one PNG per moment:
//     dunmo_display_screenshots OUTDIR
// The window fills the primary screen, as on a second monitor facing the dancers.
#include "displayfixture.h"
#include "ui/display/halldisplaywindow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>

namespace {

// Colours for the four captioned types. kSpecial reuses the Line colour for queue texts that are
// not dances, such as STOP, TEASER and SHOW: lines.
constexpr Colour kCircle = EntryColours::rgb(255, 240, 110);
constexpr Colour kLine = EntryColours::rgb(130, 255, 130);
constexpr Colour kCouple = EntryColours::rgb(255, 160, 170);
constexpr Colour kMixer = EntryColours::rgb(130, 200, 255);
constexpr Colour kSpecial = kLine;

// One row of the sample database: the facts the display looks up by name, and the colour that
// queue and played rows with this name take.
struct Dance {
    const char* name;
    const char* country;
    int complexity;
    int seconds;
    Colour colour;
};

const Dance dances[] = {
    {"Hora Medura", "Israel", 1, 185, kCircle},
    {"Sirba Pe Loc", "Romania", 3, 201, kLine},
    {"Ma Navu", "Israel", 2, 224, kCircle},
    {"Korobushka", "Russia", 1, 162, kMixer},
    {"Syrtos Kalamatianos", "Greece", 2, 247, kLine},
    {"Zemer Atik", "Israel", 1, 170, kCircle},
    {"Tzadik Katamar", "Israel", 2, 199, kCouple},
    {"Mayim Mayim", "Israel", 1, 150, kCircle},
    {"Rustemul", "Romania", 2, 178, kLine},
    {"Savila Se Bela Loza", "Serbia", 2, 215, kLine},
};

// Matches the text against dances by exact name. Any other text gets kSpecial.
QueueEntry entry(const char* text) {
    for (const Dance& d : dances) {
        if (QString::fromUtf8(d.name) == QString::fromUtf8(text))
            return {QString::fromUtf8(text), d.colour};
    }
    return {QString::fromUtf8(text), kSpecial};
}

// Makes a played list of ten rows with the given names last, in the given order, and blank rows in
// front. The newest entry is therefore the last row.
QList<DisplayText> played(std::initializer_list<const char*> names) {
    QList<DisplayText> rows;
    for (const char* n : names)
        rows.append({QString::fromUtf8(n), entry(n).colour});
    while (rows.size() < 10)
        rows.prepend({});
    return rows;
}

// Sets up one controller and window over the whole primary screen. main then changes the host's
// data between shots.
struct Shooter {
    Shooter(const QRect& screen) {
        settings.screenSaverMode = QStringLiteral("OFF");
        // Settings are in twips, so each pixel figure of the screen rectangle is scaled by
        // kTwipsPerPixel.
        settings.displayLeft = screen.left() * kTwipsPerPixel;
        settings.displayTop = screen.top() * kTwipsPerPixel;
        settings.displayWidth = screen.width() * kTwipsPerPixel;
        settings.displayHeight = screen.height() * kTwipsPerPixel;
        settings.queueBackColour = EntryColours::rgb(16, 16, 48);
        settings.showDurationOnDisplay = true;
        settings.typeCaptions[Database1] = {"Circle", "Line", "Couple", "Mixer", "", "", "", ""};
        settings.typeColours[Database1] = {kCircle, kLine, kCouple, kMixer, 0, 0, 0, 0};
        // Every sample dance gets its country, complexity and length, so the band and the Up Next
        // rows have facts to show.
        for (const Dance& d : dances)
            facts.facts.insert(QString::fromUtf8(d.name),
                               {QString::fromUtf8(d.country), d.complexity, double(d.seconds)});
        // The main window is placed far to the left of the display, so it never covers it and no
        // reset notice can spoil a shot.
        host.main = TwipRect{-40000, 0, 28800, 16200}; // the Programmer's screen, elsewhere
        host.source.programmer = QStringLiteral("Ann");
        host.source.infoHeading = QStringLiteral("From:");
        display.ToggleDisplay();
        // A fixed clock text makes every shot show the same time.
        display.setClockText(QStringLiteral("9:05p"));
        QApplication::processEvents();
    }

    void nowPlaying(const char* name, const char* heading) {
        host.source.nowPlaying = QString::fromUtf8(name);
        host.source.nowPlayingHeading = QString::fromUtf8(heading);
        // The By value is the dance's country, or an empty string for a name not in facts.
        host.source.infoValue =
            facts.find(host.source.nowPlaying).value_or(DisplayDanceFacts{}).country;
    }
    // Replaces the whole queue, giving each text its colour through entry.
    void queue(std::initializer_list<const char*> texts) {
        host.source.queue.clear();
        for (const char* t : texts)
            host.source.queue.append(entry(t));
    }

    void shoot(const QString& path, int progressMarker) {
        // The refresh comes before the progress value so the strip is drawn over fresh content.
        // processEvents lets the widgets repaint before grab.
        display.RefreshDanceHallDisplay();
        display.setProgress(progressMarker);
        QApplication::processEvents();
        // A failed save is reported on stderr and the run goes on to the next moment.
        if (window.grab().save(path))
            std::printf("%s\n", qPrintable(path));
        else
            std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    }

    // Declaration order matters: the controller is built after the objects it takes by reference,
    // and the window after the controller.
    VirtualClock clock;
    RecordingNoticeBoard notice;
    Settings settings;
    FakeDisplayDances facts;
    FakeDisplayHost host;
    DanceHallDisplay display{settings, clock, notice, host, facts, QString()};
    HallDisplayWindow window{display};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument the images go to the current directory; mkpath creates the folder if it is
    // not there.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The screen size is part of each file name, so runs on screens of different sizes do not
    // overwrite each other.
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    const auto file = [&](const char* moment) {
        return QDir(out).filePath(QStringLiteral("display-%1-%2.png").arg(size, moment));
    };

    Shooter s(screen);
    s.host.source.played = played({"Programmer: Ann", "Zemer Atik", "Tzadik Katamar", "Mayim Mayim",
                                   "Rustemul", "Hora Medura"});

    // A dance playing, two fifths through.
    s.nowPlaying("Hora Medura", "Now Playing:");
    s.queue({"Sirba Pe Loc", "Ma Navu", "TEASER", "Korobushka", "Syrtos Kalamatianos",
             "Savila Se Bela Loza"});
    // 1560 is two fifths of 3900, the value that fills the whole strip in the controller tests.
    s.shoot(file("dance"), 1560);

    // The pause between dances: the next one is queued up and counts down.
    s.host.source.played.append({QStringLiteral("Hora Medura"), kCircle});
    s.host.source.played.removeFirst();
    s.nowPlaying("Sirba Pe Loc", "Queuing up:");
    s.shoot(file("pause"), 2600);

    // A show message: the band carries it, the dance after it waits for Play.
    s.nowPlaying("Ma Navu", "Now Playing:");
    // The content tests expect the band to show a message without its trailing dot, with the
    // spaces before it kept.
    s.host.source.showMessage = QStringLiteral("Break: tea and cake     .");
    s.queue({"TEASER", "Korobushka", "Syrtos Kalamatianos", "Savila Se Bela Loza"});
    // Progress 0 leaves the strip empty while the message holds the band.
    s.shoot(file("show-message"), 0);

    // A teaching stop comes after the dance now playing.
    s.host.source.showMessage.clear();
    // The played list is rebuilt so that the dances since the first shot appear as played.
    s.host.source.played = played({"Programmer: Ann", "Zemer Atik", "Tzadik Katamar", "Mayim Mayim",
                                   "Rustemul", "Hora Medura", "Sirba Pe Loc", "Ma Navu"});
    s.nowPlaying("Ma Navu", "Now Playing:");
    // With STOP first, the row after the playing dance reads as a teaching arrow over Syrtos
    // Kalamatianos.
    s.queue({"STOP", "Syrtos Kalamatianos", "Korobushka", "SHOW:Announcements at 10",
             "Savila Se Bela Loza"});
    s.shoot(file("teaching-stop"), 3100);
    // The exit code is 0 even when a save failed; failures show only on stderr.
    return 0;
}
