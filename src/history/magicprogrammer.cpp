/*
 * Drives the Magic Programmer window. open() reads the frequency list and sets the defaults,
 * start() builds the candidate dances and gives each a type, energy and complexity code, and run()
 * arms a timer. Each tick() draws a wanted code and queues the first unqueued candidate that has
 * it. The phase (Closed, Ready, Running, Stopped) guards every step, and every change the window
 * must show emits changed().
 */
#include "history/magicprogrammer.h"

#include "core/clock.h"
#include "core/dancedatabase.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "history/frequencylist.h"
#include "history/magicrandom.h"
#include "queue/programqueue.h"
#include "queue/queueentrydances.h"

#include <QDir>
#include <algorithm>
#include <cmath>

const QString MagicProgrammer::startCaption = QStringLiteral("&Start");
const QString MagicProgrammer::runCaption = QStringLiteral("&Run");
const QString MagicProgrammer::runningCaption = QStringLiteral("Running");
const QString MagicProgrammer::continueCaption = QStringLiteral("&Continue");
const QString MagicProgrammer::noListMessage =
    QStringLiteral("Frequency count file cannot be found");
const QString MagicProgrammer::wrongMessage = QStringLiteral(
    "Something's wrong: Perhaps frequency count doesn't contain enough dances, or database is "
    "deficient.  In any case, I am not feeling too magical at the moment.\n\n"
    "Try rerunning the frequency count and try again");
const QString MagicProgrammer::lowQuantityTitle = QStringLiteral("Low dance quantity");
const QString MagicProgrammer::notEnoughMessage = QStringLiteral(
    "Warning!  The magician can not find enough dances of any type to fill the specified "
    "program duration.   Please set the obscurity selector to a 'more obscure' setting, adjust "
    "the type probability sliders, or run the Frequency Count over a longer period of time, then "
    "try again");
const QString MagicProgrammer::mayNotFindMessage = QStringLiteral(
    "Warning!  The magician may not find enough dances of each type to fill the specified "
    "program duration.   You could try setting the obscurity selector to a 'more obscure' "
    "setting, adjust the type probability sliders, or run the Frequency Count over a longer "
    "period of time, then try again.  You could also take your chances and see what happens.   "
    "Would you like to adjust some of the settings? ");

QString MagicProgrammer::fewerMessage(const QString& typeCaption) {
    return QStringLiteral("There are fewer ") + typeCaption +
           QStringLiteral(" dances than necessary for their probability setting.   It is ok to "
                          "continue, but you may have a reduced probability of playing these "
                          "dances");
}

namespace {

// Zero-padded numbers from `from` to `to` in steps of `step`; width 2 turns 5 into "05".
QStringList numbers(int from, int to, int step, int width) {
    QStringList out;
    for (int n = from; n <= to; n += step)
        out.append(QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')));
    return out;
}

// Text that is not a whole number reads as 0.
int listNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

const QStringList MagicProgrammer::hourItems = numbers(1, 12, 1, 1);
const QStringList MagicProgrammer::minuteItems = numbers(0, 55, 5, 2);

MagicProgrammer::MagicProgrammer(Parts parts, QObject* parent)
    : QObject(parent), p_(std::move(parts)), index_(p_.database), timer_(p_.clock.createTimer()) {
    timer_->setCallback([this] { tick(); });
}

MagicProgrammer::~MagicProgrammer() = default;

// `now` is on a 24-hour clock and endHour on a 12-hour one; adding 12 up to twice wraps the
// difference. Example: end 11:00 at 21:00 gives -10, then 2 hours, so 120 minutes. The minutes are
// not wrapped, so an end minute earlier than now's subtracts.
int MagicProgrammer::sessionMinutes(int endHour, int endMinute, const QTime& now) {
    int hours = endHour - now.hour();
    if (hours < 0)
        hours += 12;
    if (hours < 0)
        hours += 12;
    return hours * 60 + endMinute - now.minute();
}

int MagicProgrammer::listedMinutes() const {
    return sessionMinutes(listNumber(endHour_), listNumber(endMinute_), p_.clock.now().time());
}

QStringList MagicProgrammer::typeCaptions() const {
    QStringList out;
    for (const QString& c : p_.settings.typeCaptions[p_.database.identity()])
        out.append(c);
    return out;
}

void MagicProgrammer::open() {
    if (phase_ != Phase::Closed)
        return;
    const QDateTime now = p_.clock.now();
    // The default end is three hours ahead on the 12-hour dial: at 21:40 (21 + 3) % 12 is 0, shown
    // as "12", with minute "40".
    const int hour = (now.time().hour() + 3) % 12;
    endHour_ = QString::number(hour == 0 ? 12 : hour);
    endMinute_ = QStringLiteral("%1").arg(now.time().minute(), 2, 10, QLatin1Char('0'));
    amPm_ = QStringLiteral("PM");
    std::vector<FrequencyList::Item> items;
    FrequencyList::read(QDir(p_.programFolder).filePath(QLatin1String(FrequencyList::kFileName)),
                        items);
    commonEnd_ = FrequencyList::commonEnd(items);
    // Halving falls back to commonEnd itself only when the half is 0, that is when commonEnd is 0
    // or 1.
    obscurity_ = commonEnd_ / 2 > 0 ? commonEnd_ / 2 : commonEnd_;
    // Every slider at 50 is the marker prepareCandidates reads as untouched and replaces with the
    // list's own type shares.
    typeSliders_.fill(50);
    startButton_ = runCaption;
    indicator_.reset();
    candidates_.clear();
    lastEnergy_ = 0;
    openedAt_ = now;
    phase_ = Phase::Ready;
    Q_EMIT changed();
}

void MagicProgrammer::close() {
    timer_->stop();
    phase_ = Phase::Closed;
    indicator_.reset();
    Q_EMIT changed();
}

void MagicProgrammer::reloadIfReady() {
    if (phase_ != Phase::Ready)
        return;
    // Leaving the Ready phase first lets open() pass its guard and read the list again.
    phase_ = Phase::Closed;
    open();
}

void MagicProgrammer::setEndHour(const QString& text) {
    endHour_ = text;
}

void MagicProgrammer::setEndMinute(const QString& text) {
    endMinute_ = text;
}

void MagicProgrammer::setAmPm(const QString& text) {
    amPm_ = text;
}

void MagicProgrammer::setObscurity(int value) {
    // The lower bound is min(1, commonEnd), so a commonEnd of 0 still allows 0 and 1.
    obscurity_ = std::clamp(value, std::min(1, commonEnd_), std::max(1, commonEnd_));
}

void MagicProgrammer::setTypeSlider(int type, int value) {
    if (type >= 1 && type <= kTypes)
        typeSliders_[std::size_t(type - 1)] = std::clamp(value, 0, 100);
}

int MagicProgrammer::findDance(const QString& name) {
    return index_.find(DancePrefixIndex::key(name));
}

void MagicProgrammer::start() {
    if (phase_ == Phase::Closed || phase_ == Phase::Running)
        return;
    // Rebuilt on every start, so lookups follow the database as it is now.
    index_.rebuild();
    if (phase_ == Phase::Ready) {
        // A Stopped programmer skips candidate building and keeps its codes, so candidates already
        // queued (code 0) never come back.
        if (!prepareCandidates()) {
            // The sliders may have been reset from the list's totals even on failure, so the
            // window is told; the phase stays Ready.
            Q_EMIT changed();
            return;
        }
        assignCodes();
    }
    run();
}

bool MagicProgrammer::prepareCandidates() {
    std::vector<FrequencyList::Item> items;
    if (!FrequencyList::read(
            QDir(p_.programFolder).filePath(QLatin1String(FrequencyList::kFileName)), items)) {
        p_.prompter.inform(noListMessage);
        return false;
    }
    const auto wrong = [this] {
        p_.prompter.inform(wrongMessage);
        return false;
    };
    candidates_.clear();
    for (const FrequencyList::Item& item : items) {
        if (!item.usable)
            continue;
        // Any count above 255 makes the whole list rejected.
        if (item.count > 255)
            return wrong();
        // The list runs from the most played down: the candidates are the dances played more
        // often than the obscurity setting.
        if (item.count == obscurity_)
            break;
        candidates_.push_back({item.name, 0});
    }
    if (candidates_.empty())
        return wrong();

    std::array<double, kTypes> totals{};
    double grand = 0;
    found_.clear();
    found_.reserve(candidates_.size());
    // found_ keeps each lookup so assignCodes need not search again after the question box below.
    for (const Candidate& c : candidates_) {
        const int i = findDance(c.name);
        found_.push_back(i);
        if (i < 0)
            continue;
        const DanceRecord& d = p_.database[i];
        grand += d.durationSeconds;
        if (d.danceType >= 1 && d.danceType <= kTypes)
            totals[std::size_t(d.danceType - 1)] += d.durationSeconds;
    }
    const double minutes = listedMinutes();
    // Untouched sliders take each type's percentage of the candidates' total time, truncated: 600
    // s of a type out of 1200 s gives 50.
    if (std::all_of(typeSliders_.begin(), typeSliders_.end(), [](int v) { return v == 50; })) {
        if (grand <= 0)
            return wrong();
        for (int t = 0; t < kTypes; ++t)
            typeSliders_[std::size_t(t)] = int(totals[std::size_t(t)] / grand * 100);
    }
    int sum = 0;
    // Only types with a nonzero slider count towards the time that can be filled.
    double available = 0;
    for (int t = 0; t < kTypes; ++t) {
        sum += typeSliders_[std::size_t(t)];
        if (typeSliders_[std::size_t(t)] != 0)
            available += totals[std::size_t(t)];
    }
    if (sum == 0)
        return wrong();
    const QStringList captions = typeCaptions();
    int sufficient = 0;
    for (int t = 0; t < kTypes; ++t) {
        const int slider = typeSliders_[std::size_t(t)];
        // A type is sufficient when its slider is 0 or its total time exceeds its share of the
        // session: 120 minutes at slider 25 of a sum of 100 needs more than 1800 s.
        if (slider == 0 || totals[std::size_t(t)] > minutes * 60 * slider / sum)
            ++sufficient;
        else
            p_.prompter.inform(fewerMessage(captions.value(t)));
    }
    // Fatal when no type is sufficient or the session needs more seconds than all allowed types
    // hold together.
    if (sufficient == 0 || minutes * 60 > std::floor(available)) {
        p_.prompter.informTitled(lowQuantityTitle, notEnoughMessage);
        return false;
    }
    // A yes answer means the user wants to adjust, so the start is abandoned and the phase stays
    // Ready.
    if (sufficient < kTypes &&
        p_.prompter.askYesNoTitled(lowQuantityTitle, mayNotFindMessage, true))
        return false;
    return true;
}

// Uses the dances Start has just looked up for the candidates. A question box stood between,
// so an index past the end (the database shrank meanwhile) counts as not found.
void MagicProgrammer::assignCodes() {
    int previous = 0;
    for (std::size_t k = 0; k < candidates_.size(); ++k) {
        Candidate& c = candidates_[k];
        const int i = found_[k];
        if (i >= 0 && i < p_.database.count()) {
            const DanceRecord& d = p_.database[i];
            // A candidate not found (or gone from the database) takes the code of the candidate
            // before it, or 0 when none before was found. Example: type 3, energy 2, complexity 1
            // gives 3 + 16 + 64 = 83.
            previous = d.danceType + 8 * d.energy + 64 * d.complexity;
        }
        c.code = previous;
    }
}

// Continue comes here directly: the candidates queued before the stop keep their code 0, so
// none of them is queued twice in one evening.
void MagicProgrammer::run() {
    // Recomputed on Continue too, from the end time on the lists at that moment.
    sessionEnd_ = p_.clock.now().addSecs(qint64(listedMinutes()) * 60);
    phase_ = Phase::Running;
    startButton_ = runningCaption;
    timer_->start(kFastTick);
    Q_EMIT changed();
}

void MagicProgrammer::stop() {
    if (phase_ != Phase::Running)
        return;
    timer_->stop();
    phase_ = Phase::Stopped;
    startButton_ = continueCaption;
    indicator_.reset();
    Q_EMIT changed();
}

std::chrono::milliseconds MagicProgrammer::tickInterval() const {
    return timer_->interval();
}

void MagicProgrammer::setIndicator(std::optional<quint32> colour) {
    if (indicator_ == colour)
        return;
    indicator_ = colour;
    Q_EMIT changed();
}

void MagicProgrammer::setInterval(std::chrono::milliseconds interval) {
    if (timer_->interval() != interval)
        timer_->start(interval);
}

int MagicProgrammer::queuedSeconds() {
    const double pause = p_.settings.pauseSecondsValue(p_.database.identity());
    double q = 0;
    for (int r = 0; r < ProgramQueue::kRows; ++r) {
        const QString& text = p_.queue.row(r).text;
        // Blank rows, stop entries, the teaser, announcements and names not in the database add no
        // time.
        if (text.trimmed().isEmpty() || QueueTexts::isStopEntry(text) ||
            text == QueueTexts::teaser || text == QueueTexts::announcements)
            continue;
        const int i = findDance(text);
        if (i < 0)
            continue;
        const DanceRecord& d = p_.database[i];
        const double speed = d.effectiveSpeed();
        // Duration is divided by the square of the speed, and the pause follows every dance,
        // rounding at each step: 300 s at speed 1.1 gives 248, plus a 5 s pause 253.
        q = std::round(q + d.durationSeconds / (speed * speed));
        q = std::round(q + pause);
    }
    return int(q);
}

int MagicProgrammer::walk(int draws) {
    int sum = 0;
    for (int i = 0; i < draws; ++i)
        sum += p_.random.between(0, 2) != 0 ? 1 : -1;
    return sum;
}

MagicProgrammer::Pick MagicProgrammer::pickCombination(double progress) {
    Pick pick;
    // A walk of 21 steps that rises on average, so an evening mostly climbs Easy, Medium,
    // Difficult with now and then a step aside.
    const int r = int(std::lround(walk(21) / 19.0));
    // r is -1, 0 or 1, and r is nonzero only when the walk reaches 11 or more either way. With r =
    // 0 and progress 0.6, floor(1.2) + 1 gives complexity 2.
    pick.complexity = std::clamp(int(std::floor(r + 2 * progress)) + 1, 1, 3);
    int best = -1;
    for (int t = 1; t <= kTypes; ++t) {
        // Slider plus a random bonus; the strict comparison lets the earlier type win a tie.
        const int score = typeSliders_[std::size_t(t - 1)] + p_.random.between(0, 100);
        if (score > best) {
            best = score;
            pick.type = t;
        }
    }
    do {
        // Redrawn until it differs from the last energy; after open() lastEnergy_ is 0, so the
        // first draw is always kept.
        pick.energy = p_.random.between(1, 5);
    } while (pick.energy == lastEnergy_);
    lastEnergy_ = pick.energy;
    return pick;
}

void MagicProgrammer::tick() {
    if (phase_ != Phase::Running)
        return;
    // Row 9 filled means ten entries are queued ahead: check slowly and add nothing.
    if (!p_.queue.row(9).isBlank()) {
        setInterval(kSlowTick);
        setIndicator(std::nullopt);
        return;
    }
    const int queued = queuedSeconds();
    // Back to fast ticks once the queue has run down to three entries or fewer.
    if (p_.queue.row(3).isBlank())
        setInterval(kFastTick);
    const QDateTime until = p_.clock.now().addSecs(queued);
    // Once the queue already reaches past the session end, nothing more is added, but the timer
    // keeps running.
    if (until > sessionEnd_) {
        setIndicator(std::nullopt);
        return;
    }
    const qint64 span = openedAt_.msecsTo(sessionEnd_);
    // progress is the share of the span from opening the window to the end that the queue already
    // covers; 1.0 when that span is empty.
    const double progress = span > 0 ? double(openedAt_.msecsTo(until)) / double(span) : 1.0;
    const Pick pick = pickCombination(progress);
    const int target = pick.code();
    Q_EMIT picked(pick.type, pick.energy, pick.complexity);
    setIndicator(EntryColours::rgb(0, target, 0));

    const int n = int(candidates_.size());
    const int v = 5 * std::abs(walk(26));
    // Skips the first v candidates (the most played) unless that would pass half the list.
    // Example: a walk of -4 gives v = 20; with 30 candidates 40 > 30, so the search starts at 0;
    // with 100 it starts at 20.
    const int from = 2 * v > n ? 0 : v;
    // With the last row filled the pick is still shown but nothing can be inserted.
    if (!p_.queue.row(ProgramQueue::kRows - 1).isBlank())
        return;
    for (int k = from; k < n; ++k) {
        Candidate& c = candidates_[std::size_t(k)];
        if (c.code != target)
            continue;
        const int i = findDance(c.name);
        if (i < 0 || p_.database[i].displayName.isEmpty())
            continue;
        const QString name = p_.database[i].displayName;
        p_.queue.InsertQueueEntry(p_.queue.filledRows(), {name, p_.dances.danceColour(name, 0)});
        // Code 0 never matches a pick, since every pick's code is at least 1 + 8 + 64.
        c.code = 0;
        // Playback is started only while row 1 is still blank after the insert, and only when a
        // start function was given.
        if (p_.queue.row(1).isBlank() && p_.startPlayback)
            p_.startPlayback();
        // At most one dance is queued per tick; a pick with no matching candidate queues nothing.
        break;
    }
}
