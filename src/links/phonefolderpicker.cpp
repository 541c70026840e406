#include "phonefolderpicker.h"

#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/screenreader.h"
#include "common/translate.h"
#include "localfoldermodel.h"
#include "phonedrives.h"
#include "phonefoldermodel.h"
#include "phonepath.h"
#include "pickerlist.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The memory card's first choice: its mirror folder, named as below ProgramDir.
const QString memoryCardMirrorEntry = u"Data\\fs\\4"_s;

QString prefixOf(const PhoneDrive& drive)
{
    return drive.digit + u":"_s;
}

// The phone's memory card, the one drive that may also be a removable drive of this computer.
const PhoneDrive& memoryCard()
{
    return *phoneDriveOf(u"4"_s);
}

// A phone as the drive list offers it and the tree's root names it.
QString phoneCaption(const BluetoothPhone& phone)
{
    return translate("Телефон: %1").arg(phone.name);
}

} // namespace

PhoneFolderPicker::PhoneFolderPicker(AppState& state, Prompts& prompts,
                                     RemovableDriveLister removableDrives, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts),
      m_removableDrives(std::move(removableDrives))
{
    setObjectName(u"PhoneFolderPicker"_s);

    m_drives = newPickerList(u"DriveList"_s, translate("Диск телефона"), this);
    m_cards = newPickerList(u"CardList"_s, translate("Карта памяти"), this);
    fillDriveList();
    QSizePolicy keepPlace = m_cards->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_cards->setSizePolicy(keepPlace);
    m_cards->hide();

    m_mirrorModel = new LocalFolderModel(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(u"FolderTree"_s);
    m_tree->setAccessibleName(translate("Папки телефона"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree has one column, so a node is its row; chosen by item, a screen reader's toggle of
    // a node below the top selects that node (chosen by row, Qt takes the node's place among its
    // siblings for a place in the whole tree and selects another).
    m_tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    keepPlace = m_tree->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_tree->setSizePolicy(keepPlace);

    m_phonePath = new QLabel(this);
    m_phonePath->setObjectName(u"PhonePath"_s);
    m_phonePath->hide();

    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_drives);
    lists->addWidget(m_cards, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    setFixedSize(328, 383);
    setTabOrder(m_drives, m_cards);
    setTabOrder(m_cards, m_tree);
    setTabOrder(m_tree, m_ok);
    setTabOrder(m_ok, m_cancel);

    for (QWidget* watched : {static_cast<QWidget*>(m_drives), static_cast<QWidget*>(m_cards),
                             static_cast<QWidget*>(m_tree)})
        watched->installEventFilter(this);
    connect(m_drives, &LineList::userSelected, this, &PhoneFolderPicker::chooseDrive);
    connect(m_cards, &LineList::userSelected, this, &PhoneFolderPicker::chooseCard);
    setTreeModel(m_mirrorModel);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The first use opens on the data drive.
    const PhoneDrive& data = phoneDrives().front();
    m_root = m_state.programPath(QString::fromLatin1(data.mirrorTail));
    m_prefix = prefixOf(data);
    showRoot();
    m_phonePath->setText(m_prefix + u'\\');
}

std::optional<QString> PhoneFolderPicker::pick(PickerKind kind, PickerOpening opening)
{
    m_fileMode = kind == PickerKind::PhoneFile;
    setWindowTitle(m_fileMode ? translate("Выбор файла") : translate("Выбор папки"));
    if (opening == PickerOpening::ActionButton)
        m_ok->setEnabled(true);
    if (m_prompts.exec(*this) != QDialog::Accepted || phonePath().isEmpty())
        return std::nullopt;
    return phonePath();
}

QString PhoneFolderPicker::phonePath() const
{
    return m_phonePath->text();
}

void PhoneFolderPicker::setPhoneBrowser(PhoneBrowser& browser)
{
    m_browser = &browser;
    m_phoneModel = new PhoneFolderModel(browser, this);
    connect(m_browser, &PhoneBrowser::phonesFound, this, &PhoneFolderPicker::phonesFound);
}

void PhoneFolderPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    prepareForShowing();
}

// The phone is let go while the picker is closed.
void PhoneFolderPicker::hideEvent(QHideEvent* event)
{
    if (m_browser)
        m_browser->stopBrowsing();
    QDialog::hideEvent(event);
}

// The tree shows a folder of this computer or a phone: its current node is followed whichever
// it shows.
void PhoneFolderPicker::setTreeModel(QAbstractItemModel* model)
{
    if (m_tree->model() == model)
        return;
    QItemSelectionModel* old = m_tree->selectionModel();
    m_tree->setModel(model);
    delete old;
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PhoneFolderPicker::followChosenNode);
    followScreenReaderChoice(m_tree);
}

// Each opening shows the drive of the last use at its root, read afresh; the phones are asked
// for again.
void PhoneFolderPicker::prepareForShowing()
{
    m_drives->setFocus();
    m_phonePath->clear();
    if (m_browser)
        m_browser->findPhones();
    if (!m_phone.address.isEmpty()) {
        showPhone();
        markCurrentDrive();
        return;
    }
    if (!folderExists(m_root)) {
        m_tree->hide();
        return;
    }
    showRoot();
    m_tree->show();
    m_phonePath->setText(m_prefix + u'\\');
    markCurrentDrive();
}

void PhoneFolderPicker::chooseDrive(int row)
{
    const int drives = int(phoneDrives().size());
    if (row >= drives)
        return choosePhone(row - drives);
    const PhoneDrive& drive = phoneDrives()[size_t(row)];
    if (&drive != &memoryCard()) {
        if (showDrive(m_state.programPath(QString::fromLatin1(drive.mirrorTail)), prefixOf(drive)))
            m_cards->hide();
        return;
    }
    // The memory card may be its mirror folder or a removable drive; the tree waits for the
    // choice.
    m_cards->setLines(QStringList{memoryCardMirrorEntry} + m_removableDrives());
    m_cards->show();
}

void PhoneFolderPicker::chooseCard(int row)
{
    showDrive(row == 0 ? memoryCardMirror() : m_cards->line(row), prefixOf(memoryCard()));
}

bool PhoneFolderPicker::showDrive(const QString& folder, const QString& prefix)
{
    if (!folderExists(folder)) {
        m_tree->hide();
        return false;
    }
    m_root = folder;
    m_prefix = prefix;
    m_phone = {};
    showRoot();
    m_tree->show();
    m_phonePath->setText(m_prefix + u'\\');
    return true;
}

void PhoneFolderPicker::choosePhone(int index)
{
    m_cards->hide();
    m_phone = m_phones[index];
    showPhone();
}

// The phone's drives are asked for at once; a folder below, when it is opened. No folder is
// chosen yet.
void PhoneFolderPicker::showPhone()
{
    setTreeModel(m_phoneModel);
    m_phoneModel->setPhone(m_phone.address, phoneCaption(m_phone), m_fileMode);
    m_phoneModel->fetchMore(m_phoneModel->rootIndex());
    m_tree->expand(m_phoneModel->rootIndex());
    m_tree->show();
    m_phonePath->clear();
    m_ok->setEnabled(false);
}

void PhoneFolderPicker::phonesFound(const QList<BluetoothPhone>& phones)
{
    m_phones = phones;
    fillDriveList();
    markCurrentDrive();
}

// The lists grow with the phones' rows and are as wide as the longest entry needs.
void PhoneFolderPicker::fillDriveList()
{
    QStringList entries;
    for (const PhoneDrive& drive : phoneDrives())
        entries.append(translate(drive.listEntry));
    for (const BluetoothPhone& phone : std::as_const(m_phones))
        entries.append(phoneCaption(phone));
    m_drives->setLines(entries);
    const QFontMetrics metrics(m_drives->font());
    int width = 110;
    for (const QString& entry : std::as_const(entries))
        width = std::max(width, metrics.horizontalAdvance(entry) + 2 * m_drives->frameWidth() + 8);
    const int listHeight = int(entries.size()) * pickerRowHeight + 2 * m_drives->frameWidth();
    m_drives->setFixedSize(std::min(width, 200), listHeight);
    m_cards->setFixedHeight(listHeight);
}

void PhoneFolderPicker::showRoot()
{
    setTreeModel(m_mirrorModel);
    m_mirrorModel->setRoot(m_root, m_prefix, m_fileMode);
    m_tree->expand(m_mirrorModel->rootIndex());
}

void PhoneFolderPicker::markCurrentDrive()
{
    const auto drives = phoneDrives();
    if (!m_phone.address.isEmpty()) {
        for (qsizetype index = 0; index < m_phones.size(); ++index) {
            if (m_phones[index].address == m_phone.address)
                m_drives->selectRow(int(drives.size() + index));
        }
        return;
    }
    for (size_t row = 0; row < drives.size(); ++row) {
        if (prefixOf(drives[row]) == m_prefix)
            m_drives->selectRow(int(row));
    }
    if (m_cards->isVisibleTo(this)) {
        const int card = m_root == memoryCardMirror() ? 0 : int(m_cards->lines().indexOf(m_root));
        if (card >= 0)
            m_cards->selectRow(card);
    }
}

QString PhoneFolderPicker::memoryCardMirror() const
{
    return m_state.programPath(QString::fromLatin1(memoryCard().mirrorTail));
}

// The phone path follows the chosen node. A file is to be picked in file mode, so Ok is offered
// only for a node that is a file there.
void PhoneFolderPicker::followChosenNode()
{
    if (!m_phone.address.isEmpty()) {
        const QModelIndex current = m_tree->currentIndex();
        m_phonePath->setText(m_phoneModel->phonePath(current));
        m_ok->setEnabled(!phonePath().isEmpty() && (!m_fileMode || m_phoneModel->isFile(current)));
        return;
    }
    const QString local = m_mirrorModel->filePath(m_tree->currentIndex());
    if (local.isEmpty())
        return;
    m_phonePath->setText(phonePathBelow(m_root, m_prefix, local));
    const QFileInfo node(local);
    m_ok->setEnabled(!m_fileMode || (node.exists() && !node.isDir()));
}

// Enter leads from the drive list to the memory card's list (when shown) and the tree, and in
// the tree confirms what Ok would confirm.
bool PhoneFolderPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnterPress(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_drives)
        (m_cards->isVisible() ? static_cast<QWidget*>(m_cards) : m_tree)->setFocus();
    else if (watched == m_cards)
        m_tree->setFocus();
    else if (m_ok->isEnabled())
        accept();
    return true;
}
