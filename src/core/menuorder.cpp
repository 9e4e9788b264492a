/*
 * Holds one fixed list of captions per menu, in menu-bar order, and ranks a caption by its place
 * in its menu's list.
 */
#include "core/menuorder.h"

#include <array>
#include <initializer_list>

namespace {

using Captions = std::initializer_list<const char16_t*>;

// Indexed by menu number. A caption ranks only when it matches character for character, trailing
// blank included ("Insert Tab "); the Favorites list is empty, so every entry there ranks -1.
const std::array<Captions, MenuOrder::kMenus> kOrder = {{
    {u"Backup Database (write to _bu)", u"Read Database From Backup Location (_bu)", u" ",
     u"Read Database+Ini file From Backup Location (_bu)"},
    {u"Play", u"Play after delay", u"Pause", u"Stop", u"Previous Dance", u"Next Dance", u"Next Tab",
     u"First Tab", u"Tempo", u"Volume"},
    {u"Add individual dances", u"Add a group of dances"},
    {u"PlayList Editor", u"Observe/Play Past Programs", u"Recheck Dance Database",
     u"Frequency Count", u"Export Selected Dance List", u"Search for Lost Music",
     u"Magic Programmer", u"Magnifying Glass", u"Tab Editor", u"Tone Control",
     u"Available Accented Character Entry"},
    {u"Change Programmer", u"Change Database", u"Setup Screen", u"Dance Program on 2nd Monitor",
     u"Reset 2nd Monitor Position+Params", u"Duplicate Warning", u"Insert Tab ",
     u"Country Hierarchy", u"Clear Major Selections", u"Super Clear"},
    {},
    {u"Quick Help", u"About this program", u"About BASS"},
}};

} // namespace

int MenuOrder::rank(int menu, QStringView caption) {
    // A menu number outside 0 to 6 treats every caption as unknown.
    if (menu < 0 || menu >= kMenus)
        return -1;
    int place = 0;
    for (const char16_t* known : kOrder[std::size_t(menu)]) {
        // Compared exactly, case included: in menu 1 "Stop" gives 3, while "stop" gives -1.
        if (caption == QStringView(known))
            return place;
        ++place;
    }
    return -1;
}
