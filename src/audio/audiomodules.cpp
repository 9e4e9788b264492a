/*
 * Loads shared libraries from the program folder with dlopen, checks that each exports a module
 * description with the expected ABI, and merges what they offer into one set of format
 * permissions. loadCore loads the core library and reads its version through a second exported
 * entry, and loadPlugins walks the folder's matching files in name order. Each loaded handle is
 * kept with its file name, so loading the same name again does nothing. unloadAll clears the
 * permissions, whose CD reader comes from a module, before closing the handles in reverse order.
 */
#include "audio/audiomodules.h"

#include "audio/audiomodulenames.h"
#include "audio/modules/dunmoaudiomodule.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>

AudioModules::AudioModules(QString programFolder) : folder_(std::move(programFolder)) {}

AudioModules::~AudioModules() {
    unloadAll();
}

bool AudioModules::loadCore() {
    // A nonzero version means the core was already loaded and read.
    if (coreVersion_ != 0)
        return true;
    if (!load(AudioModuleNames::core()))
        return false;
    void* handle = modules_.back().handle;
    auto version = reinterpret_cast<DunmoAudioVersionEntry>(dlsym(handle, "dunmoaudio_version"));
    // A missing symbol and a reported version of 0 both leave coreVersion_ at 0, so loadCore
    // returns false while the library stays loaded.
    coreVersion_ = version ? version() : 0;
    return coreVersion_ != 0;
}

void AudioModules::loadPlugins(const std::function<void()>& afterEach) {
    const QDir dir(folder_);
    const QStringList entries = dir.entryList(
        {AudioModuleNames::pluginPattern()}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (!entry.contains(QLatin1String("24")) && !entry.contains(QLatin1String("23")))
            load(entry);
        // Runs for skipped and failed entries as well.
        if (afterEach)
            afterEach();
    }
}

bool AudioModules::load(const QString& fileName) {
    for (const Loaded& module : modules_) {
        if (module.fileName == fileName)
            return true;
    }
    const QByteArray path = QFile::encodeName(QDir(folder_).filePath(fileName));
    // RTLD_NOW resolves every symbol at open, so a library that lacks one fails here rather than
    // at its first call. RTLD_LOCAL keeps its symbols from resolving those of later loads.
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    auto entry = reinterpret_cast<DunmoAudioModuleEntry>(dlsym(handle, "dunmoaudio_module"));
    const DunmoAudioModule* module = entry ? entry() : nullptr;
    // A library without the entry point, or built for another ABI, is closed again and adds
    // nothing.
    if (!module || module->abi != DUNMOAUDIO_MODULE_ABI) {
        dlclose(handle);
        return false;
    }
    // decoders is a null-terminated array, and a null array adds no names. Permissions only
    // accumulate across modules, except the CD reader, which the last module that offers one
    // replaces.
    for (const char* const* decoder = module->decoders; decoder && *decoder; ++decoder)
        permissions_.decoders.append(QString::fromLatin1(*decoder));
    if (module->capabilities & DUNMOAUDIO_CAN_TRACKER)
        permissions_.trackerModules = true;
    if (module->capabilities & DUNMOAUDIO_CAN_TEMPO)
        permissions_.tempo = true;
    if (module->cd)
        permissions_.cdReader = module->cd;
    modules_.push_back({fileName, handle});
    return true;
}

void AudioModules::unloadAll() {
    permissions_ = FormatPermissions{};
    coreVersion_ = 0;
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it)
        dlclose(it->handle);
    modules_.clear();
}

QStringList AudioModules::loaded() const {
    QStringList names;
    for (const Loaded& module : modules_)
        names.append(module.fileName);
    return names;
}
