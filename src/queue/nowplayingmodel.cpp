/*
 * Defines the fixed heading and label texts that NowPlayingModel hands out; queuingUp() tests the
 * current heading against queuingUpHeading.
 */
#include "queue/nowplayingmodel.h"

const QString NowPlayingModel::nowPlayingHeading = QStringLiteral("Now Playing:");
const QString NowPlayingModel::queuingUpHeading = QStringLiteral("Queuing up:");
const QString NowPlayingModel::fromLabel = QStringLiteral("From:");
const QString NowPlayingModel::byLabel = QStringLiteral("By:");
const QString NowPlayingModel::queuingDanceInfo = QStringLiteral("Queuing Dance");
const QString NowPlayingModel::compactDiskInfo = QStringLiteral("Compact Disk");
