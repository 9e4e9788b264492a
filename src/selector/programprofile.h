#pragma once

#include "core/dancerecord.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The histograms under "Show in Histograms:": four groups of three bars profiling the dances
// queued and played in this run.
enum class ProfileGroup : int { Energy = 0, Type = 1, Complexity = 2, Age = 3 };

using ProfileCounts = std::array<std::array<int, 3>, 4>; // [group][bar]

struct ProfileBar {
    int value = 0;
    QString caption;
    int topTwips = 0;
    int heightTwips = 0;
    bool operator==(const ProfileBar&) const = default;
};
using ProfileBars = std::array<std::array<ProfileBar, 3>, 4>;

// Where each group's bars stand, from the top of the panel, and how high the tallest one is.
inline constexpr std::array<int, 4> kProfileBaselinesTwips = {2280, 3840, 5400, 6960};
inline constexpr int kProfileTallestBarTwips = 1080;

// Adds a dance to the counts by the rules of the queue column (played = false) or of the
// played column (played = true); they differ only for a year below 2.
void addToProfile(ProfileCounts& counts, const DanceRecord& dance, bool played);

// Looks up a display name; null when the open database does not hold it.
using DanceLookup = std::function<const DanceRecord*(const QString& displayName)>;

// Counts of the visible queue slots. Special entries are skipped; an entry that names no dance
// of the database (an empty first slot among them) makes every queue count 0.
ProfileCounts queueProfile(const QStringList& visibleQueueEntries, const DanceLookup& lookup);

ProfileBars profileBars(const ProfileCounts& values);

class ProgramProfile : public QObject {
    Q_OBJECT
public:
    // Where the queue's visible slots come from; the queue owns them.
    explicit ProgramProfile(std::function<QStringList()> visibleQueueEntries, DanceLookup lookup,
                            QObject* parent = nullptr);

    bool queueChecked() const { return queueChecked_; }
    bool playedChecked() const { return playedChecked_; }
    // At least one of the two stays checked: unchecking one checks the other.
    void setQueueChecked(bool checked);
    void setPlayedChecked(bool checked);

    void CountPlayedDance(const DanceRecord& dance);
    void ShowProgramProfile();

    const ProfileCounts& playedCounts() const { return played_; }
    const ProfileBars& bars() const { return bars_; }

Q_SIGNALS:
    void barsChanged();
    void checksChanged();

private:
    std::function<QStringList()> visibleQueueEntries_;
    DanceLookup lookup_;
    bool queueChecked_ = true;
    bool playedChecked_ = false;
    ProfileCounts played_{};
    ProfileBars bars_{};
};
