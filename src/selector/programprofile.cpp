/*
 * Counts dances into four groups of three histogram bars and turns those counts into bar geometry.
 * Played dances are added to a running total as they come in. The queue counts are rebuilt from
 * the visible slots on each ShowProgramProfile, which sums the two sources as the checkboxes allow
 * and then emits barsChanged. Each setter keeps at least one box checked and redraws at once.
 */
#include "selector/programprofile.h"

#include <cmath>

namespace {

void addIf(std::array<int, 3>& bars, int index) {
    if (index >= 0)
        ++bars[index];
}

// Slow-medium (4) shares the first bar with slow, and medium-fast (5) shares the last bar with
// fast. Any other value, 0 included, counts in no bar.
int energyBar(int energy) {
    switch (energy) {
    case 1:
    case 4:
        return 0;
    case 2:
        return 1;
    case 3:
    case 5:
        return 2;
    default:
        return -1;
    }
}

int typeBar(int type) {
    if (type == 1)
        return 0;
    if (type == 2)
        return 1;
    // Every type from 3 upwards shares the third bar; 0 and negative types count nowhere.
    return type >= 3 ? 2 : -1;
}

int complexityBar(int complexity) {
    return complexity >= 1 && complexity <= 3 ? complexity - 1 : -1;
}

// A year of 0 or 1 counts only for a played dance: year 1 gives -1 in the queue column but bar 0
// in the played column.
int ageBar(int year, bool played) {
    if (year >= 1994)
        return 2;
    if (year >= 1980)
        return 1;
    return played || year >= 2 ? 0 : -1;
}

bool skippedInProfile(const QString& entry) {
    return entry == QLatin1String("TEASER") || entry == QLatin1String("STOP") ||
           entry == QLatin1String("ANNOUNCEMENTS") || entry.startsWith(QLatin1String("SHOW:")) ||
           entry.left(2).compare(QLatin1String("CD"), Qt::CaseInsensitive) == 0;
}

} // namespace

void addToProfile(ProfileCounts& counts, const DanceRecord& dance, bool played) {
    addIf(counts[int(ProfileGroup::Energy)], energyBar(dance.energy));
    addIf(counts[int(ProfileGroup::Type)], typeBar(dance.danceType));
    addIf(counts[int(ProfileGroup::Complexity)], complexityBar(dance.complexity));
    addIf(counts[int(ProfileGroup::Age)], ageBar(dance.yearReleased, played));
}

ProfileCounts queueProfile(const QStringList& visibleQueueEntries, const DanceLookup& lookup) {
    ProfileCounts counts{};
    for (qsizetype i = 0; i < visibleQueueEntries.size(); ++i) {
        const QString& entry = visibleQueueEntries[i];
        // An empty slot after the first is a gap to step over; an empty first slot goes on to the
        // lookup.
        if ((entry.isEmpty() && i > 0) || skippedInProfile(entry))
            continue;
        const DanceRecord* dance = lookup(entry);
        // Returns at once, so the counts gathered so far are dropped and later slots are not
        // looked up.
        if (!dance)
            return ProfileCounts{};
        addToProfile(counts, *dance, false);
    }
    return counts;
}

ProfileBars profileBars(const ProfileCounts& values) {
    ProfileBars bars{};
    for (int g = 0; g < 4; ++g) {
        const int baseline = kProfileBaselinesTwips[g];
        // Each group scales against its own largest count. Counts 2, 4 and 1 give heights of 540,
        // 1080 and 270 twips.
        int largest = 0;
        for (int v : values[g])
            largest = std::max(largest, v);
        for (int b = 0; b < 3; ++b) {
            ProfileBar& bar = bars[g][b];
            bar.value = values[g][b];
            bar.caption = QString::number(bar.value);
            bar.heightTwips =
                largest > 0
                    ? int(std::lround(double(bar.value) / largest * kProfileTallestBarTwips))
                    : 0;
            // Bars grow upwards from the baseline. In group 0, a 540-twip bar has its top at 2280
            // - 540 = 1740.
            bar.topTwips = baseline - bar.heightTwips;
        }
    }
    return bars;
}

ProgramProfile::ProgramProfile(std::function<QStringList()> visibleQueueEntries, DanceLookup lookup,
                               QObject* parent)
    : QObject(parent), visibleQueueEntries_(std::move(visibleQueueEntries)),
      lookup_(std::move(lookup)) {}

void ProgramProfile::setQueueChecked(bool checked) {
    queueChecked_ = checked;
    if (!checked)
        playedChecked_ = true;
    Q_EMIT checksChanged();
    ShowProgramProfile();
}

void ProgramProfile::setPlayedChecked(bool checked) {
    playedChecked_ = checked;
    if (!checked)
        queueChecked_ = true;
    Q_EMIT checksChanged();
    ShowProgramProfile();
}

void ProgramProfile::CountPlayedDance(const DanceRecord& dance) {
    // Played counts only ever grow; nothing here resets them.
    addToProfile(played_, dance, true);
}

void ProgramProfile::ShowProgramProfile() {
    const ProfileCounts queued =
        queueChecked_ ? queueProfile(visibleQueueEntries_(), lookup_) : ProfileCounts{};
    ProfileCounts values{};
    for (int g = 0; g < 4; ++g) {
        for (int b = 0; b < 3; ++b)
            values[g][b] = queued[g][b] + (playedChecked_ ? played_[g][b] : 0);
    }
    bars_ = profileBars(values);
    Q_EMIT barsChanged();
}
