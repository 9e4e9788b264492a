#pragma once

// Makes the letters of the Accented Characters grid, which the window paints itself, reachable
// by assistive technology: each letter is a button named by the letter, and pressing it acts
// as a left click on its cell.
void installAccentedKeyboardAccessibility();
