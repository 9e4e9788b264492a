/*
 * Supplies the fixed Quick Help text from one static function.
 */
#pragma once

#include <QString>

class QuickHelp {
public:
    static QString text();
};
