#pragma once

#include <QList>
#include <QPair>
#include <QString>

class DanceFieldEditors;
struct EditorContext;

// Leaving the dance on show in the update mode: its name is made unique first, then the editor
// steps through the database or through the Selector's list, or removes the dance.
class EditorNavigation {
public:
    static inline const QString blankNameMessage =
        QStringLiteral("Dance name had been left blank. Update canceled");
    static inline const QString blankRemovalMessage =
        QStringLiteral("Dance name is blank--no dance to delete. Undoing changes to this dance");
    static inline const QString goneMessage =
        QStringLiteral("Dance no longer exists -- cannot delete dance");
    static inline const QString removeQuestion =
        QStringLiteral("Are you sure you want to remove this dance?");
    static inline const QString removeCanceled =
        QStringLiteral("Operation canceled at your request");
    static inline const QString removedMessage = QStringLiteral("Dance has been removed");
    static inline const QString thinking = QStringLiteral("... Thinking ... thinking ...");

    // What the editor does after a step or a removal.
    enum class Then { Stay, Close };

    EditorNavigation(EditorContext& context, DanceFieldEditors& fields)
        : c_(context), fields_(fields) {}

    // Gives the dance on show a duplicate tag while another dance has its name; false (with a
    // message) when its base name already has too many.
    bool TagDuplicateName();
    // The message when a base name has run out of tags; ending is what the caller does about it.
    static QString tooManyTagsMessage(int tag, const QString& base, const QString& ending);

    void stepDatabase(bool next);
    Then stepSelection(bool next);
    Then removeDance();
    // Copies the editor's country and choreographer lists into the database's lists, which the
    // Selector and the tabular view show, and refreshes the Selector.
    void RebuildNameLists();

    // The dance on show is being left: remember a change of its name for the favorites files.
    void noteRename();
    // Every rename made while the window was open, oldest first.
    const QList<QPair<QString, QString>>& renames() const { return renames_; }
    void clearRenames() { renames_.clear(); }

private:
    static bool isBlank(const QString& text);
    void removeFromVisibleRows(const QString& name, bool queue);

    EditorContext& c_;
    DanceFieldEditors& fields_;
    QList<QPair<QString, QString>> renames_;
};
