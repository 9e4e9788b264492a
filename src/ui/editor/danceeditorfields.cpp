/*
 * Builds the dance editor's fields and wires each one to a single DanceEditorModel method, while
 * sync() copies the model's state back into every widget. Because writing into a widget fires its
 * change signal, sync() raises syncing_ for its whole run and the handlers skip the model while it
 * is set, so the model never hears its own values. The event filter adds what signals do not give:
 * focus and key release on the name box, and leaving the country and choreographer lists. The
 * constructor builds every widget before sync() can run, and sync() uses all of them.
 */
#include "ui/editor/danceeditorfields.h"

#include "maintenance/danceeditormodel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* labelFor(const QString& caption, QWidget* box, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    return label;
}

QComboBox* editableList(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Comparing first leaves an unchanged box alone, so its cursor and selection stay where the
// Programmer left them.
void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

// The items are replaced only when they differ. The edit text is set afterwards because clearing
// the list also clears what the box shows.
void setItems(QComboBox* box, const QStringList& items, const QString& text) {
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    if (current != items) {
        box->clear();
        box->addItems(items);
    }
    if (box->currentText() != text)
        box->setEditText(text);
}

QString colourSheet(quint32 colour) {
    // The colour is packed as in HallMetrics::colour: red in the low byte, then green, then blue.
    const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
    // Weighted brightness decides the text colour. Pure red gives 0.299 * 255 = 76.2, which is not
    // above 77, so its text is white; pure green gives 149.7, so its text is black.
    const bool light = 0.299 * r + 0.587 * g + 0.114 * b > 77;
    return QStringLiteral("QRadioButton { background: rgb(%1,%2,%3); color: %4; }")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(light ? QStringLiteral("black") : QStringLiteral("white"));
}

} // namespace

DanceEditorFields::DanceEditorFields(DanceEditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTopRows());
    layout->addWidget(buildNumbers());
    layout->addWidget(buildLists());
    layout->addWidget(buildOptions());
    comment_ = new QLineEdit(this);
    auto* commentRow = new QHBoxLayout;
    commentRow->addWidget(labelFor(QStringLiteral("Comment:"), comment_, this));
    commentRow->addWidget(comment_, 1);
    layout->addLayout(commentRow);
    layout->addStretch(1);
    // The comment box is wired here; the other boxes are wired inside their build functions.
    onTextChanged(comment_, [this](const QString& text) { model_.commentChanged(text); });
}

QWidget* DanceEditorFields::buildTopRows() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    name_ = new QLineEdit(box);
    name_->setObjectName(QStringLiteral("danceName"));
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(14.25);
    name_->setFont(big);
    // The filter reports focus and key release on this box to the model.
    name_->installEventFilter(this);
    grid->addWidget(labelFor(QStringLiteral("Display Name:"), name_, box), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 5);
    onTextChanged(name_, [this](const QString& text) { model_.nameChanged(text); });

    lastPlayed_ = new QLabel(box);
    lastPlayed_->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    grid->addWidget(labelFor(QStringLiteral("Last Played:"), lastPlayed_, box), 1, 0);
    grid->addWidget(lastPlayed_, 1, 1);

    const QStringList accessible = {QStringLiteral("Last Taught: month"),
                                    QStringLiteral("Last Taught: day"),
                                    QStringLiteral("Last Taught: year")};
    auto* taught = new QLabel(QStringLiteral("Last Taught:"), box);
    grid->addWidget(taught, 1, 2);
    auto* dates = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the month, 1 the day and 2 the year, which is the index dateBoxChanged
        // receives.
        date_[std::size_t(i)] = editableList(box);
        date_[std::size_t(i)]->setAccessibleName(accessible[i]);
        dates->addWidget(date_[std::size_t(i)]);
        connect(date_[std::size_t(i)], &QComboBox::editTextChanged, this,
                [this, i](const QString& text) {
                    if (!syncing_)
                        model_.dateBoxChanged(i, text);
                });
    }
    taught->setBuddy(date_[0]);
    // The month and day lists are fixed here; the year list comes from the model's yearItems in
    // sync().
    for (int m = 1; m <= 12; ++m)
        date_[0]->addItem(QString::number(m));
    for (int d = 1; d <= 31; ++d)
        date_[1]->addItem(QString::number(d));
    today_ = new QPushButton(QStringLiteral("Today"), box);
    today_->setToolTip(QStringLiteral(" Set date taught for this dance as today "));
    dates->addWidget(today_);
    grid->addLayout(dates, 1, 3, 1, 3);
    // Today goes straight to the model, because a button press never happens during sync.
    connect(today_, &QPushButton::clicked, &model_, &DanceEditorModel::todayPressed);
    return box;
}

QWidget* DanceEditorFields::buildNumbers() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    speed_ = new QLineEdit(box);
    volume_ = new QLineEdit(box);
    duration_ = new QLabel(box);
    duration_->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    row->addWidget(labelFor(QStringLiteral("Speed % Adjustment"), speed_, box));
    row->addWidget(speed_);
    row->addWidget(labelFor(QStringLiteral("Volume Adjustment"), volume_, box));
    row->addWidget(volume_);
    row->addWidget(labelFor(QStringLiteral("Duration"), duration_, box));
    row->addWidget(duration_, 1);
    onTextChanged(speed_, [this](const QString& text) { model_.speedChanged(text); });
    onTextChanged(volume_, [this](const QString& text) { model_.volumeChanged(text); });
    return box;
}

QWidget* DanceEditorFields::buildLists() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    country_ = editableList(box);
    choreographer_ = editableList(box);
    year_ = editableList(box);
    grid->addWidget(labelFor(QStringLiteral("Country"), country_, box), 0, 0);
    grid->addWidget(labelFor(QStringLiteral("Choreographer / Teacher"), choreographer_, box), 0, 1);
    grid->addWidget(labelFor(QStringLiteral("Year released"), year_, box), 0, 2);
    grid->addWidget(country_, 1, 0);
    grid->addWidget(choreographer_, 1, 1);
    grid->addWidget(year_, 1, 2);
    // Only these two lists are filtered, since eventFilter acts on leaving only for country and
    // choreographer.
    for (QComboBox* list : {country_, choreographer_})
        list->installEventFilter(this);

    connect(country_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!syncing_)
            model_.countryTyped(text);
    });
    // activated fires only when an item is picked from the list, and itemText gives that item's
    // text rather than the typed text.
    connect(country_, &QComboBox::activated, this, [this](int index) {
        if (!syncing_)
            model_.countryChosen(country_->itemText(index));
    });
    connect(choreographer_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!syncing_)
            model_.choreographerTyped(text);
    });
    connect(choreographer_, &QComboBox::activated, this, [this](int index) {
        if (!syncing_)
            model_.choreographerChosen(choreographer_->itemText(index));
    });
    connect(year_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!syncing_)
            model_.yearChanged(text);
    });
    return box;
}

QGroupBox* DanceEditorFields::optionGroup(const QString& title, QButtonGroup*& group,
                                          const QList<Option>& options, int columns) {
    auto* frame = new QGroupBox(title, this);
    auto* grid = new QGridLayout(frame);
    group = new QButtonGroup(frame);
    int i = 0;
    for (const Option& option : options) {
        auto* button = new QRadioButton(option.caption, frame);
        if (!option.accessibleName.isEmpty())
            button->setAccessibleName(option.accessibleName);
        group->addButton(button, option.id);
        // Buttons fill the grid row by row: with two columns the ninth style, None at i = 8, lands
        // in row 4, column 0.
        grid->addWidget(button, i / columns, i % columns);
        ++i;
    }
    return frame;
}

QWidget* DanceEditorFields::buildOptions() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    // optionFrames_ holds complexity, energy, type and style in that order. Preferred is not among
    // them, so Show Wide never hides it and sync() never disables it.
    optionFrames_[0] = optionGroup(QStringLiteral("Complexity"), complexity_,
                                   {{QStringLiteral("Easy"), 1, {}},
                                    {QStringLiteral("Medium"), 2, {}},
                                    {QStringLiteral("Difficult"), 3, {}}});
    optionFrames_[1] = optionGroup(QStringLiteral("Energy"), energy_,
                                   {{QStringLiteral("Slow"), 1, {}},
                                    {QString(), 4, QStringLiteral("Between Slow and Medium")},
                                    {QStringLiteral("Medium"), 2, {}},
                                    {QString(), 5, QStringLiteral("Between Medium and Fast")},
                                    {QStringLiteral("Fast"), 3, {}}});
    QList<Option> types, styles;
    const EightTexts typeCaptions = model_.typeCaptions();
    const EightTexts styleCaptions = model_.styleCaptions();
    for (int i = 0; i < 8; ++i) {
        // Types and styles take ids 1 to 8. A slot with an empty caption still gets a button,
        // which screen readers can name as "Type n" or "Style n".
        types.append({typeCaptions[std::size_t(i)], i + 1,
                      typeCaptions[std::size_t(i)].isEmpty() ? QStringLiteral("Type %1").arg(i + 1)
                                                             : QString()});
        styles.append({styleCaptions[std::size_t(i)], i + 1,
                       styleCaptions[std::size_t(i)].isEmpty()
                           ? QStringLiteral("Style %1").arg(i + 1)
                           : QString()});
    }
    // None is the last style button and carries id 0.
    styles.append({QStringLiteral("None"), 0, {}});
    optionFrames_[2] = optionGroup(QStringLiteral("Type"), type_, types, 2);
    optionFrames_[3] = optionGroup(QStringLiteral("Style"), style_, styles, 2);
    const std::array<quint32, 8> colours = model_.typeColours();
    for (int i = 0; i < 8; ++i)
        type_->button(i + 1)->setStyleSheet(colourSheet(colours[std::size_t(i)]));
    for (QGroupBox* frame : optionFrames_)
        row->addWidget(frame);

    auto* side = new QVBoxLayout;
    auto* repertoire = new QGroupBox(QStringLiteral("Repertoire"), box);
    auto* repertoireLayout = new QVBoxLayout(repertoire);
    const EightTexts captions = model_.repertoireCaptions();
    for (int i = 0; i < 8; ++i) {
        auto* tick = new QCheckBox(captions[std::size_t(i)], repertoire);
        // Ticks with an empty caption are hidden but still made, so repertoire_[i] always matches
        // the model's slot i.
        tick->setVisible(!captions[std::size_t(i)].isEmpty());
        repertoire_[std::size_t(i)] = tick;
        repertoireLayout->addWidget(tick);
        connect(tick, &QCheckBox::toggled, this, [this, i](bool ticked) {
            if (!syncing_)
                model_.repertoireClicked(i, ticked);
        });
    }
    side->addWidget(repertoire);
    side->addWidget(optionGroup(
        QStringLiteral("Mark as Preferred"), preferred_,
        {{QStringLiteral("Yes Make Bold"), 1, {}}, {QStringLiteral("No Don't Bold"), 0, {}}}));
    row->addLayout(side);

    onOptionChosen(complexity_, [this](int value) { model_.chooseComplexity(value); });
    onOptionChosen(energy_, [this](int value) { model_.chooseEnergy(value); });
    onOptionChosen(type_, [this](int value) { model_.chooseType(value); });
    onOptionChosen(style_, [this](int value) { model_.chooseStyle(value); });
    onOptionChosen(preferred_, [this](int value) { model_.choosePreferred(value); });
    return box;
}

// The boxes act on every change of their value, by typing, pasting or assistive technology;
// what sync() writes into them is the model's own value and is not passed back.
void DanceEditorFields::onTextChanged(QLineEdit* box, std::function<void(const QString&)> changed) {
    connect(box, &QLineEdit::textChanged, this,
            [this, changed = std::move(changed)](const QString& text) {
                if (!syncing_)
                    changed(text);
            });
}

void DanceEditorFields::onOptionChosen(QButtonGroup* group, std::function<void(int)> choose) {
    connect(group, &QButtonGroup::idToggled, this,
            [this, choose = std::move(choose)](int id, bool checked) {
                // idToggled fires once for the button that loses its check and once for the one
                // that gains it, so only the checked one reaches the model, once per choice.
                if (checked && !syncing_)
                    choose(id);
            });
}

bool DanceEditorFields::eventFilter(QObject* watched, QEvent* event) {
    // Name box focus and key releases reach the model even during sync; leaving the lists is
    // reported only outside it.
    if (watched == name_) {
        if (event->type() == QEvent::FocusIn)
            model_.setNameBoxFocused(true);
        else if (event->type() == QEvent::FocusOut)
            model_.setNameBoxFocused(false);
        else if (event->type() == QEvent::KeyRelease)
            model_.nameKeyReleased();
    } else if (event->type() == QEvent::FocusOut && !syncing_) {
        if (watched == country_)
            model_.countryLeft();
        else if (watched == choreographer_)
            model_.choreographerLeft();
    }
    // The base result is returned, so every event still reaches the watched widget.
    return QWidget::eventFilter(watched, event);
}

void DanceEditorFields::checkOption(QButtonGroup* group, int id) {
    // An id with no button, such as complexity 0, takes the branch below and clears the group.
    QAbstractButton* button = group->button(id);
    if (button) {
        button->setChecked(true);
        return;
    }
    // No option chosen: an exclusive group must let go of its checked button first.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

void DanceEditorFields::syncOptions() {
    const DanceEditorState& s = model_.state();
    checkOption(complexity_, s.complexityOption);
    checkOption(energy_, s.energyOption);
    checkOption(type_, s.typeOption);
    checkOption(style_, s.styleOption);
    checkOption(preferred_, s.preferredOption);
    // The model's repertoireBoxes is read with the same indexes as the eight ticks.
    for (std::size_t i = 0; i < repertoire_.size(); ++i)
        repertoire_[i]->setChecked(s.repertoireBoxes[i]);
}

void DanceEditorFields::sync() {
    const DanceEditorState& s = model_.state();
    syncing_ = true;
    setText(name_, s.nameText);
    name_->setToolTip(model_.fileNameToolTip());
    lastPlayed_->setText(s.lastPlayedText);
    const std::array<QString, 3> dates{s.monthText, s.dayText, s.dateYearText};
    for (std::size_t i = 0; i < 3; ++i) {
        if (date_[i]->currentText() != dates[i])
            date_[i]->setEditText(dates[i]);
    }
    // The year list is rebuilt only when its count changes, not its contents, and the edit text is
    // set again because clearing empties it.
    if (date_[2]->count() != s.yearItems.size()) {
        date_[2]->clear();
        date_[2]->addItems(s.yearItems);
        date_[2]->setEditText(s.dateYearText);
    }
    setText(speed_, s.speedText);
    setText(volume_, s.volumeText);
    duration_->setText(s.durationText);
    setItems(country_, s.countryItems, s.countryText);
    setItems(choreographer_, s.choreographerItems, s.choreographerText);
    if (year_->currentText() != s.yearText)
        year_->setEditText(s.yearText);
    setText(comment_, s.commentText);
    syncOptions();
    const bool enabled = s.editorsEnabled;
    // The date boxes, repertoire ticks and preferred group are not in this list, so their enabled
    // state is not changed here.
    for (QWidget* w : std::initializer_list<QWidget*>{name_, speed_, volume_, country_,
                                                      choreographer_, year_, comment_, today_})
        w->setEnabled(enabled);
    for (QGroupBox* frame : optionFrames_)
        frame->setEnabled(enabled);
    // The flag drops only after every widget has been written, so no change signal fired above
    // reaches the model.
    syncing_ = false;
}

void DanceEditorFields::setOptionFramesShown(bool shown) {
    // Only the four frames in optionFrames_ are hidden; repertoire and preferred stay visible.
    for (QGroupBox* frame : optionFrames_)
        frame->setVisible(shown);
}
