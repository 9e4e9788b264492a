#pragma once

#include "core/captionlengthcheck.h"
#include "core/settings.h"
#include "core/setupcolours.h"

#include <QObject>
#include <QString>
#include <memory>

class Clock;
class NoticeBoard;
class Prompter;
class SettingsFile;
class SetupScreenHost;
class TextWidthMeasurer;
class Timer;

// The Setup screen ("Setup Program Defaults") without its widgets: a working copy of the
// settings, the rules every box applies while the Programmer types, the switches that act on
// the main window at once, and the save and quit paths. The window renders this and forwards
// every edit.
class SetupScreenModel : public QObject {
    Q_OBJECT
public:
    // The two folder lists of a database area.
    enum class FolderList { Music, PlayedLog };
    // Why the working copy is prepared: at start-up the settings just read are taken (their
    // programmer-name repairs were reported already); opened from the menu the file is read
    // again; after "&Quit Without Saving" it is read without reporting repairs once more.
    enum class Prepare { StartUp, OpenedFromMenu, AfterQuit };
    enum class SaveMode { Normal, WithinDatabaseChange };
    enum class Result { StaysOpen, Closed };

    SetupScreenModel(SettingsFile& file, SetupScreenHost& host, Prompter& prompter,
                     NoticeBoard& notice, Clock& clock, const TextWidthMeasurer& measurer,
                     QObject* parent = nullptr);
    ~SetupScreenModel() override;

    // PrepareSetupScreen.
    void prepare(Prepare why);
    // The menu "Setup Screen": prepares again when the screen was closed by a save.
    void open();
    bool isShown() const { return shown_; }
    // Caption length warnings only while the screen has the focus.
    void setScreenHasFocus(bool focused) { focused_ = focused; }

    const Settings& working() const { return working_; }
    bool settingsFileOpenedAtPrepare() const { return iniOpened_; }

    // Boxes with rules: each returns the text the box shows afterwards.
    QString editPause(DatabaseIndex db, const QString& text);
    QString editTeaserPlay(const QString& text);
    QString editTeaserHoldoff(const QString& text);
    QString editWeeks(const QString& text);
    QString editWheel(const QString& text);
    QString editProgrammerName(int slot, const QString& text);
    QString editNickname(DatabaseIndex db, const QString& text);
    QString editTypeCaption(DatabaseIndex db, int type, const QString& text);
    QString editStyleCaption(DatabaseIndex db, int style, const QString& text);
    QString editRepertoireCaption(DatabaseIndex db, int list, const QString& text);
    void editYearSlider(DatabaseIndex db, bool maximum, const QString& text);

    // What the boxes show when the screen is filled.
    QString pauseText(DatabaseIndex db) const;
    QString teaserPlayText() const;
    QString teaserHoldoffText() const;
    QString weeksText() const { return weeksText_; }
    QString yearSliderText(DatabaseIndex db, bool maximum) const;
    // The heading of a database area: its nickname as typed, "Database 1" or "Database 2"
    // while it has none.
    QString areaHeading(DatabaseIndex db) const;

    void setMusicFolder(DatabaseIndex db, const QString& folder);
    void setPlayedLogFolder(DatabaseIndex db, const QString& folder);
    void setCdDrive(const QString& drive);

    // Switches.
    void setShowCountryWhilePlaying(DatabaseIndex db, bool country);
    void setColourByDifficulty(DatabaseIndex db, bool difficulty);
    void setDuplicateWarning(DatabaseIndex db, bool on);
    void setAutoTeachingDate(bool on);
    void setRememberRepertoire(bool on);
    bool remembersRepertoire() const { return working_.remembersRepertoire(); }
    void setTradPopups(bool on) { working_.doTradPopups = on; }
    void setPathTooltips(bool on) { working_.doPathTooltips = on; }
    void setDisplayShowsComplexity(bool complexity);
    void setScreenSaver(bool on);
    void setHideLegend(bool on);
    void setHigherContrast(bool on);
    void setShowDuration(bool on);

    // "Show wide" under a folder list.
    void setShowWide(DatabaseIndex db, FolderList list, bool wide);
    bool showWide(DatabaseIndex db, FolderList list) const;
    int folderListWidthTwips(DatabaseIndex db, FolderList list) const;
    bool playedLogListVisible(DatabaseIndex db) const { return !showWide(db, FolderList::Music); }
    bool typeCaptionsVisible(DatabaseIndex db) const {
        return !showWide(db, FolderList::PlayedLog);
    }

    // Colours: the sliders, the sample box and the type caption boxes.
    const SetupColours& colours() const { return colours_; }
    void selectTypeCaption(DatabaseIndex db, int type);
    void selectSampleBox();
    void moveSliders(const SetupColours::Rgb& rgb);

    // The drag icon: a click shows the next of the 14.
    void clickDragIcon();

    // "&Save these settings" (also run by the start-up without showing the screen).
    Result save(SaveMode mode = SaveMode::Normal);
    // "&Quit Without Saving".
    Result quitWithoutSaving();

Q_SIGNALS:
    // The working copy was prepared afresh: every box is to be filled again.
    void prepared();
    void headingChanged(DatabaseIndex db);
    void coloursChanged();
    void showWideChanged(DatabaseIndex db);
    void dragIconChanged(int index);
    // The screen is to be shown or hidden.
    void shownChanged(bool shown);

private:
    bool nicknamesAcceptable();
    void warnIfTooLong(CaptionLengthCheck::Kind kind, int slot, const QString& text);
    void noteMeasuringFontMissing();
    void notifyDisplay(bool relayout);
    void hide();

    SettingsFile& file_;
    SetupScreenHost& host_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    Clock& clock_;
    const TextWidthMeasurer& measurer_;
    CaptionLengthCheck lengths_;

    Settings working_;
    SetupColours colours_{working_};
    QString weeksText_;
    PerDatabase<std::array<bool, 2>> showWide_{};
    bool iniOpened_ = false;
    bool shown_ = false;
    bool focused_ = false;
    bool needsPrepare_ = true;
    bool fontNoteShown_ = false;
    std::unique_ptr<Timer> fontNoteTimer_;
};

// The settings a save writes: the running program's values, with every value the Setup screen
// edits taken from its working copy.
Settings withSetupValues(const Settings& program, const Settings& working);
