#include "../maintenance/editorfixture.h"
#include "ui/editor/danceeditorwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class EditorWindow : public EditorFixture {
protected:
    template <typename T> T* byText(const QString& text) {
        for (T* w : window.findChildren<T*>()) {
            if (w->text() == text && w->isVisible())
                return w;
        }
        ADD_FAILURE() << "no control " << text.toStdString();
        return nullptr;
    }
    // A text box as the Programmer (and a screen reader) finds it: by its label.
    QLineEdit* boxLabelled(const QString& caption) {
        QLabel* label = byText<QLabel>(caption);
        return label ? qobject_cast<QLineEdit*>(label->buddy()) : nullptr;
    }
    static void settle() { QCoreApplication::processEvents(); }

    DanceEditorWindow window{editor};
};

TEST_F(EditorWindow, EditsADanceAndSavesItOnClosing) {
    load({dance(QStringLiteral("Alunelul"), music()), dance(QStringLiteral("Hora"), music()),
          dance(QStringLiteral("Kolo"), music())});
    openOn(QStringLiteral("Hora"));
    settle();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Update a dance"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QLineEdit* name = boxLabelled(QStringLiteral("Display Name:"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Hora"));
    name->setFocus();
    settle();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" Lunga"));
    QLineEdit* volume = boxLabelled(QStringLiteral("Volume Adjustment"));
    ASSERT_NE(volume, nullptr);
    volume->setFocus();
    volume->selectAll();
    QTest::keyClicks(volume, QStringLiteral("-300"));
    QTest::mouseClick(byText<QRadioButton>(QStringLiteral("Difficult")), Qt::LeftButton);
    settle();
    EXPECT_EQ(name->text(), QStringLiteral("Hora Lunga"));

    // PageDown steps on to the next selected dance, which then shows in the boxes.
    volume->setFocus();
    QTest::keyClick(volume, Qt::Key_PageDown);
    settle();
    EXPECT_EQ(name->text(), QStringLiteral("Kolo"));
    QTest::mouseClick(byText<QPushButton>(QStringLiteral("&Save and Close Window")),
                      Qt::LeftButton);
    settle();
    EXPECT_FALSE(window.isVisible());

    const std::vector<DanceRecord> saved = savedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].displayName, QStringLiteral("Hora Lunga"));
    EXPECT_EQ(saved[1].volumeAdjust, -300);
    EXPECT_EQ(saved[1].complexity, 3);
    EXPECT_EQ(saved[2].displayName, QStringLiteral("Kolo"));
    EXPECT_EQ(saved[2].volumeAdjust, -500);
}

// A screen reader sets a box's text or toggles an option without a key stroke or a click; the
// dance takes every such change. What the window writes into the boxes when it shows a dance
// is not taken as an edit.
TEST_F(EditorWindow, ValuesSetWithoutKeysOrClicksReachTheDance) {
    load({dance(QStringLiteral("Alunelul"), music()), dance(QStringLiteral("Hora"), music()),
          dance(QStringLiteral("Kolo"), music())});
    openOn(QStringLiteral("Hora"));
    settle();
    ASSERT_TRUE(window.isVisible());
    boxLabelled(QStringLiteral("Comment:"))->setText(QStringLiteral("Learned in Oradea"));
    boxLabelled(QStringLiteral("Speed % Adjustment"))->setText(QStringLiteral("5"));
    boxLabelled(QStringLiteral("Volume Adjustment"))->setText(QStringLiteral("-250"));
    byText<QRadioButton>(QStringLiteral("Difficult"))->setChecked(true);
    QAccessibleInterface* fast =
        QAccessible::queryAccessibleInterface(byText<QRadioButton>(QStringLiteral("Fast")));
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(fast->actionInterface(), nullptr);
    fast->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    settle();

    const DanceRecord& hora = database[1];
    EXPECT_EQ(hora.comment, QStringLiteral("Learned in Oradea"));
    EXPECT_DOUBLE_EQ(hora.speedFactor, 1.05);
    EXPECT_EQ(hora.volumeAdjust, -250);
    EXPECT_EQ(hora.complexity, 3);
    EXPECT_EQ(hora.energy, 3);
    EXPECT_EQ(editor.state().commentText, QStringLiteral("Learned in Oradea"));

    // Showing the next dance fills the boxes with its values; Hora keeps what was set.
    const DanceRecord before = hora;
    boxLabelled(QStringLiteral("Volume Adjustment"))->setFocus();
    QTest::keyClick(boxLabelled(QStringLiteral("Volume Adjustment")), Qt::Key_PageDown);
    settle();
    EXPECT_EQ(boxLabelled(QStringLiteral("Display Name:"))->text(), QStringLiteral("Kolo"));
    EXPECT_EQ(database[1], before);
    EXPECT_EQ(database[2].comment, QString());
}

// The adding modes' ticks count however they are set, and showing the window's state does not
// tick them again.
TEST_F(EditorWindow, TicksSetWithoutClicksReachTheEditor) {
    load({dance(QStringLiteral("Hora"), music())});
    ASSERT_TRUE(editor.openAdding(EditorMode::AddSingle));
    settle();
    byText<QCheckBox>(QStringLiteral("Show &Wide"))->setChecked(true);
    settle();
    EXPECT_TRUE(editor.state().showWide);
    prompter.answer(false); // no dance added: do not keep the window open
    ASSERT_TRUE(editor.closeButton());
    settle();

    ASSERT_TRUE(editor.openAdding(EditorMode::AddFolder));
    settle();
    QCheckBox* subfolders = byText<QCheckBox>(QStringLiteral("Include &Subfolders"));
    ASSERT_NE(subfolders, nullptr);
    subfolders->setChecked(true);
    byText<QCheckBox>(QStringLiteral("Retain &Exact Duplicates"))->setChecked(true);
    settle();
    EXPECT_TRUE(editor.state().includeSubfolders);
    EXPECT_TRUE(editor.state().retainExactDuplicates);
    EXPECT_EQ(editor.addFolderButtonCaption(),
              QStringLiteral("&Add all new dances starting in selected directory"));
    subfolders->setChecked(false);
    settle();
    EXPECT_FALSE(editor.state().includeSubfolders);
}

} // namespace
