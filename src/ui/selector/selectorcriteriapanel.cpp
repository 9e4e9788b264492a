/*
 * Lays out the dance-selection controls and binds them both ways to a SelectorModel. Each
 * control's handler passes its new value to the model, and the model's criteriaChanged signal runs
 * refresh. refresh writes the whole SelectionCriteria, and the model's captions, colours, lists
 * and ranges, back into the controls. updating_ stays true for the length of refresh, and many
 * controls are also signal-blocked while they are set, so those writes are not taken as the user's
 * choices. Radio groups carry criterion values in optionValues_ beside their button ids, and the
 * country and choreographer edits pass single letter keys to the model instead of editing the
 * text.
 */
#include "ui/selector/selectorcriteriapanel.h"

#include "queue/queueentry.h"
#include "selector/selectormodel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Arrow keys move a year slider by 5; paging through the trough moves it by 30.
constexpr int kSliderArrowStep = 5;
constexpr int kSliderTroughStep = 30;

} // namespace

SelectorCriteriaPanel::SelectorCriteriaPanel(SelectorModel& selector, QWidget* parent)
    : QWidget(parent), selector_(selector) {
    setObjectName(QStringLiteral("criteriaPanel"));
    setAccessibleName(QStringLiteral("Selection criteria"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);

    // Position sets the button id and the number is the value given to the model. Easy is id 0
    // with value 1, and All Levels is id 3 with value 0.
    grid->addWidget(optionFrame(QStringLiteral("Complexity"), complexity_,
                                {{QStringLiteral("Easy"), 1},
                                 {QStringLiteral("Medium"), 2},
                                 {QStringLiteral("Difficult"), 3},
                                 {QStringLiteral("All Levels"), 0}}),
                    0, 0);
    // Eight type buttons without captions, valued 1 to 8; refresh gives them the model's captions
    // and hides any that have none.
    QList<std::pair<QString, int>> types;
    for (int i = 0; i < 8; ++i)
        types.append({QString(), i + 1});
    types.append({QStringLiteral("All Types"), 0});
    grid->addWidget(optionFrame(QStringLiteral("Type"), type_, types, &typeButtons_), 0, 1, 2, 1);
    // The two in-between energies have no caption of their own on screen.
    QList<QRadioButton*> energyButtons;
    // Energy values do not follow screen order: ids 0 to 4 carry the values 1, 4, 2, 5 and 3, and
    // All Energies carries 0.
    grid->addWidget(optionFrame(QStringLiteral("Energy"), energy_,
                                {{QStringLiteral("     Slow"), 1},
                                 {QString(), 4},
                                 {QStringLiteral("     Mediuum"), 2},
                                 {QString(), 5},
                                 {QStringLiteral("     Fast"), 3},
                                 {QStringLiteral("All Energies"), 0}},
                                &energyButtons),
                    1, 0);
    // Buttons 1 and 3 are the two energies without a caption, valued 4 and 5.
    energyButtons[1]->setAccessibleName(QStringLiteral("Medium - Slow"));
    energyButtons[3]->setAccessibleName(QStringLiteral("Medium - Fast"));
    QList<std::pair<QString, int>> styles;
    for (int i = 0; i < 8; ++i)
        styles.append({QString(), i + 1});
    // The style group alone uses -1, not 0, for its all-option.
    styles.append({QStringLiteral("All Styles"), -1});
    grid->addWidget(optionFrame(QStringLiteral("Style"), style_, styles, &styleButtons_), 0, 2, 2,
                    1);

    // The option frames take grid rows 0 and 1; each section below spans all three columns.
    grid->addWidget(buildCountry(), 2, 0, 1, 3);
    grid->addWidget(buildChoreographer(), 3, 0, 1, 3);
    grid->addWidget(buildTimePeriod(), 4, 0, 1, 3);
    grid->addWidget(buildWeeks(), 5, 0, 1, 3);
    grid->addWidget(buildRepertoire(), 6, 0, 1, 3);

    auto* checks = new QHBoxLayout;
    preferred_ = new QCheckBox(QStringLiteral("Show preferred"), this);
    substrings_ = new QCheckBox(QStringLiteral("Search using substrings"), this);
    checks->addWidget(preferred_);
    checks->addWidget(substrings_);
    grid->addLayout(checks, 7, 0, 1, 3);
    // The check boxes report straight to the model, unless refresh is the one setting them.
    connect(preferred_, &QCheckBox::toggled, this, [this](bool on) {
        if (!updating_)
            selector_.setPreferredOnly(on);
    });
    connect(substrings_, &QCheckBox::toggled, this, [this](bool on) {
        if (!updating_)
            selector_.setSearchSubstrings(on);
    });

    auto* buttons = new QHBoxLayout;
    clear_ = new QPushButton(QStringLiteral("&Clr Selections  < ctrl >+c"), this);
    superClear_ = new QPushButton(QStringLiteral("&Super Clear  < ctrl >+s"), this);
    buttons->addWidget(clear_);
    buttons->addWidget(superClear_);
    grid->addLayout(buttons, 8, 0, 1, 3);
    // The buttons call the model directly; the panel changes only when the model reports
    // criteriaChanged.
    connect(clear_, &QPushButton::clicked, &selector_, &SelectorModel::clearMajorSelections);
    connect(superClear_, &QPushButton::clicked, &selector_, &SelectorModel::superClear);

    onOptionChosen(complexity_, [this](int value) { selector_.setComplexity(value); });
    onOptionChosen(type_, [this](int value) { selector_.setDanceType(value); });
    onOptionChosen(energy_, [this](int value) { selector_.setEnergy(value); });
    onOptionChosen(style_, [this](int value) { selector_.setStyle(value); });
    // Connected before the first refresh, so the panel starts with the model's current criteria
    // and follows every later change.
    connect(&selector_, &SelectorModel::criteriaChanged, this, &SelectorCriteriaPanel::refresh);
    refresh();
}

// Builds a titled column of radio buttons in one exclusive group and returns the frame. The
// caller's member is set through the group reference. When a list is passed, the new buttons are
// appended to it in option order.
QGroupBox* SelectorCriteriaPanel::optionFrame(const QString& title, QButtonGroup*& group,
                                              const QList<std::pair<QString, int>>& options,
                                              QList<QRadioButton*>* buttons) {
    auto* frame = new QGroupBox(title, this);
    frame->setAccessibleName(title);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    group = new QButtonGroup(frame);
    // The group's ids are the options' places; the criterion's value ("All Styles" is -1, which
    // the group would take as "assign an id") travels in a list beside them.
    QList<int>& values = optionValues_[group];
    for (const auto& [caption, value] : options) {
        auto* button = new QRadioButton(caption, frame);
        // The id is the option's position: the third option gets id 2, and values[2] holds its
        // value.
        group->addButton(button, int(values.size()));
        values.append(value);
        layout->addWidget(button);
        if (buttons)
            buttons->append(button);
    }
    return frame;
}

// An option acts when it becomes checked, however that happens: a click, a key, or assistive
// technology toggling it. The panel's own updates are not the Programmer's choice.
void SelectorCriteriaPanel::onOptionChosen(QButtonGroup* group, std::function<void(int)> set) {
    // idToggled fires both for the button turned off and for the one turned on, and only the
    // checked one passes its value. QList::value gives 0 for an id that has no entry.
    connect(group, &QButtonGroup::idToggled, this,
            [this, group, set = std::move(set)](int id, bool checked) {
                if (checked && !updating_)
                    set(optionValues_.value(group).value(id));
            });
}

QWidget* SelectorCriteriaPanel::buildCountry() {
    countryFrame_ = new QGroupBox(QStringLiteral("Country"), this);
    countryFrame_->setAccessibleName(QStringLiteral("Country"));
    // The frame is filtered for double-clicks and the line edit for letter keys; eventFilter
    // handles both.
    countryFrame_->installEventFilter(this);
    auto* layout = new QHBoxLayout(countryFrame_);
    country_ = new QComboBox(countryFrame_);
    country_->setEditable(true);
    // NoInsert keeps typed text out of the item list; what is typed goes to editCountryText
    // instead.
    country_->setInsertPolicy(QComboBox::NoInsert);
    country_->setAccessibleName(QStringLiteral("Country"));
    country_->lineEdit()->installEventFilter(this);
    allCountries_ = new QRadioButton(QStringLiteral("All Countries"), countryFrame_);
    // Without auto-exclusion this lone radio button can be unchecked by a click, which the toggled
    // handler below depends on.
    allCountries_->setAutoExclusive(false);
    layout->addWidget(country_, 1);
    layout->addWidget(allCountries_);
    // A choice from the list: by the mouse or keys (activated, also for the entry shown) or by
    // assistive technology, which only moves the current entry.
    connect(country_, &QComboBox::activated, this,
            [this](int index) { selector_.chooseCountry(country_->itemText(index)); });
    connect(country_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 and changes made during refresh are skipped.
        if (!updating_ && index >= 0)
            selector_.chooseCountry(country_->itemText(index));
    });
    connect(country_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!updating_)
            selector_.editCountryText(text);
    });
    // Unchecking it by hand checks it again: the option chooses every country.
    connect(allCountries_, &QRadioButton::toggled, this, [this] {
        // The toggle calls chooseAllCountries in either direction, and refresh then sets the check
        // from allCountriesChecked().
        if (!updating_)
            selector_.chooseAllCountries();
    });
    return countryFrame_;
}

// Follows the country box without the all-countries option or the double-click: list picks, typed
// text and letter keys each go to their own model call.
QWidget* SelectorCriteriaPanel::buildChoreographer() {
    auto* frame = new QGroupBox(QStringLiteral("Choreographer / Teacher"), this);
    frame->setAccessibleName(QStringLiteral("Choreographer / Teacher"));
    auto* layout = new QHBoxLayout(frame);
    choreographer_ = new QComboBox(frame);
    choreographer_->setEditable(true);
    choreographer_->setInsertPolicy(QComboBox::NoInsert);
    choreographer_->setAccessibleName(QStringLiteral("Choreographer / Teacher"));
    choreographer_->lineEdit()->installEventFilter(this);
    layout->addWidget(choreographer_);
    connect(choreographer_, &QComboBox::activated, this,
            [this](int index) { selector_.chooseChoreographer(choreographer_->itemText(index)); });
    connect(choreographer_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!updating_ && index >= 0)
            selector_.chooseChoreographer(choreographer_->itemText(index));
    });
    connect(choreographer_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!updating_)
            selector_.editChoreographerText(text);
    });
    return frame;
}

QWidget* SelectorCriteriaPanel::buildTimePeriod() {
    auto* frame = new QGroupBox(QStringLiteral("Time Period"), this);
    frame->setAccessibleName(QStringLiteral("Time Period"));
    auto* layout = new QGridLayout(frame);
    useRange_ = new QCheckBox(QStringLiteral("use specified range"), frame);
    layout->addWidget(useRange_, 0, 0, 1, 3);
    // Builds one row of the frame: the caption, the slider and a label that refresh fills with the
    // criterion's year.
    auto slider = [&](const QString& caption, int row, QSlider*& s, QLabel*& value) {
        auto* label = new QLabel(caption, frame);
        s = new QSlider(Qt::Horizontal, frame);
        s->setSingleStep(kSliderArrowStep);
        s->setPageStep(kSliderTroughStep);
        label->setBuddy(s);
        s->setAccessibleName(caption);
        value = new QLabel(frame);
        value->setMinimumWidth(36);
        layout->addWidget(label, row, 0);
        layout->addWidget(s, row, 1);
        layout->addWidget(value, row, 2);
    };
    slider(QStringLiteral("From"), 1, from_, fromValue_);
    slider(QStringLiteral("To"), 2, to_, toValue_);
    connect(useRange_, &QCheckBox::toggled, this, [this](bool on) {
        if (!updating_)
            selector_.setUseYearRange(on);
    });
    // Year changes go to the model; the year labels beside the sliders change only in refresh.
    connect(from_, &QSlider::valueChanged, this, [this](int year) {
        if (!updating_)
            selector_.setYearFrom(year);
    });
    connect(to_, &QSlider::valueChanged, this, [this](int year) {
        if (!updating_)
            selector_.setYearTo(year);
    });
    return frame;
}

QWidget* SelectorCriteriaPanel::buildWeeks() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString captions[4] = {QStringLiteral("Played < "), QStringLiteral(">"),
                                 QStringLiteral("Taught <"), QStringLiteral(">")};
    // The ">" boxes share their caption; their accessible names say which line they are on.
    const QString names[4] = {QStringLiteral("Played <"), QStringLiteral("Played > weeks ago"),
                              QStringLiteral("Taught <"), QStringLiteral("Taught > weeks ago")};
    const SelectorModel::WeekBox kinds[4] = {
        SelectorModel::WeekBox::PlayedWithin, SelectorModel::WeekBox::NotPlayedWithin,
        SelectorModel::WeekBox::TaughtWithin, SelectorModel::WeekBox::NotTaughtWithin};
    // Four boxes in two rows: even i on the left, odd i on the right with "weeks ago" after it.
    // For i = 3 that is row 1, caption in column 2, edit in column 3 and the trailing label in
    // column 4.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(captions[i], box);
        auto* edit = new QLineEdit(box);
        edit->setMaximumWidth(40);
        edit->setAccessibleName(names[i]);
        label->setBuddy(edit);
        weeks_[std::size_t(i)] = edit;
        const int row = i / 2;
        const int column = (i % 2) * 2;
        layout->addWidget(label, row, column);
        layout->addWidget(edit, row, column + 1);
        if (i % 2 == 1)
            layout->addWidget(new QLabel(QStringLiteral("weeks ago"), box), row, 4);
        // The kind is copied for each box, so each handler reports its own WeekBox.
        const auto kind = kinds[i];
        connect(edit, &QLineEdit::textChanged, this, [this, kind](const QString& text) {
            if (!updating_)
                selector_.setWeekBox(kind, text);
        });
    }
    return box;
}

QWidget* SelectorCriteriaPanel::buildRepertoire() {
    auto* frame = new QGroupBox(QStringLiteral("Repertoire"), this);
    frame->setAccessibleName(QStringLiteral("Repertoire"));
    auto* layout = new QGridLayout(frame);
    // With three to a row the eight boxes fill grid rows 0 to 2, and the last row holds only i = 6
    // and 7.
    for (int i = 0; i < 8; ++i) {
        auto* box = new QCheckBox(frame);
        repertoire_[std::size_t(i)] = box;
        // Three to a row, so that the criteria column fits a small laptop screen.
        layout->addWidget(box, i / 3, i % 3);
        // Box i stands for bit i of repertoireMask, which refresh reads back.
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
            if (!updating_)
                selector_.setRepertoireBox(i, checked);
        });
    }
    return frame;
}

// Finds the option's position for a criterion value and checks that button. A value missing from
// the group gives indexOf -1, and no button has id -1, so nothing changes. The check is not
// blocked; updating_ keeps it from reaching the model.
void SelectorCriteriaPanel::checkValue(QButtonGroup* group, int value) {
    if (QAbstractButton* button = group->button(int(optionValues_.value(group).indexOf(value))))
        button->setChecked(true);
}

// Replaces a combo's list only when it differs. The blocker keeps clear and addItems from
// reporting index changes, and the typed text is put back because clearing the list replaces it.
void SelectorCriteriaPanel::setItems(QComboBox* box, const QStringList& items) {
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    if (current == items)
        return;
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

void SelectorCriteriaPanel::refresh() {
    // Held true until refresh returns on every path, so controls that are not signal-blocked, such
    // as the radio groups and week boxes, have their writes ignored.
    const QScopedValueRollback<bool> updating(updating_, true);
    const SelectionCriteria& c = selector_.criteria();
    const EightTexts types = selector_.typeCaptions();
    const EightTexts styles = selector_.styleCaptions();
    const EightTexts repertoire = selector_.repertoireCaptions();
    const std::array<std::uint32_t, 8> colours = selector_.typeColours();
    // Each pass sets type, style and repertoire entry i together.
    for (int i = 0; i < 8; ++i) {
        // A type or style without a caption is not offered; a type wears its colour.
        QRadioButton* type = typeButtons_[i];
        type->setText(types[std::size_t(i)]);
        type->setVisible(!types[std::size_t(i)].isEmpty());
        const quint32 colour = colours[std::size_t(i)];
        // Text is black on light colours and white on dark ones; EntryColours reads the channels
        // out of the packed colour.
        type->setStyleSheet(
            QStringLiteral("QRadioButton { background: rgb(%1, %2, %3); color: %4; }")
                .arg(EntryColours::red(colour))
                .arg(EntryColours::green(colour))
                .arg(EntryColours::blue(colour))
                .arg(EntryColours::IsLightColour(colour) ? QStringLiteral("black")
                                                         : QStringLiteral("white")));
        styleButtons_[i]->setText(styles[std::size_t(i)]);
        styleButtons_[i]->setVisible(!styles[std::size_t(i)].isEmpty());
        QCheckBox* box = repertoire_[std::size_t(i)];
        box->setText(repertoire[std::size_t(i)]);
        box->setVisible(!repertoire[std::size_t(i)].isEmpty());
        const QSignalBlocker block(box);
        // Bit i of the mask checks box i; a mask of 5 checks boxes 0 and 2.
        box->setChecked(c.repertoireMask & (1u << i));
    }
    checkValue(complexity_, c.complexity);
    checkValue(type_, c.danceType);
    checkValue(energy_, c.energy);
    checkValue(style_, c.style);

    setItems(country_, selector_.countryItems());
    setItems(choreographer_, selector_.choreographerItems());
    // The text is written only when it differs, and blocked so it does not go back to the model as
    // an edit.
    if (country_->currentText() != c.country) {
        const QSignalBlocker block(country_);
        country_->setEditText(c.country);
    }
    if (choreographer_->currentText() != c.choreographer) {
        const QSignalBlocker block(choreographer_);
        choreographer_->setEditText(c.choreographer);
    }
    {
        const QSignalBlocker block(allCountries_);
        allCountries_->setChecked(selector_.allCountriesChecked());
    }

    // The range is set before the values, so a year inside the new range is not clamped to the old
    // one. Both sliders are disabled unless the year range is in use.
    for (QSlider* s : {from_, to_}) {
        const QSignalBlocker block(s);
        s->setRange(selector_.yearSliderMinimum(), selector_.yearSliderMaximum());
        s->setEnabled(c.useYearRange);
    }
    {
        const QSignalBlocker blockFrom(from_);
        const QSignalBlocker blockTo(to_);
        from_->setValue(c.yearFrom);
        to_->setValue(c.yearTo);
    }
    // The labels show the criterion's years, which setValue may have clamped on the sliders.
    fromValue_->setText(QString::number(c.yearFrom));
    toValue_->setText(QString::number(c.yearTo));
    {
        const QSignalBlocker block(useRange_);
        useRange_->setChecked(c.useYearRange);
    }

    const QString weekTexts[4] = {c.playedWithinWeeks, c.notPlayedWithinWeeks, c.taughtWithinWeeks,
                                  c.notTaughtWithinWeeks};
    // The week boxes are not signal-blocked; updating_ alone keeps their writes from the model.
    for (int i = 0; i < 4; ++i) {
        if (weeks_[std::size_t(i)]->text() != weekTexts[i])
            weeks_[std::size_t(i)]->setText(weekTexts[i]);
    }
    {
        const QSignalBlocker block(preferred_);
        preferred_->setChecked(c.preferredOnly);
    }
    {
        const QSignalBlocker block(substrings_);
        substrings_->setChecked(selector_.searchSubstrings());
    }
}

bool SelectorCriteriaPanel::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on the Country frame is reported and consumed, so the frame itself never sees
    // it.
    if (watched == countryFrame_ && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT countryFrameDoubleClicked();
        return true;
    }
    // Events arrive while the panel is still being built.
    const bool countryEdit = country_ && watched == country_->lineEdit();
    const bool choreographerEdit = choreographer_ && watched == choreographer_->lineEdit();
    if ((countryEdit || choreographerEdit) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys such as the arrows have empty text, so only a single typed letter without Ctrl or
        // Alt is taken over. Digits, shortcuts and other keys still edit the text as usual.
        const QString text = key->text();
        // A letter picks the next entry of that letter instead of editing the text.
        if (text.size() == 1 && text.front().isLetter() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (countryEdit)
                selector_.countryLetterKey(text.front());
            else
                selector_.choreographerLetterKey(text.front());
            // Consumed, so the line edit never gets the letter.
            return true;
        }
    }
    // Every other event goes on to the watched object unchanged.
    return QWidget::eventFilter(watched, event);
}
