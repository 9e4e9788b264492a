#pragma once

#include "core/settings.h"
#include "queue/queueentry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One text in the colour it is drawn in (24-bit, red + 256 * green + 65536 * blue).
struct DisplayText {
    QString text;
    Colour colour = 0;
    bool operator==(const DisplayText&) const = default;
};

// What the main window shows at the moment of a refresh, as the display reads it. The
// composition root fills it from the sequencer's and the player controls' models.
struct DisplaySource {
    QString programmer;
    QString nowPlaying;        // the current label: a dance, a special entry or a show message
    QString nowPlayingHeading; // "Now Playing:" or "Queuing up:"
    QString infoHeading;       // "From:" or "By:"
    QString infoValue;         // the country or choreographer beside it
    QString showMessage;       // ShowMessage: empty when none is current
    QList<QueueEntry> queue;   // the visible Program queue rows, from row 0
    QList<DisplayText> played; // the ten visible rows of "Played Earlier", top to bottom
};

// What the display needs to know of a dance of the open database.
struct DisplayDanceFacts {
    QString country;
    int complexity = 0; // 0 none, 1 Easy, 2 Medium, 3 Difficult
    double durationSeconds = 0;
};

class DisplayDances {
public:
    virtual ~DisplayDances() = default;
    // Nothing when the open database holds no dance of exactly this display name.
    virtual std::optional<DisplayDanceFacts> find(const QString& name) const = 0;
};

// The options of the display that the settings hold.
struct DisplayOptions {
    bool showComplexity = false; // right column of the Up Next rows
    bool showDuration = false;
    bool higherContrast = false;
    bool legendHidden = false; // "Hide legend", or the open database colours by difficulty
    EightTexts typeCaptions;
    std::array<Colour, 8> typeColours{};

    static DisplayOptions from(const Settings& s);
};

struct UpNextRow {
    QString text;
    Colour colour = 0;
    QString right;      // the country or complexity column
    bool spans = false; // the text runs over both columns
    bool operator==(const UpNextRow&) const = default;
};

struct LegendBox {
    QString caption;
    Colour back = 0;
    Colour text = 0;
    bool operator==(const LegendBox&) const = default;
};

// The colours of the band, plain or in higher contrast.
struct BandLook {
    Colour back = 0;
    Colour text = 0; // headings, current line, by-label and by-value
    Colour duration = 0;
    Colour durationBack = 0;
    Colour progressCaption = 0;
    Colour clockText = 0;
    Colour clockBack = 0;
    Colour lines = 0; // separators and the band's lower edge
    bool operator==(const BandLook&) const = default;

    static BandLook plain();
    static BandLook higherContrast();
};

// Everything the display shows after a refresh: texts, colours and rows.
struct DisplayContent {
    QString caption;
    QString heading; // "Now Playing:" / "Queuing up:", empty under a show message
    QString currentLine;
    QString byLabel;
    QString byValue;
    QString duration;
    std::array<DisplayText, 5> previous; // 0 nearest the band
    std::array<UpNextRow, 6> upNext;     // rows 6..11
    QList<LegendBox> legend;             // the types with a caption, in type order
    bool legendHidden = false;
    BandLook band;
    bool operator==(const DisplayContent&) const = default;
};

// Fills the display from the main window's state (the content half of RefreshDanceHallDisplay).
// It remembers the rows it showed last, because the dance waiting behind a show message takes
// the colour its row had on the display before.
class DisplayContentBuilder {
public:
    static const QString windowTitle;
    static const QString teachingMarker;
    static const QString teaserMarker;
    static constexpr Colour kCyan = 0xFFFF00; // red 0, green 255, blue 255

    DisplayContent build(const DisplaySource& source, const DisplayOptions& options,
                         const DisplayDances& dances);
    const DisplayContent& last() const { return last_; }

private:
    DisplayContent last_;
};
