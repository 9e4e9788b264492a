/*
 * A dialog that writes the dances supplied by the dances_ callable to a file in a chosen folder,
 * as tab-separated text or CSV. open() fills in the folder, the default file name and the text
 * format before showing the dialog. Ok runs write(), which passes the folder, name, format and
 * current dances to DanceExport::write. On failure the error goes to the Prompter and the dialog
 * stays open; on success the dialog is accepted.
 */
#include "ui/maintenance/exportwindow.h"

#include "core/prompter.h"
#include "maintenance/danceexport.h"
#include "ui/setup/setupfolderpicker.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

ExportWindow::ExportWindow(Dances dances, Prompter& prompter, QWidget* parent)
    : QDialog(parent), dances_(std::move(dances)), prompter_(prompter),
      picker_(new SetupFolderPicker(QStringLiteral("Folder:"), this)), name_(new QLineEdit(this)),
      text_(new QRadioButton(QStringLiteral("&Text, tab separated (.txt)"), this)),
      csv_(new QRadioButton(QStringLiteral("&CSV for spreadsheets (.csv)"), this)),
      ok_(new QPushButton(QStringLiteral("&Ok"), this)) {
    setWindowTitle(QStringLiteral("Export Selected Dance List"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    picker_->showWideBox()->hide();
    auto* label = new QLabel(QStringLiteral("&File Name"), this);
    label->setBuddy(name_);
    auto* form = new QGroupBox(QStringLiteral("Form"), this);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->addWidget(text_);
    formLayout->addWidget(csv_);
    ok_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picker_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Write db data for dances in Selector"), this));
    layout->addWidget(label);
    layout->addWidget(name_);
    layout->addWidget(form);
    layout->addWidget(ok_, 0, Qt::AlignRight);

    name_->installEventFilter(this);
    // After a folder is picked, focus moves to the name box with its text selected for retyping.
    connect(picker_, &SetupFolderPicker::folderChosen, this, [this] {
        name_->setFocus();
        name_->selectAll();
    });
    connect(ok_, &QPushButton::clicked, this, &ExportWindow::write);
    resize(420, 520);
}

void ExportWindow::open(const QString& folder) {
    picker_->setFolder(folder);
    name_->setText(DanceExport::defaultName);
    text_->setChecked(true);
    show();
    raise();
    activateWindow();
    name_->setFocus();
}

bool ExportWindow::eventFilter(QObject* watched, QEvent* event) {
    // The name box offers its whole text for retyping whenever it gets the focus; a click that
    // gave the focus would otherwise undo the selection at once.
    if (watched == name_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, name_, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void ExportWindow::write() {
    // Any state other than CSV checked writes text, including neither button being checked.
    const DanceExport::Format format =
        csv_->isChecked() ? DanceExport::Format::Csv : DanceExport::Format::Text;
    QString error;
    // dances_ is called here, so the file holds the dances as they are when Ok is pressed, not
    // when the dialog was built.
    if (!DanceExport::write(picker_->folder(), name_->text(), format, dances_(), &error)) {
        prompter_.inform(error);
        return;
    }
    accept();
}
