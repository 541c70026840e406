#pragma once

#include "links/parameterpicker.h"

#include <QDialog>

class Prompts;
class QLineEdit;

// The key-sequence builder: buttons for the phone's keys, pauses and waits each
// add their character to the code text, which can also be typed in freely. It is made once and
// keeps its code text between uses, confirmed or not; it is never filled from the parameter.
class KeySequenceBuilder : public QDialog, public ParameterPicker
{
    Q_OBJECT

public:
    explicit KeySequenceBuilder(Prompts& prompts, QWidget* parent = nullptr);

    // Serves KEYSEND: the code text as it stands.
    std::optional<QString> pick(PickerKind kind, PickerOpening opening) override;

protected:
    // Neither Ok nor Cancel is the default or the cancel button: Esc does not close the builder,
    // and Enter presses only a button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addCode(QChar code);
    void removeLastCode();
    void clearCodes();

    Prompts& m_prompts;
    QLineEdit* m_keys;
};
