#pragma once

#include "links/parameterpicker.h"

#include <QDialog>

class AppState;
class LineList;
class Prompts;
class QLabel;
class QPushButton;
class QRadioButton;

// The shortcut picker: the user checks a phone platform (SGold or NewSGold), whose
// list of shortcuts (name, "=", description) it shows by description, and picks one; it gives
// back the name. It is made once; the platform, the list and the name chosen last stay between
// uses, also across a change of platform.
class ShortcutPicker : public QDialog, public ParameterPicker
{
    Q_OBJECT

public:
    ShortcutPicker(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

    // SHORTCUT was chosen: each platform can be checked while its list is there.
    void linkTypeChosen(PickerKind kind) override;
    std::optional<QString> pick(PickerKind kind, PickerOpening opening) override;

    QString chosenName() const { return m_chosen; }

private:
    // A platform checked by the user (a click, the arrow keys or a screen reader) shows its list.
    void platformToggled(QRadioButton* platform, bool checked);
    void chooseShortcut(int row);
    // Checks the platform whose list is shown again, or none before the first; the program's
    // own change loads nothing.
    void restoreShownPlatform();

    AppState& m_state;
    Prompts& m_prompts;
    QRadioButton* m_sgold;
    QRadioButton* m_newSgold;
    QRadioButton* m_shownPlatform = nullptr;
    LineList* m_descriptions;
    LineList* m_names;
    QLabel* m_chosenLabel;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_chosen;
};
