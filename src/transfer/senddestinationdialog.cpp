/*
 * Lays out the send window and decides which ways, buttons and fields it offers. prepare() sets
 * the purpose and refills the way box, and setPhones() refills it whenever phones are found.
 * fillWays() keeps the user's pick, else the remembered phone, else the tool or the first phone.
 * The chosen way drives wayChosen(), which shows the send-changed button and enables Ok, while
 * setChoosing() locks the controls during a transfer. Ok ends the dialog as Accepted, and the
 * send-changed button ends it with sendChangedResult, which the caller tells apart.
 */
#include "senddestinationdialog.h"

#include "bluetoothphones.h"
#include "common/translate.h"
#include "links/phonedrives.h"
#include "sendcommandline.h"

#include "phonetransferprogress.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

SendDestinationDialog::SendDestinationDialog(QWidget* parent) : PhoneTransferDialog(parent)
{
    setObjectName(u"SendDestinationDialog"_s);
    setWindowTitle(translate("Отправить в"));

    m_way = new QComboBox(this);
    m_way->setObjectName(u"WayBox"_s);
    auto* wayLabel = new QLabel(translate("Способ отправки:"), this);
    wayLabel->setBuddy(m_way);
    m_way->setAccessibleName(wayLabel->text());

    m_drive = new QComboBox(this);
    m_drive->setObjectName(u"DriveBox"_s);
    // The drives are listed in phoneDrives order, so the index 0 used by selectFirstDrive is the
    // first of them.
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
    // Stays disabled until setFolderPicker gives a picker.
    m_browse->setEnabled(false);

    PhoneTransferProgress* progress = makeProgress("Отправлено байт");

    m_sendChanged = new QPushButton(translate("Отправить всё изменённое"), this);
    m_sendChanged->setObjectName(u"SendChangedButton"_s);
    m_sendChanged->setToolTip(
        translate("Отправить на телефон все файлы меню, menu.cfg и их рисунки, которых на нём "
                  "нет такими, как здесь"));
    // Hidden until wayChosen shows it, which happens only for a phone in a one-file send.
    m_sendChanged->hide();
    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_ok->setDefault(true);
    QPushButton* cancel = makeCancelButton();

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sendChanged);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(wayLabel, 0, 0);
    layout->addWidget(m_way, 0, 1);
    layout->addWidget(driveLabel, 1, 0);
    layout->addWidget(m_drive, 1, 1);
    layout->addWidget(folderLabel, 2, 0);
    layout->addLayout(folderRow, 2, 1);
    layout->addWidget(progress, 3, 0, 1, 2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(1, 300);
    // A fixed size keeps the window at its layout's size hint, so a progress line that wraps onto
    // more lines grows the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_browse, &QToolButton::clicked, this, &SendDestinationDialog::pickFolder);
    // activated fires only when the user picks an entry, not on setCurrentIndex, so this flag
    // marks the user's own choice; currentIndexChanged fires in both cases.
    connect(m_way, &QComboBox::activated, this, [this] { m_wayChosenByUser = true; });
    connect(m_way, &QComboBox::currentIndexChanged, this, &SendDestinationDialog::wayChosen);
    // Ends exec with its own result code instead of Accepted, so the caller can send everything
    // changed.
    connect(m_sendChanged, &QPushButton::clicked, this, [this] { done(sendChangedResult); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void SendDestinationDialog::prepare(Purpose purpose)
{
    m_purpose = purpose;
    setWindowTitle(purpose == Purpose::Changed ? translate("Отправить всё изменённое")
                                               : translate("Отправить в"));
    prepareChoice();
    fillWays();
}

// The outside tool is the first way; a send of what changed goes only to a phone.
void SendDestinationDialog::setPhones(const QList<BluetoothPhone>& phones,
                                      const QString& preferredAddress, const QString& problem)
{
    m_phones = phones;
    m_preferredPhone = preferredAddress;
    fillWays();
    // Only a send of what changed needs this line, since that send has no other way to go. The
    // line is not shown during a transfer, so it never replaces the progress.
    if (m_purpose == Purpose::Changed && phones.isEmpty() && !isTransferring())
        progress()->showLine(noPhoneText(problem));
}

// The user's choice stays while the phones are found again.
void SendDestinationDialog::fillWays()
{
    // chosen stays empty unless the user picked a way, and toolChosen is true when that pick was
    // the tool row, which has empty data.
    const QString chosen = m_wayChosenByUser ? chosenPhone() : QString();
    const bool toolChosen = m_wayChosenByUser && chosen.isEmpty();
    // Blocked so that clear, addItem and setCurrentIndex do not call wayChosen halfway through; it
    // is called once at the end instead.
    const QSignalBlocker quiet(m_way);
    m_way->clear();
    if (m_purpose == Purpose::OneFile)
        m_way->addItem(translate("Программа копирования obexcopy.exe"), QString());
    for (const BluetoothPhone& phone : std::as_const(m_phones))
        m_way->addItem(phoneChoiceText(phone), phone.address);
    const auto indexOf = [this](const QString& address) {
        // An empty address gives -1 without a search, since findData on an empty string could
        // match the tool row.
        return address.isEmpty() ? -1 : m_way->findData(address);
    };
    int index = indexOf(chosen);
    if (index < 0 && toolChosen && m_purpose == Purpose::OneFile)
        index = 0;
    if (index < 0)
        index = indexOf(m_preferredPhone);
    if (index < 0)
        index = m_preferTool || m_phones.isEmpty() ? 0 : m_way->count() - int(m_phones.size());
    m_way->setCurrentIndex(index);
    wayChosen();
}

QString SendDestinationDialog::chosenPhone() const
{
    return m_way->currentData().toString();
}

void SendDestinationDialog::preferTool(bool tool)
{
    m_preferTool = tool;
}

void SendDestinationDialog::wayChosen()
{
    const bool phone = !chosenPhone().isEmpty();
    m_sendChanged->setVisible(phone && m_purpose == Purpose::OneFile);
    // A changed send needs a phone, while a one-file send may also use the tool; Ok is never
    // enabled during a transfer.
    m_ok->setEnabled(!isTransferring() && (phone || m_purpose == Purpose::OneFile));
}

void SendDestinationDialog::setChoosing(bool choosing)
{
    const bool oneFile = m_purpose == Purpose::OneFile;
    m_way->setEnabled(choosing);
    m_drive->setEnabled(choosing);
    // The folder only matters for one-file sends, because a changed send uses the drive alone.
    m_folder->setEnabled(choosing && oneFile);
    // Browse also needs a picker to have been set.
    m_browse->setEnabled(choosing && oneFile && bool(m_pickPhoneFolder));
    m_sendChanged->setEnabled(choosing);
    m_ok->setEnabled(choosing);
}

void SendDestinationDialog::showProgress(const QString& fileName, qint64 sent, qint64 total)
{
    progress()->showBytes(translate("Отправляется: %1").arg(fileName), sent, total);
}

void SendDestinationDialog::showResult(const QString& text)
{
    showEnd(text);
}

void SendDestinationDialog::setFolderPicker(PickFolder picker)
{
    m_pickPhoneFolder = std::move(picker);
    m_browse->setEnabled(bool(m_pickPhoneFolder) && m_purpose == Purpose::OneFile);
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
    // Focus goes to the drive only while choosing, because showTransfer puts the focus on Cancel
    // itself.
    if (!isTransferring())
        m_drive->setFocus();
}

// The picked phone folder chooses the drive by its digit (a digit of no drive leaves the drive
// as it was) and gives the folder, ready to be typed over.
void SendDestinationDialog::pickFolder()
{
    const std::optional<QString> phonePath = m_pickPhoneFolder();
    // When the picker gives nothing, the drive and folder stay as they were.
    if (!phonePath)
        return;
    const PickedDestination picked = pickedDestination(*phonePath);
    if (picked.drive)
        m_drive->setCurrentText(QString::fromLatin1(picked.drive->sendName));
    m_folder->setText(picked.folder);
    m_folder->setFocus();
    // The whole folder is selected so that typing replaces it.
    m_folder->selectAll();
}
