#pragma once

#include <QString>
#include <functional>

class DanceDatabase;
class NoticeBoard;
class Prompter;
class SettingsFile;

// "Backup Database": the open database and the settings file are copied line by line to their
// backup files. A failure is told in the Notice frame; `confirm` receives "  Backup file created
// (…)" to show wherever the user is looking. A settings file or a backup of it that holds the
// zeros an interrupted write leaves is reported at once.
void BackupDatabase(const DanceDatabase& database, const SettingsFile& settingsFile,
                    Prompter& prompter, NoticeBoard& notice,
                    const std::function<void(const QString&)>& confirm);
