/*
 * Drives the item panel's icon field. The caption link, the browse button, F8, a double click in
 * the field and the Browse entry of the field's context menu all lead to pickIcon, and Enter hands
 * the focus to the type field. pickIcon runs the file chooser given by setChooser, writes the
 * chosen name into the field and previews it. showIconPreview is also called on its own for a
 * loaded item's icon.
 */
#include "iconfieldcommands.h"

#include "common/appstate.h"
#include "common/clipboardentries.h"
#include "common/menufolderfiles.h"
#include "common/paths.h"
#include "common/screenreader.h"
#include "common/translate.h"
#include "fieldpanel.h"
#include "links/filechooser.h"
#include "links/linktypes.h"
#include "links/picturefile.h"
#include "linktypecommands.h"
#include "menueditorpage.h"
#include "platform/prompts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

IconFieldCommands::IconFieldCommands(AppState& state, Prompts& prompts, MenuEditorPage& page,
                                     LinkTypeCommands& linkTypes, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_page(page), m_linkTypes(linkTypes)
{
    setObjectName(u"IconFieldCommands"_s);
    FieldPanel* fields = page.fieldPanel();
    QLineEdit* icon = fields->iconField();
    // The filter below takes this field's Enter, F8 and double clicks.
    icon->installEventFilter(this);
    connect(fields, &FieldPanel::iconCaptionClicked, this, &IconFieldCommands::pickIcon);
    connect(fields->iconBrowseButton(), &QToolButton::clicked, this, &IconFieldCommands::pickIcon);

    m_fieldMenu = new QMenu(&page);
    m_fieldMenu->setObjectName(u"IconFieldMenu"_s);
    closePopupWhenChosen(*m_fieldMenu);
    addClipboardEntries(*m_fieldMenu, *icon);
    m_fieldMenu->addSeparator();
    connect(m_fieldMenu->addAction(translate("&6 Обзор...")), &QAction::triggered, this,
            &IconFieldCommands::pickIcon);
    setFieldContextMenu(*icon, *m_fieldMenu);
}

void IconFieldCommands::setChooser(FileChooser& chooser)
{
    m_chooser = &chooser;
}

bool IconFieldCommands::eventFilter(QObject* watched, QEvent* event)
{
    FieldPanel* fields = m_page.fieldPanel();
    if (watched == fields->iconField()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_linkTypes.focusTypeField();
                // These are consumed, so the field itself never sees these keys or the double
                // click.
                return true;
            }
            if (key == Qt::Key_F8) {
                pickIcon();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            pickIcon();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void IconFieldCommands::pickIcon()
{
    // Nothing happens, and the field keeps its text, when no chooser has been set, setUp fails,
    // the dialog is cancelled or no name was chosen; the checks run in that order.
    if (!m_chooser || !m_chooser->setUp(ChooserUse::ItemIcon) ||
        m_prompts.exec(*m_chooser) != QDialog::Accepted || m_chooser->chosenName().isEmpty())
        return;
    QLineEdit* icon = m_page.fieldPanel()->iconField();
    // A chosen "home.png" gives "icons\home.png". showIconPreview then looks for it as
    // "\data\images\icons\home.png" below the menu folder.
    icon->setText(u"icons\\"_s + m_chooser->chosenName());
    showIconPreview(icon->text());
    m_linkTypes.focusTypeField();
}

void IconFieldCommands::showIconPreview(const QString& icon)
{
    QLabel* preview = m_page.fieldPanel()->iconPreview();
    // The preview is hidden first so that every early return below leaves no earlier picture
    // showing.
    preview->hide();
    // An icon that leads out of the menu folder names no picture: nothing outside is read.
    const QString path =
        MenuFolderFiles(m_state.menuFolder()).fileBelow(u"\\data\\images\\"_s + icon).filePath();
    if (!fileExists(path) || !isPreviewablePicture(path))
        return;
    const QImage picture = readPictureOrReport(path, m_prompts);
    if (picture.isNull())
        return;
    // The picture is fitted to the preview's fixed 16 by 16.
    preview->setPixmap(fittedPixmap(picture, preview->size()));
    preview->show();
}
