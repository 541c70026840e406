/*
 * Runs the shortcut dialog. Each platform radio button loads a list file of name=description
 * lines: the descriptions fill the visible list, and the names fill a hidden list in the same
 * rows. Selecting a row copies the name at that row into m_chosen and the label. Ok or a double
 * click accepts, and pick returns m_chosen. linkTypeChosen enables only the platforms whose file
 * exists, and a failed load puts the check back on the list still shown.
 */
#include "shortcutpicker.h"

#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/translate.h"
#include "linktypes.h"
#include "pickerlist.h"
#include "picklists.h"
#include "platform/prompts.h"
#include "platform/reportedfiles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ShortcutPicker::ShortcutPicker(AppState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts)
{
    setObjectName(u"ShortcutPicker"_s);
    setWindowTitle(translate("Шорткаты"));

    auto* platformCaption = new QLabel(translate("Тип платформы:"), this);
    m_sgold = new QRadioButton(translate("SGold"), this);
    m_sgold->setObjectName(u"SGoldPlatform"_s);
    m_newSgold = new QRadioButton(translate("NewSGold"), this);
    m_newSgold->setObjectName(u"NewSGoldPlatform"_s);
    platformCaption->setBuddy(m_sgold);

    m_descriptions = newPickerList(u"DescriptionList"_s, translate("Шорткаты"), this);
    // The hidden list holds the names row for row with the descriptions, so a row picked in one
    // indexes the other.
    m_names = new LineList(this);
    m_names->setObjectName(u"NameList"_s);
    m_names->hide();
    m_chosenLabel = new QLabel(this);
    m_chosenLabel->setObjectName(u"ChosenShortcut"_s);

    m_ok = new QPushButton(translate("Ok"), this);
    m_ok->setObjectName(u"OkButton"_s);
    // As the default button, Ok is pressed by Enter.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);

    auto* platforms = new QVBoxLayout;
    platforms->addWidget(m_sgold);
    platforms->addWidget(m_newSgold);
    auto* platformRow = new QHBoxLayout;
    platformRow->addWidget(platformCaption, 0, Qt::AlignTop);
    platformRow->addLayout(platforms);
    platformRow->addStretch();
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_chosenLabel, 1);
    bottomRow->addWidget(m_ok);
    bottomRow->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(platformRow);
    layout->addWidget(m_descriptions, 1);
    layout->addLayout(bottomRow);
    setFixedSize(433, 336);

    connect(m_sgold, &QRadioButton::toggled, this,
            [this](bool checked) { platformToggled(m_sgold, checked); });
    connect(m_newSgold, &QRadioButton::toggled, this,
            [this](bool checked) { platformToggled(m_newSgold, checked); });
    connect(m_descriptions, &LineList::userSelected, this, &ShortcutPicker::chooseShortcut);
    // A double click accepts the dialog at once.
    connect(m_descriptions, &LineList::doubleClicked, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ShortcutPicker::linkTypeChosen(PickerKind)
{
    // A platform whose list file is missing cannot be checked; this is checked again at each
    // choice of the link type, so a file added meanwhile counts.
    m_sgold->setEnabled(fileExists(sgoldShortcutListPath(m_state)));
    m_newSgold->setEnabled(fileExists(newSgoldShortcutListPath(m_state)));
}

std::optional<QString> ShortcutPicker::pick(PickerKind, PickerOpening)
{
    // Cancel or closing returns nothing and keeps m_chosen; an accepted dialog returns the last
    // chosen name, which is empty if none was ever chosen.
    if (m_prompts.exec(*this) != QDialog::Accepted)
        return std::nullopt;
    return m_chosen;
}

// The name chosen before stays chosen, whichever list is shown.
void ShortcutPicker::platformToggled(QRadioButton* platform, bool checked)
{
    // Unchecking the other button also fires toggled; only the newly checked one loads.
    if (!checked)
        return;
    const QString path =
        platform == m_sgold ? sgoldShortcutListPath(m_state) : newSgoldShortcutListPath(m_state);
    const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
    // A list that cannot be read is already reported, and the check moves back to the shown list.
    if (!lines) {
        restoreShownPlatform();
        return;
    }
    // Lines split at the first "=": "A=B=C" gives the name A and the description B=C.
    const SplitLines split = splitLinesAt(*lines, u'=');
    m_descriptions->setLines(split.tails);
    m_names->setLines(split.heads);
    m_shownPlatform = platform;
    m_descriptions->setFocus();
}

void ShortcutPicker::restoreShownPlatform()
{
    // Blocking the signals stops restoring the check from calling platformToggled and reloading a
    // list.
    const QSignalBlocker sgold(m_sgold);
    const QSignalBlocker newSgold(m_newSgold);
    if (m_shownPlatform) {
        m_shownPlatform->setChecked(true);
        return;
    }
    // With no list shown yet, both buttons are unchecked; an auto-exclusive radio button cannot be
    // unchecked while exclusive, so exclusivity is lifted around it.
    for (QRadioButton* platform : {m_sgold, m_newSgold}) {
        platform->setAutoExclusive(false);
        platform->setChecked(false);
        platform->setAutoExclusive(true);
    }
}

void ShortcutPicker::chooseShortcut(int row)
{
    // The row indexes the hidden names list, which was filled in the same order as the
    // descriptions.
    m_chosen = m_names->line(row);
    m_chosenLabel->setText(translate("Шорткат: ") + m_chosen);
}
