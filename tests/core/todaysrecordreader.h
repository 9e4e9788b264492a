#pragma once

#include "core/dancerecord.h"

#include <QByteArrayView>

// The record line reader of the release before loudness measurements were stored, unchanged.
bool todaysRecordReader(QByteArrayView line, DanceRecord& out);
