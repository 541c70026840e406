#include "senddestinationdialog.h"

#include "common/translate.h"
#include "links/phonedrives.h"
#include "sendcommandline.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

SendDestinationDialog::SendDestinationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"SendDestinationDialog"_s);
    setWindowTitle(translate("Отправить в"));

    m_drive = new QComboBox(this);
    m_drive->setObjectName(u"DriveBox"_s);
    for (const PhoneDrive& drive : phoneDrives())
        m_drive->addItem(QString::fromLatin1(drive.sendName));
    auto* driveLabel = new QLabel(translate("Выберите диск:"), this);
    driveLabel->setBuddy(m_drive);
    m_drive->setAccessibleName(driveLabel->text());

    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"FolderField"_s);
    auto* folderLabel = new QLabel(translate("Укажите путь:"), this);
    folderLabel->setBuddy(m_folder);
    m_folder->setAccessibleName(folderLabel->text());

    m_browse = new QToolButton(this);
    m_browse->setObjectName(u"BrowseFolderButton"_s);
    m_browse->setText(u"..."_s);
    m_browse->setToolTip(translate("Обзор"));
    m_browse->setAccessibleName(m_browse->toolTip());
    m_browse->setEnabled(false);

    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(driveLabel, 0, 0);
    layout->addWidget(m_drive, 0, 1);
    layout->addWidget(folderLabel, 1, 0);
    layout->addLayout(folderRow, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    setFixedSize(360, 120);

    connect(m_browse, &QToolButton::clicked, this, &SendDestinationDialog::pickFolder);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SendDestinationDialog::setFolderPicker(PickFolder picker)
{
    m_pickPhoneFolder = std::move(picker);
    m_browse->setEnabled(bool(m_pickPhoneFolder));
}

QString SendDestinationDialog::driveName() const
{
    return m_drive->currentText();
}

void SendDestinationDialog::selectFirstDrive()
{
    m_drive->setCurrentIndex(0);
}

QString SendDestinationDialog::folder() const
{
    return m_folder->text();
}

void SendDestinationDialog::setFolder(const QString& folder)
{
    m_folder->setText(folder);
}

void SendDestinationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_drive->setFocus();
}

// The picked phone folder chooses the drive by its digit (a digit of no drive leaves the drive
// as it was) and gives the folder, ready to be typed over.
void SendDestinationDialog::pickFolder()
{
    const std::optional<QString> phonePath = m_pickPhoneFolder();
    if (!phonePath)
        return;
    const PickedDestination picked = pickedDestination(*phonePath);
    if (picked.drive)
        m_drive->setCurrentText(QString::fromLatin1(picked.drive->sendName));
    m_folder->setText(picked.folder);
    m_folder->setFocus();
    m_folder->selectAll();
}
