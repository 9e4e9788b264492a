#include "core/duplicatenames.h"

#include "core/dancedatabase.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

// The base a run is recognised by; nameless names and bare tags have none.
QString runBase(const QString& name) {
    if (DuplicateNames::isNameless(name))
        return QString();
    return DanceDatabase::SplitDuplicateTag(name).base;
}

struct Run {
    qsizetype first = 0;
    qsizetype length = 1;
    QString base; // empty: a record that stands alone
};

class Settler {
public:
    explicit Settler(std::vector<DanceRecord>& records) : records_(records) {
        for (const DanceRecord& r : records_)
            ++ahead_[r.displayName];
    }

    bool run() {
        bool changed = false;
        QString previousBase;
        qsizetype i = 0;
        const qsizetype n = qsizetype(records_.size());
        while (i < n) {
            Run run = runAt(i);
            // A hundred equal names (tags 0 to 99) fill every tag of their base: the first is
            // settled alone and the rest, on tags 1 to 99, follow as a run of their own.
            if (run.length > 99)
                run.length = 1;
            for (qsizetype k = 0; k < run.length; ++k)
                leaveAhead(name(run.first + k));
            const QString nextBase = i + run.length < n ? runBase(name(i + run.length)) : QString();
            // An earlier record keeps its name; the later one moves.
            if (!DuplicateNames::isNameless(name(i)) && !allFree(currentNames(run), false))
                changed |= move(run, previousBase, nextBase);
            for (qsizetype k = 0; k < run.length; ++k) {
                if (!DuplicateNames::isNameless(name(run.first + k)))
                    taken_.insert(name(run.first + k));
            }
            previousBase = runBase(name(i + run.length - 1));
            i += run.length;
        }
        return changed;
    }

private:
    const QString& name(qsizetype i) const { return records_[std::size_t(i)].displayName; }

    // After renumbering, a run is a block of neighbours on one base with consecutive tags.
    Run runAt(qsizetype i) const {
        Run run;
        run.first = i;
        run.base = runBase(name(i));
        if (run.base.isEmpty())
            return run;
        while (i + run.length < qsizetype(records_.size()) &&
               runBase(name(i + run.length)) == run.base)
            ++run.length;
        return run;
    }

    QStringList currentNames(const Run& run) const {
        QStringList names;
        for (qsizetype k = 0; k < run.length; ++k)
            names.append(name(run.first + k));
        return names;
    }

    void leaveAhead(const QString& n) {
        const auto it = ahead_.find(n);
        if (it != ahead_.end() && --it.value() == 0)
            ahead_.erase(it);
    }

    // Free: not taken by a settled record and, with `orAhead`, by none still to come either.
    bool allFree(const QStringList& names, bool orAhead) const {
        QSet<QString> within;
        for (const QString& n : names) {
            if (taken_.contains(n) || (orAhead && ahead_.contains(n)) || within.contains(n))
                return false;
            within.insert(n);
        }
        return true;
    }

    // The first block of free tags for the run: on its own base, then on bases made longer by
    // "#99"; never on a neighbour's base, so runs stay apart.
    bool move(const Run& run, const QString& previousBase, const QString& nextBase) {
        // A bare tag ("#05") stands alone; its free names are the other bare tags.
        QString base = run.base;
        for (int round = 0;; ++round) {
            if (round > 0)
                base += QStringLiteral("#99");
            if (!base.isEmpty() && (base == previousBase || base == nextBase))
                continue;
            // Tagged names only: the plain base belongs to whoever holds it, and a moved run
            // reads best as more copies of that dance.
            for (int head = 1; head + run.length - 1 <= 99; ++head) {
                QStringList names;
                for (qsizetype k = 0; k < run.length; ++k)
                    names.append(DanceDatabase::MakeTaggedName(base, head + int(k)));
                if (!allFree(names, true))
                    continue;
                bool changed = false;
                for (qsizetype k = 0; k < run.length; ++k) {
                    QString& target = records_[std::size_t(run.first + k)].displayName;
                    changed |= target != names[k];
                    target = names[k];
                }
                return changed;
            }
        }
    }

    std::vector<DanceRecord>& records_;
    QHash<QString, int> ahead_; // names of the records not settled yet, with their counts
    QSet<QString> taken_;       // names of the records settled so far
};

} // namespace

bool DuplicateNames::isNameless(const QString& name) {
    return name == QLatin1String("#") ||
           std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' '; });
}

QString DuplicateNames::renumbered(const QString& previous, const QString& name) {
    // Views only: a load calls this for every record, and almost none of them change.
    QStringView base;
    DanceDatabase::SplitDuplicateTag(QStringView(name), base);
    if (base.isEmpty() || isNameless(name))
        return name;
    QStringView previousBase;
    const int previousTag = DanceDatabase::SplitDuplicateTag(QStringView(previous), previousBase);
    if (previousBase != base || isNameless(previous))
        return name;
    const QString baseText = base.toString();
    const int next = previousTag + 1;
    if (next < 100)
        return DanceDatabase::MakeTaggedName(baseText, next);
    return baseText + QStringLiteral("#99#") +
           QString::number(previousTag - 98).rightJustified(2, u'0');
}

bool DuplicateNames::settle(std::vector<DanceRecord>& records) {
    bool changed = false;
    for (std::size_t i = 1; i < records.size(); ++i) {
        QString name = renumbered(records[i - 1].displayName, records[i].displayName);
        if (name != records[i].displayName) {
            records[i].displayName = std::move(name);
            changed = true;
        }
    }
    // Nearly every load has no equal names left. Sorted hashes tell cheaply; a collision of
    // two different names only costs the full settling, which then changes nothing.
    std::vector<std::size_t> hashes;
    hashes.reserve(records.size());
    for (const DanceRecord& r : records) {
        if (!isNameless(r.displayName))
            hashes.push_back(qHash(r.displayName));
    }
    std::sort(hashes.begin(), hashes.end());
    if (std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end())
        return changed;
    return Settler(records).run() || changed;
}
