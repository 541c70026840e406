/*
 * Builds the fetch dialog: a phone combo box, an editable phone folder field with a "..." picker,
 * a read-only label for the local folder, the base class's progress area and a summary box that
 * stays hidden until there are result lines. The OK button only accepts the dialog; nothing here
 * starts a fetch. Whoever shows it reads chosenPhone and phoneFolder, then reports through
 * showProgress and showResult. setChoosing switches the inputs on and off, and prepare clears a
 * previous result before the dialog is shown again.
 */
#include "phonefetchdialog.h"

#include "bluetoothphones.h"
#include "common/translate.h"
#include "phonefileplace.h"
#include "phonetransferprogress.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// The applet's folder on the phone, fetched unless the user picks another.
const QString appletPhoneFolder = u"\\Data\\ZBin\\smenu"_s;
} // namespace

PhoneFetchDialog::PhoneFetchDialog(QWidget* parent) : PhoneTransferDialog(parent)
{
    setObjectName(u"PhoneFetchDialog"_s);
    setWindowTitle(translate("Получить с телефона"));

    m_phone = new QComboBox(this);
    m_phone->setObjectName(u"PhoneBox"_s);
    auto* phoneLabel = new QLabel(translate("Телефон:"), this);
    phoneLabel->setBuddy(m_phone);
    m_phone->setAccessibleName(phoneLabel->text());

    m_folder = new QLineEdit(appletPhoneFolder, this);
    m_folder->setObjectName(u"PhoneFolderField"_s);
    auto* folderLabel = new QLabel(translate("Папка на телефоне:"), this);
    folderLabel->setBuddy(m_folder);
    m_folder->setAccessibleName(folderLabel->text());

    m_browse = new QToolButton(this);
    m_browse->setObjectName(u"BrowsePhoneFolderButton"_s);
    m_browse->setText(u"..."_s);
    m_browse->setToolTip(translate("Выбрать папку на телефоне"));
    m_browse->setAccessibleName(m_browse->toolTip());
    // The button starts disabled because no picker has been set yet; calling an empty
    // std::function in pickFolder would throw std::bad_function_call.
    m_browse->setEnabled(false);

    m_localFolder = new QLabel(this);
    m_localFolder->setObjectName(u"LocalFolderLabel"_s);
    m_localFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* localLabel = new QLabel(translate("В папку:"), this);
    m_localFolder->setAccessibleName(localLabel->text());

    PhoneTransferProgress* progress = makeProgress("Получено байт");
    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(u"FetchSummary"_s);
    m_summary->setReadOnly(true);
    m_summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_summary->setAccessibleName(translate("Что получено"));
    m_summary->setMinimumHeight(160);
    // The summary box is shown only by showResult, and only when it has at least one line.
    m_summary->hide();

    m_ok = new QPushButton(translate("Получить"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_ok->setDefault(true);
    QPushButton* cancel = makeCancelButton();

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(phoneLabel, 0, 0);
    layout->addWidget(m_phone, 0, 1);
    layout->addWidget(folderLabel, 1, 0);
    layout->addLayout(folderRow, 1, 1);
    layout->addWidget(localLabel, 2, 0);
    layout->addWidget(m_localFolder, 2, 1);
    layout->addWidget(progress, 3, 0, 1, 2);
    layout->addWidget(m_summary, 4, 0, 1, 2);
    layout->addLayout(buttons, 6, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(1, 360);

    connect(m_browse, &QToolButton::clicked, this, &PhoneFetchDialog::pickFolder);
    // OK only closes the dialog as accepted.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void PhoneFetchDialog::setFolderPicker(PickFolder picker)
{
    m_pickPhoneFolder = std::move(picker);
    m_browse->setEnabled(bool(m_pickPhoneFolder));
}

void PhoneFetchDialog::prepare(const QString& localFolder)
{
    m_localFolder->setText(QDir::toNativeSeparators(localFolder));
    m_summary->clear();
    m_summary->hide();
    prepareChoice();
    adjustSize();
}

// The user's choice stays while the phones are found again.
void PhoneFetchDialog::setPhones(const QList<BluetoothPhone>& phones, const QString& problem)
{
    // The choice is read before clear() empties the combo box, and the blocker stops clear and
    // addItem from emitting index-change signals for these temporary states.
    const QString chosen = chosenPhone();
    const QSignalBlocker quiet(m_phone);
    m_phone->clear();
    for (const BluetoothPhone& phone : phones)
        m_phone->addItem(phoneChoiceText(phone), phone.address);
    // findData gives -1 when the chosen address is no longer listed or none was chosen, so max
    // falls back to the first phone. For example, with phones A and B and B chosen, B stays
    // chosen; if B has gone, A is chosen.
    m_phone->setCurrentIndex(std::max(0, m_phone->findData(chosen)));
    // During a transfer, the OK button and the progress line belong to the transfer and are left
    // as they are.
    if (!isTransferring()) {
        m_ok->setEnabled(!phones.isEmpty());
        progress()->showLine(phones.isEmpty() ? noPhoneText(problem) : QString());
        // A reason that wraps onto a second line is shown whole.
        adjustSize();
    }
}

QString PhoneFetchDialog::chosenPhone() const
{
    return m_phone->currentData().toString();
}

QString PhoneFetchDialog::phoneFolder() const
{
    return m_folder->text();
}

void PhoneFetchDialog::setChoosing(bool choosing)
{
    m_phone->setEnabled(choosing);
    m_folder->setEnabled(choosing);
    m_browse->setEnabled(choosing && bool(m_pickPhoneFolder));
    // OK needs at least one phone, which matches what setPhones sets when no transfer is under
    // way.
    m_ok->setEnabled(choosing && m_phone->count() > 0);
}

void PhoneFetchDialog::showProgress(const QString& file, qint64 fetched, qint64 total)
{
    progress()->showBytes(translate("Получается: %1").arg(file), fetched, total);
}

void PhoneFetchDialog::showResult(const QString& headline, const QStringList& lines)
{
    showEnd(headline);
    m_summary->setPlainText(lines.join(u'\n'));
    m_summary->setVisible(!lines.isEmpty());
    adjustSize();
}

// A folder picked on the phone is written as the fetch names it: \Data\ZBin\smenu.
void PhoneFetchDialog::pickFolder()
{
    // The button that leads here is enabled only once a picker is set, so the call has a target.
    const std::optional<QString> phonePath = m_pickPhoneFolder();
    if (!phonePath)
        return;
    // When phoneFolderPath yields folders, they are joined after a leading backslash, so {Data,
    // ZBin, smenu} becomes \Data\ZBin\smenu. Otherwise the picked text goes into the field
    // unchanged.
    const std::optional<QStringList> folders = phoneFolderPath(*phonePath);
    m_folder->setText(folders ? u'\\' + folders->join(u'\\') : *phonePath);
    m_folder->setFocus();
}
