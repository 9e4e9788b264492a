#pragma once

#include <QByteArray>

// The files the page is made of, compiled into the program.
class HallPageResources {
public:
    static const QByteArray& page();
};
