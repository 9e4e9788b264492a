#pragma once

#include <QObject>
#include <memory>

class AppSelectorActions;
class CountryHierarchy;
class DanceDatabase;
class HierarchyWindow;
class HoverStrip;
class MainWindow;
class NoticeBoard;
class Prompter;
class QAction;
class QueueWidgets;
class SelectorModel;
class TabularPanel;
class TabularSwitch;
class TabularView;
struct Settings;

// The Selector's other faces: the tabular view with its buttons in the main window, and the
// "Define Country Hierarchy" window with its menu entry. While the table shows, the Selector's
// list and criteria make room for it; while a cell editor is open, the search box rests and
// Delete belongs to the editor's text.
class TabularWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainWindow& main;
        SelectorModel& selector;
        DanceDatabase& database;
        Settings& settings;
        AppSelectorActions& actions;
        NoticeBoard& notice;
        Prompter& prompter;
        HoverStrip& hover;
        QueueWidgets& queueWidgets;
        QWidget* selectorPanel;
    };

    explicit TabularWiring(Parts parts);
    ~TabularWiring() override;

    TabularView& view() { return *view_; }
    CountryHierarchy& hierarchy() { return *hierarchy_; }
    TabularPanel& panel() { return *panel_; }
    TabularSwitch& viewSwitch() { return *switch_; }
    HierarchyWindow& hierarchyWindow() { return *window_; }
    QAction* hierarchyAction() const { return hierarchyAction_; }

private:
    void showTable(bool showing);
    void addHierarchyMenuEntry();

    Parts parts_;
    QWidget* criteria_ = nullptr;
    QWidget* searchBox_ = nullptr;
    QAction* hierarchyAction_ = nullptr;
    // The models outlive the widgets that show them.
    std::unique_ptr<TabularView> view_;
    std::unique_ptr<CountryHierarchy> hierarchy_;
    std::unique_ptr<HierarchyWindow> window_;
    std::unique_ptr<TabularPanel> panel_;
    std::unique_ptr<TabularSwitch> switch_;
};
