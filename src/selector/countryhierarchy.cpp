#include "selector/countryhierarchy.h"

#include "core/prompter.h"
#include "core/settings.h"
#include "selector/selectormodel.h"

const QString CountryHierarchy::blankRegionMessage = QStringLiteral("The Region must not be blank");
const QString CountryHierarchy::parenthesisMessage =
    QStringLiteral("Unfortunately, using parenthesis in region names will confuse the program.  "
                   "Please use some other character");

CountryHierarchy::CountryHierarchy(Settings& settings, SelectorModel& selector, Prompter& prompter,
                                   QObject* parent)
    : QObject(parent), settings_(settings), selector_(selector), prompter_(prompter) {}

RegionRow CountryHierarchy::splitLine(const QString& line) {
    // " name (countries)": the name runs from the second character to the blank before the
    // first "(", the countries from after it to the closing ")". A line damaged in the
    // settings file still gives a row the user can mend.
    const qsizetype open = line.indexOf(u'(');
    if (open < 0)
        return {line.mid(1).trimmed(), {}};
    RegionRow row;
    row.name = line.mid(1, std::max<qsizetype>(open - 2, 0));
    row.countries = line.mid(open + 1);
    if (row.countries.endsWith(u')'))
        row.countries.chop(1);
    return row;
}

QString CountryHierarchy::joinLine(const RegionRow& row) {
    return QLatin1Char(' ') + row.name + QStringLiteral(" (") + row.countries + QLatin1Char(')');
}

void CountryHierarchy::opened() {
    // Countries only: the regions stand at the head of the Selector's list with a blank first.
    dropDown_.clear();
    for (const QString& entry : selector_.countryItems()) {
        if (!entry.startsWith(u' '))
            dropDown_ << entry;
    }
    for (int i = 0; i < kRows; ++i) {
        const QString& line = settings_.regionNames[std::size_t(i)];
        rows_[std::size_t(i)] = line.isEmpty() ? RegionRow() : splitLine(line);
    }
    chosen_ = -1;
    Q_EMIT changed();
}

void CountryHierarchy::chooseRow(int i) {
    if (!validRow(i) || i == chosen_)
        return;
    chosen_ = i;
    Q_EMIT changed();
}

void CountryHierarchy::addCountry(const QString& entry) {
    if (!validRow(chosen_) || rows_[std::size_t(chosen_)].name.isEmpty()) {
        prompter_.inform(blankRegionMessage);
        return;
    }
    rows_[std::size_t(chosen_)].countries += entry + QStringLiteral(", ");
    Q_EMIT changed();
}

void CountryHierarchy::editRegionName(int i, const QString& text) {
    if (!validRow(i) || rows_[std::size_t(i)].name == text)
        return;
    // Told once for each "(" that comes in, not again at every later key.
    const bool newParenthesis = text.count(u'(') > rows_[std::size_t(i)].name.count(u'(');
    rows_[std::size_t(i)].name = text;
    Q_EMIT changed();
    if (newParenthesis)
        prompter_.inform(parenthesisMessage);
}

void CountryHierarchy::editCountries(int i, const QString& text) {
    if (!validRow(i) || rows_[std::size_t(i)].countries == text)
        return;
    rows_[std::size_t(i)].countries = text;
    Q_EMIT changed();
}

bool CountryHierarchy::save() {
    // A "(" in a name would split the stored line in the wrong place when it is read back.
    for (const RegionRow& row : rows_) {
        if (row.name.contains(u'(')) {
            prompter_.inform(parenthesisMessage);
            return false;
        }
    }
    for (int i = 0; i < kRows; ++i) {
        const RegionRow& row = rows_[std::size_t(i)];
        settings_.regionNames[std::size_t(i)] = row.name.isEmpty() ? QString() : joinLine(row);
    }
    // The Selector's country list takes the regions from the settings; choosing "All
    // Countries" refreshes it and closes this window.
    selector_.chooseAllCountries();
    return true;
}
