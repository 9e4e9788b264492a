#pragma once

#include "ui/setup/fadespanel.h"

#include <QObject>
#include <QPointer>

class SetupScreen;
struct Settings;

// The fades of the evening's dances: places their panel in the Setup screen and keeps its
// values as later lines of the settings, where the sequencer reads them.
class FadesWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Settings& settings;
        SetupScreen& setupScreen;
    };

    explicit FadesWiring(Parts parts);
    ~FadesWiring() override;

    // Shows the stored values once the settings are read.
    void applyStoredSettings();
    FadesPanel* panel() const { return panel_; }

private:
    Parts p_;
    QPointer<FadesPanel> panel_;
};
