#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class Prompter;
class SelectorModel;
struct Settings;

// One region of the country hierarchy: its name and the free text listing its countries.
struct RegionRow {
    QString name;
    QString countries;
    bool operator==(const RegionRow&) const = default;
};

// The "Define Country Hierarchy" window as a model: sixteen region rows, the drop-down of
// countries that adds to the chosen row, and the save that turns the rows into the region
// entries of the Selector's country list (kept in the settings as regionNames).
class CountryHierarchy : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 16;
    static const QString blankRegionMessage;
    static const QString parenthesisMessage;

    CountryHierarchy(Settings& settings, SelectorModel& selector, Prompter& prompter,
                     QObject* parent = nullptr);

    // A stored line " name (countries)" split into its parts, and put together again.
    static RegionRow splitLine(const QString& line);
    static QString joinLine(const RegionRow& row);

    // The window opens: the drop-down lists the Selector's countries (not its regions) and
    // every stored line fills its row.
    void opened();

    const RegionRow& row(int i) const { return rows_[std::size_t(i)]; }
    QStringList dropDownItems() const { return dropDown_; }
    // -1 until a row is clicked.
    int chosenRow() const { return chosen_; }

    // A click in a row's name or country box.
    void chooseRow(int i);
    // An entry chosen in the drop-down: added with ", " to the chosen row's countries.
    void addCountry(const QString& entry);
    void editRegionName(int i, const QString& text);
    void editCountries(int i, const QString& text);
    // "&Save Hierarchy": false (nothing saved) while a region name holds "(".
    bool save();

Q_SIGNALS:
    void changed();

private:
    bool validRow(int i) const { return i >= 0 && i < kRows; }

    Settings& settings_;
    SelectorModel& selector_;
    Prompter& prompter_;
    std::array<RegionRow, kRows> rows_;
    QStringList dropDown_;
    int chosen_ = -1;
};
