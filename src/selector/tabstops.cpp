/*
 * Keeps eight progress-bar markers in step with the tab file of the dance in the player.
 * LoadTabStops is the hub: it reads the file, sorts the stops by position, fills the markers in
 * that order, records which list entry each marker came from, and rewrites the file when the order
 * changed. InsertTab and deleteTab change the file and then call LoadTabStops. clickMarker,
 * NextTab and FirstTab only drive the player through TabStopsHost.
 */
#include "selector/tabstops.h"

#include "core/noticeboard.h"
#include "core/prompter.h"
#include "selector/tabstopshost.h"

#include <algorithm>
#include <cmath>

const QString TabStops::cannotSaveMessage = QStringLiteral(
    "Cannot save. Display Name contains illegal characters for Windows filenames, or Tab file "
    "locked, read-only, or another program is accessing this file");

namespace {
// Empty places (position 0) sort after every tab.
bool sortsAfter(const TabStop& a, const TabStop& b) {
    // This is a strict weak order for stable_sort in which two empty places compare equal; for
    // example, positions 30, 0, 10 become 10, 30, 0.
    if (a.position == 0)
        return false;
    if (b.position == 0)
        return true;
    return a.position < b.position;
}
} // namespace

TabStops::TabStops(QString programFolder, TabStopsHost& host, Prompter& prompter,
                   NoticeBoard& notice, QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder)), host_(host), prompter_(prompter),
      notice_(notice) {}

QString TabStops::defaultLabel(int marker) {
    return QStringLiteral(" Tab Stop %1 ").arg(marker);
}

int TabStops::shownCount() const {
    return int(
        std::count_if(markers_.begin(), markers_.end(), [](const Marker& m) { return m.shown; }));
}

std::optional<QString> TabStops::path() const {
    return TabStopFile::pathFor(programFolder_, danceName_);
}

void TabStops::hideAll() {
    // Setting every entry to -1 ties no hidden marker to a line.
    markers_.fill(Marker{});
    lineOfMarker_.fill(-1);
}

int TabStops::stepFor(double position) const {
    const double duration = host_.playingDuration();
    // A duration of 0, a negative one or NaN puts every marker at step 0 instead of dividing by
    // it.
    if (!(duration > 0))
        return 0;
    // For example, position 100 in a 200-second dance gives floor(32.5) = 32 and a left edge of
    // 4320 + 60 * 32 = 6240 twips; positions past the end clamp to 65.
    const double step = std::floor(65.0 * position / duration);
    return int(std::clamp(step, 0.0, double(kLastStep)));
}

void TabStops::LoadTabStops(const QString& displayName) {
    danceName_ = displayName;
    hideAll();
    const std::optional<QString> file = path();
    if (!file) {
        Q_EMIT changed();
        return;
    }
    const TabStopFile::Contents contents = TabStopFile::read(*file);
    QList<TabStop> sorted = contents.stops;
    std::stable_sort(sorted.begin(), sorted.end(), sortsAfter);
    int shown = 0;
    // Zero positions sort last, so skipping them fills markers 0, 1, ... without gaps; j is the
    // index in the sorted list, which matches the file's stops once the file is written in that
    // order.
    for (int j = 0; j < sorted.size(); ++j) {
        if (sorted[j].position == 0)
            continue;
        Marker& m = markers_[std::size_t(shown)];
        m.shown = true;
        m.position = sorted[j].position;
        m.label = sorted[j].label;
        m.step = stepFor(m.position);
        lineOfMarker_[std::size_t(shown)] = j;
        ++shown;
    }
    // A damaged file is shown as far as it reads, and left as it is for the Tab Editor.
    if (!contents.problem.isEmpty())
        notice_.smallMsgBoxOn(contents.problem, true);
    else if (sorted != contents.stops)
        TabStopFile::write(*file, sorted);
    Q_EMIT changed();
}

void TabStops::InsertTab(const QString& searchText) {
    if (danceName_.isEmpty())
        return;
    // The first hidden marker gives the number in the default label, and with all eight shown
    // nothing is added; for example, with markers 0 to 2 shown the label is " Tab Stop 3 ".
    const auto hidden =
        std::find_if(markers_.begin(), markers_.end(), [](const Marker& m) { return !m.shown; });
    if (hidden == markers_.end())
        return;
    const int i = int(hidden - markers_.begin());
    const QString label =
        searchText.isEmpty() ? defaultLabel(i) : QLatin1Char(' ') + searchText + QLatin1Char(' ');
    const double position = host_.playingPosition();
    const std::optional<QString> file = path();
    // The stop is appended unsorted, and the reload that follows sorts it into place and rewrites
    // the file.
    if (!file || !TabStopFile::append(*file, {position, label})) {
        prompter_.inform(cannotSaveMessage);
        return;
    }
    LoadTabStops(danceName_);
}

void TabStops::clickMarker(int i) {
    if (i < 0 || i >= kMarkers || !markers_[std::size_t(i)].shown)
        return;
    // Play may start the dance again and reload the markers: the place is taken first.
    const double position = markers_[std::size_t(i)].position;
    host_.pressPlay();
    const double duration = host_.playingDuration();
    // With no usable duration Play still happens but there is no seek; for example, position 30 in
    // a 120-second dance seeks to 0.25.
    if (duration > 0)
        host_.seekFraction(std::clamp(position / duration, 0.0, 1.0));
}

void TabStops::deleteTab(int i) {
    if (i < 0 || i >= kMarkers || !markers_[std::size_t(i)].shown)
        return;
    const std::optional<QString> file = path();
    if (!file)
        return;
    QList<TabStop> stops = TabStopFile::read(*file).stops;
    // The recorded line picks the stop to drop, and a line outside the list removes nothing, so
    // the stops are written back unchanged.
    const int line = lineOfMarker_[std::size_t(i)];
    if (line >= 0 && line < stops.size())
        stops.removeAt(line);
    if (!TabStopFile::write(*file, stops))
        prompter_.inform(cannotSaveMessage);
    // The markers are numbered again from the file, so the next deletion takes the right line.
    LoadTabStops(danceName_);
}

void TabStops::NextTab() {
    const double now = host_.playingPosition();
    for (int i = 0; i < kMarkers; ++i) {
        const Marker& m = markers_[std::size_t(i)];
        // Markers are filled in position order, so the first one past the playing position is the
        // next tab.
        if (m.shown && m.position != 0 && m.position > now) {
            clickMarker(i);
            return;
        }
    }
    // With no tab ahead it goes back to marker 0; when no marker is shown, clickMarker does
    // nothing.
    clickMarker(0);
}

void TabStops::FirstTab() {
    for (int i = 0; i < kMarkers; ++i) {
        const Marker& m = markers_[std::size_t(i)];
        // Markers are filled from index 0, so this is marker 0 whenever any marker is shown.
        if (m.shown && m.position != 0) {
            clickMarker(i);
            return;
        }
    }
    clickMarker(0);
}
