/*
 * Checks that a FileDropFilter watching a widget shows a floating label naming the dragged files,
 * then turns the drop into a filesDropped signal carrying the target, the row under the pointer
 * and the URLs. Drags that also carry the program's own row format are left to the widget. A
 * second fixture feeds dropped files into the dance editor's import mode, finds the list and
 * button the Programmer would use, and steps the virtual clock until the folder run that the
 * button starts has finished.
 */
#include "../maintenance/editorfixture.h"
#include "queue/queueentrydrag.h"
#include "ui/editor/danceeditorwindow.h"
#include "ui/editor/filedropfilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using Target = DroppedFiles::Target;

// Returns a heap object that the caller owns; the loop below wraps it in a unique_ptr so each case
// frees its own.
QMimeData* filesMime(const QList<QUrl>& urls) {
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

TEST(FileDrop, FilesDraggedOverARowAreNamedThenDroppedOnIt) {
    QWidget rows;
    rows.resize(200, 290);
    rows.show();
    FileDropFilter filter;
    // The row mapper gives one row per 10 pixels, so a drop at y = 55 lands on row 55 / 10 = 5 by
    // integer division, which is the row checked on the spy.
    filter.watch(&rows, Target::Queue, [](QPoint p) { return p.y() / 10; });
    // Each emission is recorded with its arguments in order: target, row, URLs.
    QSignalSpy dropped(&filter, &FileDropFilter::filesDropped);

    const QList<QUrl> one = {QUrl::fromLocalFile(QStringLiteral("/music/Hora.mp3"))};
    const QList<QUrl> two = one + QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/m/Kolo.ogg"))};
    struct Case {
        QList<QUrl> urls;
        QString label;
    };
    // One file is named by its local path; two or more are summed up as "Multiple Files".
    for (const Case& c : {Case{one, QStringLiteral("/music/Hora.mp3")},
                          Case{two, QStringLiteral("Multiple Files")}}) {
        // The enter and drop events hold only a pointer to the mime data, so it must live until
        // both have been sent.
        std::unique_ptr<QMimeData> mime(filesMime(c.urls));
        QDragEnterEvent enter(QPoint(20, 55), Qt::CopyAction, mime.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&rows, &enter);
        EXPECT_TRUE(enter.isAccepted());
        ASSERT_NE(filter.floatingLabel(), nullptr);
        EXPECT_TRUE(filter.floatingLabel()->isVisible());
        EXPECT_EQ(filter.floatingLabel()->text(), c.label);

        // Dropped at the same point as the enter, so the row stays 5.
        QDropEvent drop(QPointF(20, 55), Qt::CopyAction, mime.get(), Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&rows, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // The label is taken down once the drop is handled.
        EXPECT_FALSE(filter.floatingLabel()->isVisible());
    }
    // One emission per case; index 1 is the two-file case.
    ASSERT_EQ(dropped.size(), 2);
    EXPECT_EQ(dropped[1][0].value<Target>(), Target::Queue);
    EXPECT_EQ(dropped[1][1].toInt(), 5);
    EXPECT_EQ(dropped[1][2].value<QList<QUrl>>(), two);
}

TEST(FileDrop, TheProgramsOwnRowsPassToTheList) {
    QWidget rows;
    FileDropFilter filter;
    filter.watch(&rows, Target::Holder);
    QSignalSpy dropped(&filter, &FileDropFilter::filesDropped);
    QMimeData mime;
    // The payload carries both the program's own row format and a file URL; the filter must leave
    // such a drop to the list it watches.
    mime.setData(QueueEntryDrag::mimeType, QByteArray("x"));
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/music/Hora.mp3"))});
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so it can only end up accepted if some handler takes it.
    drop.ignore();
    QApplication::sendEvent(&rows, &drop);
    // Neither accepted nor signalled: the filter passed the event on untouched.
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(dropped.isEmpty());
}

class ImportWindow : public EditorFixture {
protected:
    DanceEditorWindow window{editor};
};

TEST_F(ImportWindow, ShowsTheDroppedNamesAndImportsThemWithItsButton) {
    load({dance(QStringLiteral("Hora"), music())});
    const QString a = musicFile(QStringLiteral("Sirba.flac"), 95);
    const QString b = musicFile(QStringLiteral("Alunelul.mp3"), 150);
    // Opens the import mode for two dropped files, bound for the holder at row 0.
    ASSERT_TRUE(
        editor.openImport(DroppedFiles::fromUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}),
                          Target::Holder, 0));
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Import Multiple Selected"));
    QListWidget* list = nullptr;
    // The list is found by its accessible name, the way a screen reader would find it.
    for (QListWidget* w : window.findChildren<QListWidget*>()) {
        if (w->accessibleName() == QStringLiteral("Dropped music files:"))
            list = w;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Sirba.flac"));
    // Subfolders only matter when adding a folder, so the box stays hidden in import mode.
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        if (box->text() == QStringLiteral("Include &Subfolders")) {
            EXPECT_FALSE(box->isVisible());
        }
    }
    QPushButton* add = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Add All Imported Dances") && button->isVisible())
            add = button;
    }
    ASSERT_NE(add, nullptr);
    add->click();
    // The import runs on timers of the virtual clock; up to 100 steps of 10 ms give it one virtual
    // second, and the loop stops early once the run ends.
    for (int i = 0; i < 100 && editor.state().folderRunActive; ++i)
        clock.advance(std::chrono::milliseconds(10));
    // The holder is expected in alphabetical order, not in the order the files were dropped.
    EXPECT_EQ(host.holder, (QStringList{QStringLiteral("Alunelul"), QStringLiteral("Sirba")}));
    EXPECT_FALSE(editor.isOpen());
}

} // namespace
