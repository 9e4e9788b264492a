/*
 * Gives the toolkit the application name that settings paths and message boxes use.
 */
#include "app/programname.h"

#include <QCoreApplication>

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("DunmoPlayer"));
}
