/*
 * Checks CountryHierarchy, which edits the region lines kept in Settings::regionNames, and how
 * saving changes the model's country list and filtering. SetUp loads three dances, each from a
 * different country. The tests cover building a region through the drop-down, refusing unnamed
 * rows and parentheses in names, removing a region by emptying its name (including a settings
 * format and parse), how splitLine reads stored and damaged lines, and a seeded random test that
 * every damaged line saves to a line that splits back to the same row.
 */
#include "core/settingsformat.h"
#include "selector/countryhierarchy.h"
#include "selector/criteriamatcher.h"
#include "selectorfixture.h"

#include <QRandomGenerator>

class CountryHierarchyTest : public SelectorFixture {
protected:
    void SetUp() override {
        DanceRecord a = dance("Hora");
        a.country = "Bulgaria";
        DanceRecord b = dance("Kolo");
        b.country = "Serbia";
        DanceRecord c = dance("Polka");
        c.country = "Poland";
        load({a, b, c});
    }
    // It is built after the base, so settings, model and prompter already exist.
    CountryHierarchy hierarchy{settings, model, prompter};
};

TEST_F(CountryHierarchyTest, CountriesAddedByTheDropDownMakeTheStoredLine) {
    hierarchy.opened();
    // The drop-down lists the loaded dances' countries in sorted order.
    EXPECT_EQ(hierarchy.dropDownItems(), QStringList({"Bulgaria", "Poland", "Serbia"}));
    hierarchy.chooseRow(2);
    hierarchy.editRegionName(2, "Balkan");
    hierarchy.addCountry("Bulgaria");
    hierarchy.addCountry("Serbia");
    ASSERT_TRUE(hierarchy.save());

    // The stored line is a leading space, the name, then every country followed by ", " inside
    // parentheses.
    EXPECT_EQ(settings.regionNames[2], " Balkan (Bulgaria, Serbia, )");
    EXPECT_EQ(model.countryItems(), QStringList({"  ALL", " Balkan (Bulgaria, Serbia, )",
                                                 "Bulgaria", "Poland", "Serbia"}));
    // Saving selects "All Countries", which closes the window and lets every dance pass.
    EXPECT_EQ(model.countryText(), "  ALL");
    EXPECT_EQ(actions.hierarchyCloses, 1);
    EXPECT_EQ(model.foundCount(), 3);

    // Choosing the region line keeps only the Bulgarian and Serbian dances.
    model.chooseCountry(settings.regionNames[2]);
    EXPECT_EQ(shownNames(), QStringList({"Hora", "Kolo"}));
}

TEST_F(CountryHierarchyTest, AddingToARowWithoutARegionNameIsRefused) {
    hierarchy.opened();
    hierarchy.addCountry("Poland"); // no row chosen yet
    hierarchy.chooseRow(0);
    hierarchy.addCountry("Poland");
    // Each refusal shows blankRegionMessage once: the first when no row is chosen, the second for
    // a chosen row with an empty name. Row 0 stays a default RegionRow.
    EXPECT_EQ(prompter.shown, QStringList(2, CountryHierarchy::blankRegionMessage));
    EXPECT_EQ(hierarchy.row(0), RegionRow());
}

TEST_F(CountryHierarchyTest, EmptyingANameRemovesTheRegionAlsoAfterARestart) {
    settings.regionNames[0] = " Balkan (Bulgaria, )";
    settings.regionNames[1] = " North (Poland, )";
    hierarchy.opened();
    // splitLine drops the leading space and the parentheses, but each country keeps its trailing
    // ", ".
    EXPECT_EQ(hierarchy.row(1), (RegionRow{"North", "Poland, "}));
    hierarchy.editRegionName(0, "");
    ASSERT_TRUE(hierarchy.save());
    EXPECT_EQ(settings.regionNames[0], "");
    EXPECT_FALSE(model.countryItems().contains(" Balkan (Bulgaria, )"));

    Settings restarted;
    // The restarted Settings must hold the same lines, including the emptied one.
    ASSERT_TRUE(SettingsFormat::parse(SettingsFormat::format(settings, true), restarted, true));
    EXPECT_EQ(restarted.regionNames, settings.regionNames);
}

TEST_F(CountryHierarchyTest, AParenthesisInANameIsToldOnceAndNeverSaved) {
    hierarchy.opened();
    hierarchy.editRegionName(0, "Bal(");
    hierarchy.editRegionName(0, "Bal(k");
    // Two edits contain "(", but the message is shown only once.
    EXPECT_EQ(prompter.shown, QStringList({CountryHierarchy::parenthesisMessage}));
    EXPECT_EQ(hierarchy.row(0).name, "Bal(k"); // the text stays as typed
    // The refused save leaves settings untouched and does not close the window.
    EXPECT_FALSE(hierarchy.save());
    EXPECT_EQ(settings.regionNames[0], "");
    EXPECT_EQ(actions.hierarchyCloses, 0);
}

TEST(CountryHierarchyLines, SplitReadsStoredAndDamagedLines) {
    struct Case {
        QString line;
        RegionRow row;
    } cases[] = {
        {" Balkan (Bulgaria, Serbia, )", {"Balkan", "Bulgaria, Serbia, "}},
        {" Far East (Japan, Korea (South), )", {"Far East", "Japan, Korea (South), "}},
        {" Empty ()", {"Empty", ""}},
        // Damaged in the file: no "(", no ")", nothing before the "(".
        {" Lost", {"Lost", ""}},
        {" Cut (Bulgaria, Ser", {"Cut", "Bulgaria, Ser"}},
        {"(x)", {"", "x"}},
        {"", {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryHierarchy::splitLine(c.line), c.row) << c.line.toStdString();
}

// Lines damaged at random (bytes changed, lines cut short) load into rows without harm, and a
// save turns every row into a line that reads back as the same row.
TEST_F(CountryHierarchyTest, DamagedLinesLoadAndSaveToLinesThatReadBack) {
    // The fixed seed makes the damage the same on every run.
    QRandomGenerator random(19);
    const QString good = QStringLiteral(" Balkans (Bulgaria, Greece, Macedonia, Romania, )");
    for (int round = 0; round < 200; ++round) {
        for (QString& line : settings.regionNames) {
            // The line is cut to a random length from empty to the whole text.
            line = good.left(int(random.bounded(good.size() + 1)));
            // Up to three characters are replaced by codes from 32 to 255.
            for (int flips = int(random.bounded(4)); flips > 0 && !line.isEmpty(); --flips)
                line[int(random.bounded(line.size()))] = QChar(ushort(random.bounded(32, 256)));
        }
        hierarchy.opened();
        ASSERT_TRUE(hierarchy.save());
        for (int i = 0; i < CountryHierarchy::kRows; ++i) {
            const RegionRow& row = hierarchy.row(i);
            const QString& stored = settings.regionNames[std::size_t(i)];
            // A row with an empty name must be stored as an empty line; any other row must split
            // back to itself.
            if (row.name.isEmpty()) {
                EXPECT_TRUE(stored.isEmpty());
            } else {
                EXPECT_EQ(CountryHierarchy::splitLine(stored), row) << stored.toStdString();
            }
        }
    }
}
