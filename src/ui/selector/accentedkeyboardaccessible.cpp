/*
 * Exposes the accented-letter grid, which accentedKeyboard paints itself, to assistive technology.
 * installAccentedKeyboardAccessibility registers keyboardFactory a single time, and Qt then asks
 * that factory for an interface when it needs one for an accentedKeyboard widget. The factory
 * answers with a KeyboardAccessible, which creates one LetterCell per letter in accentGridRows()
 * and registers each with QAccessible. It lists those cells after the window's ordinary widget
 * children. Each cell gets its screen rectangle from the window's cellRect, and turns its press
 * action into releasedAt with the left button at the cell's centre.
 */
#include "ui/selector/accentedkeyboardaccessible.h"

#include "selector/accentfolding.h"
#include "ui/selector/accentedkeyboard.h"

#include <QAccessibleWidget>
#include <vector>

namespace {

// A letter with no QObject of its own. It has no children, takes its name from its row and column
// in accentGridRows(), and is valid only while the window it points at exists.
class LetterCell : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LetterCell(accentedKeyboard* window, QAccessibleInterface* parent, int row, int column)
        : window_(window), parent_(parent), row_(row), column_(column) {}

    // QPointer becomes null when the window is destroyed, so the cell then reports itself invalid
    // and its rect and action do nothing.
    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QString(accentGridRows()[row_][column_]);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!window_)
            return {};
        // cellRect is in window coordinates, but an accessible rectangle is on screen. Only the
        // top-left corner is mapped to global coordinates; the size is kept.
        const QRect local = window_->cellRect(row_, column_).toRect();
        return QRect(window_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return {}; }
    // Only the action interface is offered; every other interface type gets null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A destroyed window, or any action name other than the press action, does nothing.
        if (window_ && name == pressAction())
            window_->releasedAt(window_->cellRect(row_, column_).center(), Qt::LeftButton);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<accentedKeyboard> window_;
    QAccessibleInterface* parent_;
    int row_;
    int column_;
};

// The window with its ordinary child controls first, then one child per grid letter.
class KeyboardAccessible : public QAccessibleWidget {
public:
    // Cells are made row by row, so the child order follows the grid's reading order; each cell
    // has this interface as its parent.
    explicit KeyboardAccessible(accentedKeyboard* window)
        : QAccessibleWidget(window, QAccessible::Window) {
        const QStringList& rows = accentGridRows();
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                auto* cell = new LetterCell(window, this, r, c);
                // Registration gives each cell an id in Qt's accessibility cache; the destructor
                // deletes the cells through those ids.
                QAccessible::registerAccessibleInterface(cell);
                cells_.push_back(cell);
            }
        }
    }
    ~KeyboardAccessible() override {
        for (LetterCell* cell : cells_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }

    // Widget children keep their own indexes and the cells follow them. With 5 widget children,
    // index 7 is cells_[2], the third letter.
    int childCount() const override { return QAccessibleWidget::childCount() + int(cells_.size()); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int cell = index - widgets;
        // Indexes past the last cell give null.
        return cell < int(cells_.size()) ? cells_[std::size_t(cell)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The cells are searched first; anything else is left to the widget's own lookup.
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (cells_[i] == child)
                return QAccessibleWidget::childCount() + int(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    std::vector<LetterCell*> cells_;
};

// Only an accentedKeyboard widget gets the custom interface; returning null for any other class
// leaves it to Qt's other factories.
QAccessibleInterface* keyboardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("accentedKeyboard") && object && object->isWidgetType())
        return new KeyboardAccessible(static_cast<accentedKeyboard*>(object));
    return nullptr;
}

} // namespace

void installAccentedKeyboardAccessibility() {
    // The function-local static runs its initializer once, so repeated calls install the factory
    // only a single time.
    static const bool installed = [] {
        QAccessible::installFactory(keyboardFactory);
        return true;
    }();
    (void)installed;
}
