#pragma once

#include <QFrame>

class Favorites;
class QLabel;
class QListWidget;
class QPushButton;

// The "Remove Favorites" frame: the current Programmer's favourites, one a row, to remove and
// save. A dance dropped on the list becomes a favourite at once.
class RemoveFavoritesFrame : public QFrame {
    Q_OBJECT
public:
    explicit RemoveFavoritesFrame(Favorites& favorites, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* exitButton() const { return exit_; }

private:
    void sync();

    Favorites& favorites_;
    QLabel* caption_;
    QListWidget* list_;
    QPushButton* remove_;
    QPushButton* save_;
    QPushButton* exit_;
};
