/*
 * Lays out the page that edits menu.cfg. At the top is a header with the file name, status,
 * changed mark and undo/redo buttons. Below it the line list sits beside a column of file
 * commands, with the value boxes and the key description underneath. Both the visible list and a
 * hidden second list start from the default cfg lines. DocumentHistory watches the visible list
 * and drives the undo and redo buttons. The changed mark follows AppState's cfgChanged flag; the
 * command buttons get no actions here.
 */
#include "cfgeditorpage.h"

#include "cfg/keycatalogue.h"
#include "cfgvalueboxes.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/linelist.h"
#include "common/statusline.h"
#include "common/toolbutton.h"
#include "common/translate.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CfgEditorPage::CfgEditorPage(const AppState& state, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"CfgEditorPage"_s);

    m_fileName = new QLabel(this);
    m_fileName->setObjectName(u"CfgFileName"_s);
    m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_changedMark = new QLabel(translate("Изменен"), this);
    m_changedMark->setObjectName(u"CfgChangedMark"_s);
    QPalette markPalette = m_changedMark->palette();
    markPalette.setColor(QPalette::WindowText, Qt::red);
    m_changedMark->setPalette(markPalette);
    // The starting visibility comes from the current flag; the connection below keeps it in step
    // afterwards.
    m_changedMark->setVisible(state.cfgChanged());
    connect(&state, &AppState::cfgChangedChanged, m_changedMark, &QLabel::setVisible);

    m_lines = new LineList(this);
    m_lines->setObjectName(u"CfgLines"_s);
    m_lines->setFont(fixedPitchFont(13));
    m_lines->setAccessibleName(translate("Строки menu.cfg"));
    m_lines->setLines(defaultCfgLines());

    // Filled with the same default lines as the visible list but never shown.
    m_defaultLines = new LineList(this);
    m_defaultLines->setObjectName(u"DefaultCfgLines"_s);
    m_defaultLines->setLines(defaultCfgLines());
    m_defaultLines->hide();

    m_description = new QLabel(this);
    m_description->setObjectName(u"KeyDescription"_s);
    m_description->setWordWrap(true);
    m_valueBoxes = new CfgValueBoxes(this);

    m_commands = new QWidget(this);
    m_commands->setObjectName(u"FileCommandButtons"_s);
    // commandButton parents each button to m_commands, so m_commands must be made before these
    // calls.
    m_open = commandButton("CfgOpenButton", "Открыть...");
    m_reload = commandButton("CfgReloadButton", "Открыть ...\\data\\menu.cfg");
    m_save = commandButton("CfgSaveButton", "Сохранить");
    m_saveInWorkspace = commandButton("CfgSaveInWorkspaceButton", "Сохранить ...\\data\\menu.cfg");
    m_saveAs = commandButton("CfgSaveAsButton", "Сохранить как...");
    m_send = commandButton("CfgSendButton", "Отправить на телефон...");
    auto* commandsLayout = new QVBoxLayout(m_commands);
    commandsLayout->setContentsMargins(0, 0, 0, 0);
    // The order of this list sets the buttons' order from top to bottom.
    for (QPushButton* button : {m_open, m_reload, m_save, m_saveInWorkspace, m_saveAs, m_send})
        commandsLayout->addWidget(button);
    commandsLayout->addStretch();

    m_undo =
        pictureButton(this, "UndoCfgButton", "Отменить изменение (Ctrl+Z)", QStyle::SP_ArrowBack);
    m_redo = pictureButton(this, "RedoCfgButton", "Вернуть изменение (Ctrl+Shift+Z)",
                           QStyle::SP_ArrowForward);
    // Made after m_undo and m_redo, since attachControls needs both buttons.
    m_history = new DocumentHistory(*m_lines, this);
    m_history->attachControls(*m_undo, *m_redo);

    m_status = new StatusLine(nullptr, this);
    m_status->setObjectName(u"CfgStatus"_s);
    QPalette statusPalette = m_status->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::darkBlue);
    m_status->setPalette(statusPalette);

    auto* header = new QHBoxLayout;
    header->addWidget(m_fileName, 1);
    header->addWidget(m_status);
    header->addWidget(m_changedMark);
    header->addWidget(m_undo);
    header->addWidget(m_redo);

    // The description follows the value box shown. Their place keeps the height of the tallest
    // box and two lines of description, so the list keeps its height whichever box shows.
    auto* editorArea = new QVBoxLayout;
    editorArea->addWidget(m_valueBoxes);
    editorArea->addWidget(m_description);
    editorArea->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addLayout(header, 0, 0, 1, 2);
    layout->addWidget(m_lines, 1, 0);
    layout->addWidget(m_commands, 1, 1);
    layout->addLayout(editorArea, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    // For example, a tallest box of 120 px, spacing 6 and line spacing 16 give a minimum of 120 +
    // 6 + 32 = 158 px. Row 1 alone stretches, so the line list takes any extra height.
    layout->setRowMinimumHeight(2, m_valueBoxes->tallestBoxHeight() + editorArea->spacing() +
                                       2 * m_description->fontMetrics().lineSpacing());
    layout->setColumnStretch(0, 1);
}

QPushButton* CfgEditorPage::commandButton(const char* objectName, const char* caption)
{
    // The caption is translated here, and the Latin-1 object name lets the buttons be found by
    // name.
    auto* button = new QPushButton(translate(caption), m_commands);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}
