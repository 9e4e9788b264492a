/*
 * Adds the Selector's tabular view and the country-hierarchy window to the main window. The
 * constructor finds the criteria panel and search box among the main window's children, builds the
 * view and hierarchy models and then the widgets that show them, places the table panel (hidden)
 * and its switch, and registers the view and a window closer with the shared selector actions. The
 * view's signals then drive which Selector widgets show and whether the search box takes input.
 * The destructor takes back everything registered with objects that outlive this one.
 */
#include "app/tabularwiring.h"

#include "app/appselectoractions.h"
#include "selector/countryhierarchy.h"
#include "selector/tabularview.h"
#include "ui/main/mainwindow.h"
#include "ui/queue/queuewidgets.h"
#include "ui/selector/hierarchywindow.h"
#include "ui/selector/selectorcriteriapanel.h"
#include "ui/selector/selectorsearchbox.h"
#include "ui/selector/tabularpanel.h"
#include "ui/selector/tabularswitch.h"

#include <QAction>
#include <QMenu>

// findChild returns null when the main window holds no such widget; every later use checks for
// that.
TabularWiring::TabularWiring(Parts parts) : parts_(parts) {
    criteria_ = parts_.main.findChild<SelectorCriteriaPanel*>();
    searchBox_ = parts_.main.findChild<SelectorSearchBox*>();
    // The view must exist before the panel and switch, which take a reference to it; the hierarchy
    // model likewise comes before its window.
    view_ = std::make_unique<TabularView>(parts_.database, parts_.settings, parts_.selector,
                                          parts_.actions, parts_.notice);
    hierarchy_ =
        std::make_unique<CountryHierarchy>(parts_.settings, parts_.selector, parts_.prompter);
    window_ = std::make_unique<HierarchyWindow>(*hierarchy_, &parts_.main);
    panel_ = std::make_unique<TabularPanel>(*view_, parts_.hover, &parts_.main);
    switch_ = std::make_unique<TabularSwitch>(*view_, &parts_.main);
    // Hidden before placement, so the Selector's own list shows until the view reports that it is
    // showing.
    panel_->hide();
    parts_.main.place(MainWindow::Area::Selector, panel_.get(), 1);
    parts_.main.place(MainWindow::Area::Buttons, switch_.get());

    // Both registrations point into this object and are cleared again in the destructor, so the
    // actions never keep a view or closer past its lifetime.
    parts_.actions.setTabularView(view_.get());
    parts_.actions.setHierarchyCloser([this] { window_->hide(); });
    connect(view_.get(), &TabularView::showingChanged, this, &TabularWiring::showTable);
    // Each state change of the view sets the search box again from the view's own rule, so the box
    // follows, for example, a cell editor opening or closing.
    connect(view_.get(), &TabularView::stateChanged, this, [this] {
        if (searchBox_)
            searchBox_->setEnabled(view_->searchBoxEnabled());
    });
    // Delete edits the text of an open cell editor instead of removing marked queue entries.
    parts_.queueWidgets.watchKeyboard(&parts_.main, [this] { return view_->cellEditorOpen(); });
    addHierarchyMenuEntry();
}

// Called without a predicate, watchKeyboard drops the one that reads view_, which is about to be
// destroyed.
TabularWiring::~TabularWiring() {
    parts_.actions.setTabularView(nullptr);
    parts_.actions.setHierarchyCloser({});
    parts_.queueWidgets.watchKeyboard(&parts_.main);
}

// The selector panel comes from the Parts and may be null; then only the criteria and table panel
// switch.
void TabularWiring::showTable(bool showing) {
    // The table takes the place of the Selector's list, heading, count and scroll bar and of
    // the criteria; the search box stays, and searches the table.
    if (parts_.selectorPanel)
        parts_.selectorPanel->setVisible(!showing);
    if (criteria_)
        criteria_->setVisible(!showing);
    panel_->setVisible(showing);
}

// Ctrl+H under Options; the action is kept so others can reach it through hierarchyAction().
void TabularWiring::addHierarchyMenuEntry() {
    hierarchyAction_ =
        parts_.main.addMenuEntry(MainWindow::Menu::Options, QStringLiteral("Country Hierarchy"),
                                 QKeySequence(QStringLiteral("Ctrl+H")));
    // Show, raise and activate together bring a window that is already open but behind others to
    // the front with focus.
    connect(hierarchyAction_, &QAction::triggered, this, [this] {
        window_->show();
        window_->raise();
        window_->activateWindow();
    });
}
