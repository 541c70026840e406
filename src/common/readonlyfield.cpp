#include "readonlyfield.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses every input (the program's own texts are not validated), and keeps Del.
class ReadOnlyGuard : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString&, int&) const override { return Invalid; }

    // Del is a text field's own key, in a read-only field too, where it does nothing: it must not
    // reach the window's Del command and delete the chosen line of a list.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Delete || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        event->accept();
        return true;
    }
};

} // namespace

void makeReadOnly(QLineEdit* field)
{
    field->setReadOnly(true);
    auto* guard = new ReadOnlyGuard(field);
    field->setValidator(guard);
    field->installEventFilter(guard);
}
