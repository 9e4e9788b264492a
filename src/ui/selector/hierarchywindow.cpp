/*
 * Shows a CountryHierarchy's rows as pairs of line edits and sends every edit, row choice,
 * drop-down pick and save to it. The hierarchy's changed signal runs refresh, which copies its
 * state back into the boxes. syncing_ is set while the window writes into its own controls, so the
 * handlers that would call back into the hierarchy stay silent. Focusing or clicking either box of
 * a row chooses that row through the event filter. refresh then paints that row white and moves
 * the drop-down beside it.
 */
#include "ui/selector/hierarchywindow.h"

#include "selector/countryhierarchy.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each entry becomes its own word-wrapped label under the grid, in this order.
const char* const kHelpLines[] = {
    "To add a region, type in the region name in the first column. ",
    "To add countries to a region, first click on the region name.  The selected region line "
    "will turn white and a dropdown box will appear on the right.   Use the drop down box to add "
    "countries to the list of countries. ",
    "To delete countries from a region, simply backspace over the country you want to remove. ",
    "Regions will appear at the top of the country selector on the main screen.",
};

// The boxes of the chosen row are white; the others take the window's colour.
void paintBox(QLineEdit* box, bool chosen) {
    // Only the Base colour changes; the rest of the box's palette is kept. The colour for rows
    // that are not chosen comes from the parent's Window role.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, chosen
                                         ? QColor(Qt::white)
                                         : box->parentWidget()->palette().color(QPalette::Window));
    box->setPalette(palette);
}

} // namespace

HierarchyWindow::HierarchyWindow(CountryHierarchy& hierarchy, QWidget* parent)
    : QWidget(parent, Qt::Window), hierarchy_(hierarchy), grid_(new QGridLayout),
      dropDownArea_(new QWidget(this)),
      dropDownLabel_(new QLabel(QStringLiteral("Add countries to list"), dropDownArea_)),
      dropDown_(new QComboBox(dropDownArea_)),
      save_(new QPushButton(QStringLiteral("&Save Hierarchy"), this)) {
    setWindowTitle(QStringLiteral("Define Country Hierarchy"));
    setObjectName(QStringLiteral("hierarchyWindow"));
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid_);
    grid_->addWidget(new QLabel(QStringLiteral("Region"), this), 0, 0);
    grid_->addWidget(new QLabel(QStringLiteral("List of countries in region"), this), 0, 1);
    grid_->setColumnStretch(1, 1);
    // Grid row 0 holds the headings, so hierarchy row i sits on grid row i + 1; the accessible
    // names count from 1.
    for (int i = 0; i < CountryHierarchy::kRows; ++i) {
        auto* name = new QLineEdit(this);
        name->setAccessibleName(QStringLiteral("Region %1").arg(i + 1));
        name->setMinimumWidth(140);
        auto* list = new QLineEdit(this);
        list->setAccessibleName(QStringLiteral("List of countries in region %1").arg(i + 1));
        list->setMinimumWidth(360);
        // With the filter on both boxes, eventFilter can choose the row from either one.
        for (QLineEdit* box : {name, list})
            box->installEventFilter(this);
        // Each edit reaches the hierarchy with its row index, unless refresh is the one writing
        // the text.
        connect(name, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!syncing_)
                hierarchy_.editRegionName(i, text);
        });
        connect(list, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!syncing_)
                hierarchy_.editCountries(i, text);
        });
        grid_->addWidget(name, i + 1, 0);
        grid_->addWidget(list, i + 1, 1);
        names_[std::size_t(i)] = name;
        countries_[std::size_t(i)] = list;
    }

    auto* area = new QVBoxLayout(dropDownArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(dropDownLabel_);
    area->addWidget(dropDown_);
    dropDownLabel_->setBuddy(dropDown_);
    dropDown_->setMinimumWidth(160);
    // The area stays hidden until a row is chosen; refresh shows it and places it.
    dropDownArea_->hide();
    // Each choice adds its country; the list then goes back to showing nothing, so the same
    // country can be chosen again for another region.
    connect(dropDown_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes from the reset just below and from refresh; neither counts as a choice.
        if (syncing_ || index < 0)
            return;
        // The text is read before the reset. The reset runs under syncing_, so the list is empty
        // again before addCountry runs, and addCountry may itself lead to a refresh.
        const QString country = dropDown_->itemText(index);
        syncing_ = true;
        dropDown_->setCurrentIndex(-1);
        syncing_ = false;
        hierarchy_.addCountry(country);
    });

    for (const char* line : kHelpLines) {
        auto* help = new QLabel(QString::fromLatin1(line), this);
        help->setWordWrap(true);
        outer->addWidget(help);
    }
    outer->addWidget(save_, 0, Qt::AlignLeft);
    connect(save_, &QPushButton::clicked, this, [this] { hierarchy_.save(); });
    // From here on, every change the hierarchy announces rewrites the window through refresh.
    connect(&hierarchy_, &CountryHierarchy::changed, this, &HierarchyWindow::refresh);
}

void HierarchyWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The hierarchy is told each time the window is shown, after Qt's own show handling.
    hierarchy_.opened();
}

// Maps either box of a row to that row; any other object gives -1.
int HierarchyWindow::rowOf(QObject* box) const {
    for (int i = 0; i < CountryHierarchy::kRows; ++i) {
        if (box == names_[std::size_t(i)] || box == countries_[std::size_t(i)])
            return i;
    }
    return -1;
}

bool HierarchyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Both a focus change and a press choose the row, so tabbing into a box chooses it just as a
    // click does. The event is never consumed.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        const int row = rowOf(watched);
        if (row >= 0)
            hierarchy_.chooseRow(row);
    }
    return QWidget::eventFilter(watched, event);
}

void HierarchyWindow::refresh() {
    syncing_ = true;
    // The drop-down is rebuilt only when its items differ from what it already shows.
    const QStringList items = hierarchy_.dropDownItems();
    QStringList shown;
    for (int i = 0; i < dropDown_->count(); ++i)
        shown << dropDown_->itemText(i);
    if (shown != items) {
        dropDown_->clear();
        dropDown_->addItems(items);
    }
    // The list always ends up showing nothing, so adding a country needs a fresh choice.
    dropDown_->setCurrentIndex(-1);
    const int chosen = hierarchy_.chosenRow();
    for (int i = 0; i < CountryHierarchy::kRows; ++i) {
        const RegionRow& row = hierarchy_.row(i);
        // Text is written only when it differs, so a box being typed in is not rewritten with the
        // text it already holds.
        if (names_[std::size_t(i)]->text() != row.name)
            names_[std::size_t(i)]->setText(row.name);
        if (countries_[std::size_t(i)]->text() != row.countries)
            countries_[std::size_t(i)]->setText(row.countries);
        paintBox(names_[std::size_t(i)], i == chosen);
        paintBox(countries_[std::size_t(i)], i == chosen);
    }
    if (chosen >= 0) {
        // The drop-down stands level with the chosen row, its label just above it.
        grid_->addWidget(dropDownArea_, chosen, 2, 2, 1, Qt::AlignBottom);
        dropDownArea_->show();
    } else {
        dropDownArea_->hide();
    }
    // Cleared at the end so the user's later edits reach the hierarchy again.
    syncing_ = false;
}
