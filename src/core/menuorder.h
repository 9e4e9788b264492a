#pragma once

#include <QStringView>

// The order of each main-window menu's entries. Entries are built by the subsystems that own
// them, in whatever order the program starts those; the menus still read the same every time.
class MenuOrder {
public:
    // Menus in the order of the menu bar: File, Player Control, Add Dances, Utilities, Options,
    // Favorites, Help.
    static constexpr int kMenus = 7;
    // The place of a caption in its menu, or -1 for an entry the list does not know (it goes at
    // the end).
    static int rank(int menu, QStringView caption);
};
