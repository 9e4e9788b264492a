#pragma once

#include "audio/cddrive.h"

#include <functional>

struct DunmoCdReader;

// The drives of this computer, read through the CD module the player has loaded.
class ModuleCdDrive : public CdDrive {
public:
    // The reader is asked for at each use: the player, and so the module, comes later than
    // the windows and may never come.
    explicit ModuleCdDrive(std::function<const DunmoCdReader*()> reader,
                           QString deviceFolder = QStringLiteral("/dev"));

    QStringList drives() const override;
    CdDisc readDisc(const QString& device) override;
    bool trackReadable(const QString& device, int trackNumber) override;

private:
    std::function<const DunmoCdReader*()> reader_;
    QString deviceFolder_;
};
