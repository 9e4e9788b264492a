#pragma once

#include "audio/formatpermissions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Loads the runtime audio modules from the program folder and collects what they make
// playable. Owns the loaded modules; unloading them invalidates the permissions handed out.
class AudioModules {
public:
    explicit AudioModules(QString programFolder);
    ~AudioModules();
    AudioModules(const AudioModules&) = delete;
    AudioModules& operator=(const AudioModules&) = delete;

    // Loads the core module and reads its version; false when it does not load.
    bool loadCore();
    // 0 until the core module is loaded.
    unsigned coreVersion() const { return coreVersion_; }
    // Loads every file of the folder that matches the plug-in pattern and whose name holds
    // neither "24" nor "23" (versioned copies kept for the library chooser). Failures are
    // silent. afterEach runs after every entry tried.
    void loadPlugins(const std::function<void()>& afterEach = {});
    void unloadAll();

    FormatPermissions permissions() const { return permissions_; }
    // File names of the loaded modules, in load order.
    QStringList loaded() const;

private:
    struct Loaded {
        QString fileName;
        void* handle;
    };
    bool load(const QString& fileName);

    QString folder_;
    unsigned coreVersion_ = 0;
    std::vector<Loaded> modules_;
    FormatPermissions permissions_;
};
