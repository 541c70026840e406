/*
 * Lets the user choose one file from a folder below the menu folder, filtered by masks, with an
 * optional picture preview and a delete button. setUp takes the settings for a ChooserUse from a
 * static table, re-reads the list and sizes the window, so it must run before each exec; pick does
 * this itself for Submenu. Choosing a row runs followChosenFile, which hides both previews, shows
 * one again only for a picture that decodes, and enables Ok and Delete. Deleting asks first,
 * removes the file, re-reads the list and may emit menuListsRefreshRequested. resizeEvent places
 * the buttons from the right edge and shortens the list when they fall under it.
 */
#include "filechooser.h"

#include "common/appstate.h"
#include "common/filesearch.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/translate.h"
#include "pickerlist.h"
#include "picturefile.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

using namespace Qt::StringLiterals;

// One row of the per-use table: what setUp copies into the chooser for one ChooserUse.
struct FileChooser::UseSetUp
{
    const char* title;
    const char* folderTail; // below the menu folder
    const char* masks;
    int width; // the window's outer width
    Preview preview;
    // Whether a delete refills the menu file lists; unset, the previous use's choice stays.
    std::optional<bool> refreshMenuLists;
};

namespace {
// Every use has this client height; only the width varies between uses.
constexpr int clientHeight = 286;
constexpr int margin = 8;
constexpr int listWidth = 150;
constexpr int previewLeft = 166;
constexpr int previewWidth = 151;
constexpr int buttonWidth = 72;
constexpr int buttonHeight = 25;
constexpr int buttonGap = 4;
// Callers give the window's outer width, as the phone tools measure it.
constexpr int frameWidth = 10;
// The image panel's size, which showPreview also uses as the bound for the scaled picture.
constexpr QSize imagePanelSize(132, 176);

// A centred label on a black ground; without setAutoFillBackground the Window colour set here
// would not be painted.
QLabel* blackBox(const QString& objectName, const QSize& size, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setFixedSize(size);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    box->setPalette(palette);
    return box;
}

// Draws each file of the list with the glyph of its type, in rows of a fixed height.
class FileGlyphDelegate : public QStyledItemDelegate
{
public:
    FileGlyphDelegate(const QString& folder, QObject* parent)
        : QStyledItemDelegate(parent), m_folder(folder)
    {
    }

    void setFolder(const QString& folder)
    {
        m_folder = folder;
        m_glyphs.clear();
    }

    // Keeps the style's width but forces pickerRowHeight, so every row has the same height
    // whatever the glyph.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), pickerRowHeight};
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->icon = glyph(index.data().toString());
        // The glyph is 2 px smaller than the row so it fits inside it.
        option->decorationSize = QSize(pickerRowHeight - 2, pickerRowHeight - 2);
        option->features |= QStyleOptionViewItem::HasDecoration;
    }

private:
    // One glyph per extension: the icon provider asks the system each time.
    QIcon glyph(const QString& name) const
    {
        // The cache key is the lower-cased extension, so a.PNG and b.png share the glyph that was
        // fetched for whichever was drawn first.
        const QString extension = extensionPart(name).toLower();
        auto found = m_glyphs.constFind(extension);
        if (found == m_glyphs.cend())
            found = m_glyphs.insert(extension, m_provider.icon(QFileInfo(m_folder + u'/' + name)));
        return *found;
    }

    QString m_folder;
    QFileIconProvider m_provider;
    mutable QHash<QString, QIcon> m_glyphs;
};
} // namespace

// The table is indexed by the enum's value, so its rows must stay in ChooserUse order: ItemIcon,
// Submenu, OpenMenu, CfgImage.
const FileChooser::UseSetUp& FileChooser::setUpFor(ChooserUse use)
{
    static const UseSetUp setUps[] = {
        {"Выбор иконки", "\\data\\images\\icons", "*.png;*.bmp;*.gpf", 335, Preview::Icons,
         std::nullopt},
        {"Выбор подменю", "\\mnu", "*.mnu", 175, Preview::None, true},
        {"Открыть меню", "\\mnu", "*.mnu", 175, Preview::None, false},
        {"Выбор изображения", "\\data\\images", "*.png;*.bmp;*.gpf", 335, Preview::Image, false},
    };
    return setUps[int(use)];
}

FileChooser::FileChooser(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts)
{
    setObjectName(u"FileChooser"_s);

    m_files = newPickerList(u"FileList"_s, translate("Файлы"), this);
    // The delegate starts with no folder; refreshList gives it the real folder before any lines
    // are set.
    m_files->setItemDelegate(new FileGlyphDelegate(QString(), m_files));

    buildIconPreview();
    buildImagePreview();

    m_delete = new QPushButton(translate("Удалить"), this);
    m_delete->setObjectName(u"DeleteButton"_s);
    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);
    setTabOrder(m_files, m_delete);
    setTabOrder(m_delete, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_files, &LineList::userSelected, this, &FileChooser::followChosenFile);
    connect(m_files, &LineList::doubleClicked, this, &QDialog::accept);
    connect(m_delete, &QPushButton::clicked, this, &FileChooser::deleteChosenFile);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    hidePreviews();
    // A starting size only; setUp sets the width for each use.
    setFixedSize(325, clientHeight);
}

void FileChooser::buildIconPreview()
{
    m_iconPreview = new QGroupBox(translate("Предпросмотр "), this);
    m_iconPreview->setObjectName(u"IconSquares"_s);
    m_iconPreview->setGeometry(previewLeft, 4, previewWidth, 164);
    struct Square
    {
        int side;
        const char* caption;
        QPoint at;
    };
    // Each black square sits 16 px below its caption, e.g. the 48x48 caption at (8, 76) with its
    // square at (8, 92).
    const Square squares[] = {
        {16, "16x16:", {8, 18}},
        {32, "32x32", {60, 18}},
        {48, "48x48", {8, 76}},
        {64, "64x64", {64, 76}},
    };
    for (const Square& square : squares) {
        auto* caption = new QLabel(translate(square.caption), m_iconPreview);
        caption->move(square.at);
        QLabel* box = blackBox(u"IconSquare"_s + QString::number(square.side),
                               QSize(square.side, square.side), m_iconPreview);
        box->move(square.at + QPoint(0, 16));
        m_iconSquares.append(box);
    }
}

void FileChooser::buildImagePreview()
{
    m_imagePreview = new QGroupBox(translate("Предпросмотр "), this);
    m_imagePreview->setObjectName(u"ImagePreview"_s);
    m_imagePreview->setGeometry(previewLeft, 4, previewWidth, 216);
    // Centres the panel in the group: (151 - 132) / 2 = 9.
    const int panelLeft = (previewWidth - imagePanelSize.width()) / 2;
    m_imagePanel = blackBox(u"ImagePanel"_s, imagePanelSize, m_imagePreview);
    m_imagePanel->move(panelLeft, 18);
    m_pictureSize = new QLabel(m_imagePreview);
    m_pictureSize->setObjectName(u"PictureSize"_s);
    // The size label goes just below the panel: y = 18 + 176 + 2 = 196, inside the group's height
    // of 216.
    m_pictureSize->setGeometry(panelLeft, 18 + imagePanelSize.height() + 2, imagePanelSize.width(),
                               16);
}

bool FileChooser::setUp(ChooserUse use)
{
    const UseSetUp& setUp = setUpFor(use);
    const QString folder = m_state.menuFolderPath(QString::fromLatin1(setUp.folderTail));
    // Returns before anything is changed, so a failed set-up leaves the previous use's folder,
    // masks and width in place.
    if (!folderExists(folder)) {
        m_prompts.error(
            translate("Папка \"%1\" не найдена.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    setWindowTitle(translate(setUp.title));
    m_folder = folder;
    m_masks = QString::fromLatin1(setUp.masks);
    refreshList();
    m_ok->setEnabled(false);
    // The table holds outer widths: 335 gives a client width of 325, and 175 gives 165, the narrow
    // layout.
    setFixedSize(setUp.width - frameWidth, clientHeight);
    m_preview = setUp.preview;
    // An unset value leaves the flag as the previous use left it.
    if (setUp.refreshMenuLists)
        m_refreshMenuLists = *setUp.refreshMenuLists;
    hidePreviews();
    return true;
}

QString FileChooser::chosenName() const
{
    // A negative row means nothing is selected, which gives the empty name.
    const int row = m_files->selectedRow();
    return row < 0 ? QString() : m_files->line(row);
}

QString FileChooser::chosenPath() const
{
    const QString name = chosenName();
    return name.isEmpty() ? QString() : m_folder + u'/' + name;
}

std::optional<QString> FileChooser::pick(PickerKind, PickerOpening)
{
    // Always sets up for Submenu, whatever the kind; if setUp fails, the dialog is not opened.
    if (!setUp(ChooserUse::Submenu) || m_prompts.exec(*this) != QDialog::Accepted ||
        chosenName().isEmpty())
        return std::nullopt;
    return chosenName();
}

void FileChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handler on every showing: focus goes to the list and Delete is disabled
    // until a file is chosen.
    prepareForShowing();
}

void FileChooser::prepareForShowing()
{
    m_files->setFocus();
    m_imagePreview->hide();
    m_delete->setEnabled(false);
}

void FileChooser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The buttons keep their distance from the right edge: Ok and Cancel side by side at the
    // bottom, Delete above Cancel. Where that puts them under the file list, the list ends
    // above them.
    const int right = width() - margin;
    // At height 286 the bottom row is at 253. With client width 165: Cancel x=85, Ok x=9, Delete
    // x=85, y=224. All three lie left of 158, so the list ends at 220. At width 325 they start at
    // 169 or more, and the list reaches 278.
    const int bottomRow = height() - margin - buttonHeight;
    m_cancel->setGeometry(right - buttonWidth, bottomRow, buttonWidth, buttonHeight);
    m_ok->setGeometry(right - 2 * buttonWidth - buttonGap, bottomRow, buttonWidth, buttonHeight);
    m_delete->setGeometry(right - buttonWidth, bottomRow - buttonGap - buttonHeight, buttonWidth,
                          buttonHeight);
    int listBottom = height() - margin;
    for (const QPushButton* button : {m_delete, m_ok, m_cancel}) {
        if (button->x() < margin + listWidth)
            listBottom = std::min(listBottom, button->y() - buttonGap);
    }
    m_files->setGeometry(margin, margin, listWidth, listBottom - margin);
}

void FileChooser::followChosenFile()
{
    // Hiding first means a file that is not a picture, or one that fails to decode, leaves no
    // preview from the earlier choice.
    hidePreviews();
    const QString path = chosenPath();
    if (path.isEmpty())
        return;
    if (isPreviewablePicture(path))
        showPreview(path);
    m_delete->setEnabled(true);
    m_ok->setEnabled(true);
}

// A picture that cannot be decoded is reported and shows nothing; the file can still be chosen
// or deleted.
void FileChooser::showPreview(const QString& path)
{
    const QImage picture = readPictureOrReport(path, m_prompts);
    if (picture.isNull())
        return;
    // All four squares and the panel are filled for each picture; m_preview only decides which
    // group is shown, and None shows neither.
    for (QLabel* square : std::as_const(m_iconSquares))
        square->setPixmap(fittedPixmap(picture, square->size()));
    m_imagePanel->setPixmap(pixmapWithin(picture, imagePanelSize));
    // The text gives the picture's own size before scaling, e.g. 64x48.
    m_pictureSize->setText(QString::number(picture.width()) + u'x' +
                           QString::number(picture.height()));
    m_pictureSize->show();
    if (m_preview == Preview::Image)
        m_imagePreview->show();
    else if (m_preview == Preview::Icons)
        m_iconPreview->show();
}

void FileChooser::deleteChosenFile()
{
    const QString path = chosenPath();
    if (path.isEmpty() || !m_prompts.ask(translate("TAVO - Редактор меню"),
                                         translate("Вы действительно хотите удалить файл ") +
                                             QDir::toNativeSeparators(path) + u'?'))
        return;
    // A file someone else has removed meanwhile counts as deleted; one that stays is reported
    // and the choice is kept.
    QFile file(path);
    // The exists check lets a file that has already gone count as deleted instead of as a failure.
    if (QFile::exists(path) && !file.remove()) {
        m_prompts.error(translate("Не удаётся удалить файл \"%1\":\n%2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    // Re-reading the list drops the selection, so Ok, Delete and the previews are reset to match.
    refreshList();
    m_ok->setEnabled(false);
    m_delete->setEnabled(false);
    hidePreviews();
    if (m_refreshMenuLists)
        Q_EMIT menuListsRefreshRequested();
}

void FileChooser::refreshList()
{
    QStringList names = findFiles(m_folder, m_masks);
    // Sorted without regard to case, so Menu.mnu and main.mnu are ordered by letter alone.
    names.sort(Qt::CaseInsensitive);
    // The static_cast relies on the constructor having installed a FileGlyphDelegate; setFolder
    // also empties the glyph cache.
    static_cast<FileGlyphDelegate*>(m_files->itemDelegate())->setFolder(m_folder);
    m_files->setLines(names);
}

void FileChooser::hidePreviews()
{
    m_iconPreview->hide();
    m_imagePreview->hide();
}
