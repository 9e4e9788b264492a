#pragma once

#include <QString>
#include <array>

// What the favourites ask of the main window.
class FavoritesHost {
public:
    static constexpr int kMenuEntries = 16;

    virtual ~FavoritesHost() = default;
    virtual QString currentProgrammer() const = 0;
    // The captions of the Favorites menu's entries, as the chooser captions its Programmer
    // buttons; an empty caption is an entry not shown.
    virtual std::array<QString, kMenuEntries> menuCaptions() const = 0;
    virtual void focusSearchBox() = 0;
};
