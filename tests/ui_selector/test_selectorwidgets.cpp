/*
 * Exercises the Selector's widgets against a real SelectorModel over a database filled in memory:
 * searching, scrolling, clicks that queue a dance or show information, accessible names, and the
 * controls of the criteria panel. SetUp loads 42 records, 40 numbered dances plus two named ones.
 * It tells the model the database opened and refreshes it, and only then lays out the search box
 * and panel in the window and shows them. FakeSelectorActions records what the widgets ask for, so
 * queued dances, snippets and editor requests are read back from it. Both widgets are children of
 * the window.
 */
#include "../selector/fakeselectoractions.h"
#include "core/dancedatabase.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/hoverstrip.h"
#include "selector/programprofile.h"
#include "selector/selectormodel.h"
#include "selector/selectorpanelmodel.h"
#include "tempfolder.h"
#include "ui/selector/accentedkeyboard.h"
#include "ui/selector/danceinfopopup.h"
#include "ui/selector/selectorcriteriapanel.h"
#include "ui/selector/selectorhoverstrip.h"
#include "ui/selector/selectorpanel.h"
#include "ui/selector/selectorsearchbox.h"
#include "virtualclock.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// Builds a record with only its name, file name, folder and country set; every other field keeps
// its default.
DanceRecord named(const QString& name, const QString& country = {}) {
    DanceRecord d;
    d.displayName = name;
    d.fileName = name + QStringLiteral(".mp3");
    d.folder = QStringLiteral("/music");
    d.country = country;
    return d;
}

class SelectorWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<DanceRecord> records;
        // Even i gives Israel and odd i Romania; names are padded to two digits, as in "Dance 05".
        for (int i = 0; i < 40; ++i)
            records.push_back(named(QStringLiteral("Dance %1").arg(i, 2, 10, QLatin1Char('0')),
                                    i % 2 ? QStringLiteral("Romania") : QStringLiteral("Israel")));
        records.push_back(named(QString::fromUtf16(u"Schöner Wälzer"), QStringLiteral("Germany")));
        records.push_back(named(QStringLiteral("Tino Mori"), QStringLiteral("Macedonia")));
        // The records and countries are in place before databaseOpened and RefreshSelector run, so
        // the model starts from the full list.
        database.records() = records;
        for (const DanceRecord& d : records)
            database.addCountry(d.country);
        model.databaseOpened();
        model.RefreshSelector();

        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(searchBox);
        layout->addWidget(panel);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        searchBox->setFocus();
    }

    // Reads the 23 name labels and keeps the non-empty ones, so fewer matches give a shorter list.
    QStringList shownRows() const {
        QStringList rows;
        for (int r = 0; r < 23; ++r) {
            if (!panel->nameLabel(r)->text().isEmpty())
                rows << panel->nameLabel(r)->text();
        }
        return rows;
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    FakeSelectorActions actions;
    SelectorModel model{database, settings, clock, actions, notice};
    HoverStrip hover{database, settings};
    // The profile sees the fake's visible queue entries and finds no record for any name.
    ProgramProfile profile{[this] { return actions.visibleQueueEntries(); },
                           [](const QString&) -> const DanceRecord* { return nullptr; }};
    SelectorPanelModel panelModel{model, database, settings, actions, hover, profile};
    QWidget window;
    // Created with window as parent, which deletes them. window is declared first, so it exists
    // when they are built.
    SelectorSearchBox* searchBox = new SelectorSearchBox(model, &window);
    SelectorPanel* panel = new SelectorPanel(model, panelModel, &window);
};

} // namespace

TEST_F(SelectorWidgets, TypingASearchFillsTheRows) {
    QTest::keyClicks(searchBox, QStringLiteral("*walz"));
    // The starred search finds the umlaut name though it was typed without the umlaut, and the
    // scroll bar hides when there is one match.
    EXPECT_EQ(shownRows(), QStringList({QString::fromUtf16(u"Schöner Wälzer")}));
    EXPECT_EQ(panel->foundLabel()->text(), QStringLiteral("Found: 1"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel->foundLabel())->text(QAccessible::Name),
              QStringLiteral("Found: 1"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(panel->foundLabel())->text(QAccessible::Description),
        QStringLiteral("Found"));
    EXPECT_FALSE(panel->scrollBar()->isVisible());

    // Backspacing to empty brings the whole list back, from the top, with its scroll bar.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(searchBox, Qt::Key_Backspace);
    // Five backspaces removed the five typed characters.
    EXPECT_EQ(searchBox->text(), QString());
    EXPECT_EQ(model.foundCount(), 42);
    EXPECT_EQ(panel->nameLabel(0)->text(), QStringLiteral("Dance 00"));
    EXPECT_TRUE(panel->scrollBar()->isVisible());
    // With 42 found, the bar runs from -1 to 40, and row 0 shows Dance 00.
    EXPECT_EQ(panel->scrollBar()->minimum(), -1);
    EXPECT_EQ(panel->scrollBar()->maximum(), 40);
}

TEST_F(SelectorWidgets, PlainTypingJumpsAndEnterQueuesTheTopMatch) {
    QTest::keyClicks(searchBox, QStringLiteral("dance 3"));
    // Plain text jumps instead of filtering: the top row is the first match, Dance 30, at scroll
    // value 29, one less than its index 30.
    EXPECT_EQ(panel->nameLabel(0)->text(), QStringLiteral("Dance 30"));
    EXPECT_EQ(panel->scrollBar()->value(), 29);
    // Enter queues that top match and leaves the typed text in the box.
    QTest::keyClick(searchBox, Qt::Key_Return);
    EXPECT_EQ(actions.queued, QStringList({"Dance 30"}));
    EXPECT_EQ(searchBox->text(), QStringLiteral("dance 3"));
}

TEST_F(SelectorWidgets, TypingOverTheSelectionReplacesTheWholeText) {
    QTest::keyClicks(searchBox, QStringLiteral("*mori"));
    EXPECT_EQ(model.foundCount(), 1);
    // Typing over a full selection replaces it with the one key and clears the selection; the list
    // also goes back to all 42.
    searchBox->selectAll();
    QTest::keyClick(searchBox, Qt::Key_T);
    EXPECT_EQ(searchBox->text(), QStringLiteral("t"));
    EXPECT_EQ(searchBox->cursorPosition(), 1);
    EXPECT_FALSE(searchBox->hasSelectedText());
    EXPECT_EQ(model.foundCount(), 42) << "emptying the box refreshed the list";

    // Part of the text selected: the typed key still ends up alone in the box.
    QTest::keyClicks(searchBox, QStringLiteral("ino"));
    searchBox->setSelection(1, 2);
    // With "tino" in the box and only "in" selected (start 1, length 2), typing D still leaves
    // only "d".
    QTest::keyClick(searchBox, Qt::Key_D);
    EXPECT_EQ(searchBox->text(), QStringLiteral("d"));
}

TEST_F(SelectorWidgets, ScrollBarAndWheelMoveTheRows) {
    panel->scrollBar()->setValue(10);
    // Scroll value 10 puts Dance 11 on top, the same offset of one as value 29 with Dance 30.
    EXPECT_EQ(panel->nameLabel(0)->text(), QStringLiteral("Dance 11"));
    settings.wheelScrollAmount = QStringLiteral("3");
    // With the wheel amount set to "3", one notch down moves the position from 10 to 13, bringing
    // Dance 14 to the top.
    QWheelEvent wheel(QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(panel, &wheel);
    EXPECT_EQ(model.scrollPosition(), 13);
    EXPECT_EQ(panel->nameLabel(0)->text(), QStringLiteral("Dance 14"));
}

TEST_F(SelectorWidgets, BoxClicksQueueAndRightPressShowsTheInformation) {
    // A left click on a row's box queues that row's dance.
    QTest::mouseClick(panel->boxLabel(2), Qt::LeftButton);
    EXPECT_EQ(actions.queued, QStringList({"Dance 02"}));

    // The popup and the snippet last only while the right button is held: the press shows the
    // information and starts one snippet, and the release hides it and ends the snippet once.
    QTest::mousePress(panel->boxLabel(1), Qt::RightButton);
    EXPECT_TRUE(panel->infoPopup()->isVisible());
    EXPECT_TRUE(panel->infoPopup()->text().startsWith(QStringLiteral("Dance:\tDance 01")));
    EXPECT_EQ(actions.snippets, QStringList({"Dance 01"}));
    QTest::mouseRelease(panel->boxLabel(1), Qt::RightButton);
    EXPECT_FALSE(panel->infoPopup()->isVisible());
    EXPECT_EQ(actions.snippetEnds, 1);

    // Clicking a name asks for the editor at database index 4, the dance shown in row 4 at scroll
    // top.
    QTest::mouseClick(panel->nameLabel(4), Qt::LeftButton);
    ASSERT_EQ(actions.editorRequests.size(), 1);
    EXPECT_EQ(actions.editorRequests[0].databaseIndex, 4);
}

TEST_F(SelectorWidgets, PanelAndRowsAreNamedForAssistiveTechnology) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Selector"));
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    // Rows 0 and 22 are the first and last of the 23 visible rows.
    EXPECT_TRUE(names.contains(QStringLiteral("Dance 00")));
    EXPECT_TRUE(names.contains(QStringLiteral("Dance 22")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(searchBox)->text(QAccessible::Name),
              QStringLiteral("Search"));
}

TEST_F(SelectorWidgets, CriteriaPanelRefreshesTheList) {
    SelectorCriteriaPanel criteria(model);
    criteria.show();
    QComboBox* country = criteria.countryBox();
    // The country box lists "  ALL" first. Setting the index is followed by an explicit activated
    // signal, as a user's choice would send.
    EXPECT_EQ(country->itemText(0), QStringLiteral("  ALL"));
    const int macedonia = country->findText(QStringLiteral("Macedonia"));
    ASSERT_GE(macedonia, 0);
    country->setCurrentIndex(macedonia);
    Q_EMIT country->activated(macedonia);
    EXPECT_EQ(shownRows(), QStringList({"Tino Mori"}));

    // A "2" in the first week box is stored as text, and no record passes it. Super clear then
    // empties that box along with every other criterion.
    QTest::keyClicks(criteria.weekBox(0), QStringLiteral("2"));
    EXPECT_EQ(model.criteria().playedWithinWeeks, QStringLiteral("2"));
    EXPECT_EQ(model.foundCount(), 0);
    QTest::mouseClick(criteria.superClearButton(), Qt::LeftButton);
    EXPECT_EQ(model.foundCount(), 42);
    EXPECT_EQ(criteria.weekBox(0)->text(), QString());
    EXPECT_EQ(country->currentText(), QStringLiteral("  ALL"));
}

// Types and styles without a caption are not offered; a type option wears its colour.
TEST_F(SelectorWidgets, OptionsFollowTheOpenDatabasesCaptions) {
    // Only the first two type captions and the first style caption are set, so only those options
    // and the "All" options are visible.
    settings.typeCaptions[Database1] = {"Line", "Circle", "", "", "", "", "", ""};
    settings.styleCaptions[Database1] = {"Party", "", "", "", "", "", "", ""};
    // For this colour, the Line option's style sheet is expected to give white text.
    settings.typeColours[Database1][0] = 0x000080; // dark red: white text
    model.databaseOpened();
    SelectorCriteriaPanel criteria(model);
    criteria.show();
    QStringList types, styles;
    // Groups are told apart by the accessible name of each button's parent; hidden options are
    // skipped.
    for (QRadioButton* b : criteria.findChildren<QRadioButton*>()) {
        if (!b->isVisible())
            continue;
        const QString group = b->parentWidget()->accessibleName();
        if (group == QStringLiteral("Type"))
            types << b->text();
        else if (group == QStringLiteral("Style"))
            styles << b->text();
        if (b->text() == QStringLiteral("Line")) {
            EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("color: white")));
        }
    }
    EXPECT_EQ(types, QStringList({"Line", "Circle", "All Types"}));
    EXPECT_EQ(styles, QStringList({"Party", "All Styles"}));
}

// Every option of the four option frames, clicked once: the Selector then shows exactly the
// dances of that value. The frame's "All" option, clicked last, brings them all back.
TEST_F(SelectorWidgets, EveryCriteriaOptionShowsItsDances) {
    // Both the type and the style options get the captions C1 to C8.
    EightTexts captions;
    for (int i = 0; i < 8; ++i)
        captions[std::size_t(i)] = QStringLiteral("C%1").arg(i + 1);
    settings.typeCaptions[Database1] = captions;
    settings.styleCaptions[Database1] = captions;
    // Value v is held by v + 1 dances and 0 by the rest, so every value of a frame has a count
    // of its own and an option standing for the wrong value shows the wrong count.
    auto spread = [](int i, int top) {
        // Value v goes to v + 1 consecutive indexes, starting at the sum of the earlier block
        // sizes. With top 3, indexes 0–1 get 1, 2–4 get 2, 5–8 get 3, and 9 onward get 0. With top
        // 8, the last block (value 8) covers indexes 35–43.
        int first = 0;
        for (int v = 1; v <= top; first += v + 1, ++v) {
            if (i >= first && i <= first + v)
                return std::uint8_t(v);
        }
        return std::uint8_t(0);
    };
    std::vector<DanceRecord> records;
    for (int i = 0; i < 60; ++i) {
        DanceRecord d = named(QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')));
        d.complexity = spread(i, 3);
        // Type and style count from the other end (59 - i), so their blocks sit at the high
        // indexes.
        d.danceType = spread(59 - i, 8);
        d.energy = spread(i, 5);
        d.style = spread(59 - i, 8);
        records.push_back(d);
    }
    // These 60 records replace the fixture's, and the criteria panel goes into the window's layout
    // so its options are shown and can be clicked.
    database.records() = records;
    model.databaseOpened();
    model.RefreshSelector();
    SelectorCriteriaPanel criteria(model);
    window.layout()->addWidget(&criteria);
    criteria.show();

    using Field = std::uint8_t DanceRecord::*;
    // Member pointers let one loop read whichever field a frame filters on.
    const std::map<QString, Field> fields = {
        {QStringLiteral("Complexity"), &DanceRecord::complexity},
        {QStringLiteral("Type"), &DanceRecord::danceType},
        {QStringLiteral("Energy"), &DanceRecord::energy},
        {QStringLiteral("Style"), &DanceRecord::style}};
    // The value each option stands for, by caption (the uncaptioned energies by their
    // accessible names); no value: every dance.
    std::map<QString, std::optional<int>> values = {
        {QStringLiteral("Easy"), 1},          {QStringLiteral("Medium"), 2},
        {QStringLiteral("Difficult"), 3},     {QStringLiteral("     Slow"), 1},
        {QStringLiteral("Medium - Slow"), 4}, {QStringLiteral("     Mediuum"), 2},
        {QStringLiteral("Medium - Fast"), 5}, {QStringLiteral("     Fast"), 3},
    };
    // The numbered captions map C1 to 1 up to C8 to 8, and the four "All" options map to no value.
    for (int i = 0; i < 8; ++i)
        values[captions[std::size_t(i)]] = i + 1;
    for (const char* all : {"All Levels", "All Types", "All Energies", "All Styles"})
        values[QLatin1String(all)] = std::nullopt;

    int clicked = 0;
    for (const auto& [frameName, field] : fields) {
        QWidget* frame = nullptr;
        // The frame is the QGroupBox whose accessible name is the field's name; if several match,
        // the last one wins.
        for (QWidget* w : criteria.findChildren<QWidget*>()) {
            if (w->accessibleName() == frameName && w->inherits("QGroupBox"))
                frame = w;
        }
        ASSERT_NE(frame, nullptr) << frameName.toStdString();
        for (QRadioButton* option : frame->findChildren<QRadioButton*>()) {
            // An option with no text is looked up by its accessible name instead.
            const QString name =
                option->text().isEmpty() ? option->accessibleName() : option->text();
            const auto value = values.find(name);
            ASSERT_NE(value, values.end()) << name.toStdString();
            int expected = 0;
            // The expected count is every record for an option with no value, otherwise the
            // records whose field equals the value. For example, Complexity "Medium" expects 3,
            // the indexes 2–4.
            for (const DanceRecord& d : records)
                expected += !value->second || d.*field == *value->second;
            // On the option's round mark: a wide option without a caption takes no click
            // elsewhere.
            QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier,
                              QPoint(option->height() / 2, option->height() / 2));
            ++clicked;
            EXPECT_TRUE(option->isChecked()) << name.toStdString();
            EXPECT_EQ(panel->foundLabel()->text(), QStringLiteral("Found: %1").arg(expected))
                << frameName.toStdString() << ": " << name.toStdString();
        }
    }
    // Complexity 3 + 1, type 8 + 1, energy 5 + 1, style 8 + 1.
    EXPECT_EQ(clicked, 28) << "an option was not found in its frame";
}

// Assistive technology toggles a box or sets a text without a click or a key stroke; the model
// takes every such change, and the panel's own updates do not come back as changes.
TEST_F(SelectorWidgets, CriteriaSetWithoutTheMouseReachTheModel) {
    // Only the first repertoire caption is set, giving a single "Club" box. Records 3 and 5 carry
    // it, and record 5 is also preferred.
    settings.repertoireCaptions[Database1] = {"Club", "", "", "", "", "", "", ""};
    database.records()[3].repertoireFlags = 1;
    database.records()[5].preferred = 1;
    database.records()[5].repertoireFlags = 1;
    model.databaseOpened();
    SelectorCriteriaPanel criteria(model);
    window.layout()->addWidget(&criteria);
    criteria.show();
    auto button = [&](const QString& text) -> QAbstractButton* {
        for (QAbstractButton* b : criteria.findChildren<QAbstractButton*>()) {
            if (b->text() == text)
                return b;
        }
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    };
    // Toggles through the accessible action interface, the path assistive technology takes, with
    // no mouse or key event.
    auto toggleByAccessibility = [](QAbstractButton* b) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };

    toggleByAccessibility(button(QStringLiteral("Club")));
    EXPECT_EQ(model.criteria().repertoireMask, 1);
    // Club alone finds records 3 and 5; adding Show preferred leaves only record 5.
    EXPECT_EQ(model.foundCount(), 2);
    button(QStringLiteral("Show preferred"))->setChecked(true);
    EXPECT_TRUE(model.criteria().preferredOnly);
    EXPECT_EQ(model.foundCount(), 1);
    button(QStringLiteral("Club"))->setChecked(false);
    button(QStringLiteral("Show preferred"))->setChecked(false);
    // Unchecking both boxes directly, with no events, still reaches the model and brings back all
    // 42.
    EXPECT_EQ(model.foundCount(), 42);

    // Record 7 gets complexity 2 after databaseOpened, and Medium is expected to find exactly one
    // dance.
    database.records()[7].complexity = 2;
    toggleByAccessibility(button(QStringLiteral("Medium")));
    EXPECT_EQ(model.criteria().complexity, 2);
    EXPECT_EQ(model.foundCount(), 1);
    button(QStringLiteral("All Styles"))->setChecked(true);
    // All Styles is stored as -1 in the criteria.
    EXPECT_EQ(model.criteria().style, -1);
    EXPECT_TRUE(button(QStringLiteral("All Styles"))->isChecked());
    button(QStringLiteral("All Levels"))->setChecked(true);
    EXPECT_EQ(model.foundCount(), 42);

    criteria.useRangeBox()->setChecked(true);
    EXPECT_TRUE(model.criteria().useYearRange);
    criteria.useRangeBox()->setChecked(false);
    EXPECT_FALSE(model.criteria().useYearRange);

    // Text set straight on the combo's line edit reaches the model as the country.
    criteria.countryBox()->lineEdit()->setText(QStringLiteral("Israel"));
    EXPECT_EQ(model.criteria().country, QStringLiteral("Israel"));
    // Choosing an entry of the list without a click filters at once.
    criteria.countryBox()->setCurrentIndex(criteria.countryBox()->findText("Germany"));
    EXPECT_EQ(model.criteria().country, QStringLiteral("Germany"));
    EXPECT_EQ(shownRows(), QStringList({QString::fromUtf16(u"Schöner Wälzer")}));
    criteria.weekBox(1)->setText(QStringLiteral("3"));
    EXPECT_EQ(model.criteria().notPlayedWithinWeeks, QStringLiteral("3"));
    criteria.choreographerBox()->lineEdit()->setText(QStringLiteral("Ann"));
    EXPECT_EQ(model.criteria().choreographer, QStringLiteral("Ann"));
    criteria.substringsBox()->setChecked(true);
    EXPECT_TRUE(model.searchSubstrings());

    // The clearing command writes the controls; none of that comes back as a choice.
    QSignalSpy changes(&model, &SelectorModel::criteriaChanged);
    model.superClear();
    // superClear emits criteriaChanged only once, although it writes several controls.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(criteria.weekBox(1)->text(), QString());
    // After clearing, the criteria equal a default SelectionCriteria, and the substrings box is
    // unchecked.
    EXPECT_EQ(model.criteria(), SelectionCriteria{});
    EXPECT_FALSE(criteria.substringsBox()->isChecked());
}

TEST(AccentedKeyboardWindow, LeftClickTypesAndCopiesRightClickOnlyCopies) {
    accentedKeyboard keyboard;
    keyboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keyboard));
    // Copying is observed through the copiedToClipboard signal, and wait allows up to 1000 ms, so
    // the copy may arrive after the click returns.
    QSignalSpy copied(&keyboard, &accentedKeyboard::copiedToClipboard);

    // Each click lands 4 pixels right of and below the cell's centre.
    const QPoint e = keyboard.cellRect(1, 1).center().toPoint() + QPoint(4, 4); // É
    QTest::mouseClick(&keyboard, Qt::LeftButton, {}, e);
    EXPECT_EQ(keyboard.textArea()->text(), QStringLiteral(u"É"));
    ASSERT_TRUE(copied.wait(1000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(u"É"));

    const QPoint ss = keyboard.cellRect(7, 7).center().toPoint() + QPoint(4, 4); // ß
    // A right click copies ß but leaves the text area holding only É.
    QTest::mouseClick(&keyboard, Qt::RightButton, {}, ss);
    ASSERT_TRUE(copied.wait(1000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(u"ß"));
    EXPECT_EQ(keyboard.textArea()->text(), QStringLiteral(u"É"));

    // The empty eighth cell of the first row does nothing.
    QTest::mouseClick(&keyboard, Qt::LeftButton, {},
                      keyboard.cellRect(0, 7).center().toPoint() + QPoint(4, 4));
    EXPECT_EQ(keyboard.textArea()->text(), QStringLiteral(u"É"));

    QString shownTitle;
    // The help presenter is replaced by a lambda that records the title, so no help window opens.
    keyboard.setHelpPresenter([&](const QString& title, const QString&) { shownTitle = title; });
    QTest::mouseClick(keyboard.helpButton(), Qt::LeftButton);
    EXPECT_EQ(shownTitle, QStringLiteral("DunmoPlayer -- Accented Character Entry"));
}

TEST(AccentedKeyboardWindow, GridLettersAreAccessibleButtons) {
    accentedKeyboard keyboard;
    keyboard.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&keyboard);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Accented Characters"));
    QAccessibleInterface* oe = nullptr;
    int letters = 0;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // Letters are accessible children with the Button role and a one-character name, and 69 of
        // them are expected.
        if (child->role() == QAccessible::Button && child->text(QAccessible::Name).size() == 1) {
            ++letters;
            if (child->text(QAccessible::Name) == QStringLiteral(u"Œ"))
                oe = child;
        }
    }
    EXPECT_EQ(letters, 69);
    ASSERT_NE(oe, nullptr);
    EXPECT_EQ(iface->indexOfChild(oe) >= 0, true);
    // The press action on the Œ child types it, as a click would.
    oe->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(keyboard.textArea()->text(), QStringLiteral(u"Œ"));
}
