/*
 * Builds the item panel: four line edits for name, icon, type and parameter in a grid, each with a
 * keep check box and a caption on its left. The icon row also holds the browse button and preview,
 * and the parameter row holds the action button; a top strip carries the hint and the show/hide
 * button, and a bottom row carries Add, Change, Cancel and Clear. The panel only builds widgets
 * and reports clicks. Left clicks on the three link captions reach its own event filter and leave
 * as signals. item and setItem move a MenuItem in and out of the fields, and clearKeptFields pairs
 * the keep boxes with fields() by position.
 */
#include "fieldpanel.h"

#include "common/readonlyfield.h"
#include "common/translate.h"
#include "menu/lengthlimitvalidator.h"
#include "menu/menuline.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <limits>

namespace {

// A ticked box means clearKeptFields empties its field. The constructor ticks name, type and
// parameter and leaves icon unticked, so the icon text carries over to the next item.
QCheckBox* keepBox(const char* objectName, bool ticked, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setChecked(ticked);
    box->setToolTip(translate("Снимите галочку чтобы значения не стирались при добавлении"));
    return box;
}

QLineEdit* field(const char* objectName, const char* hint, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setToolTip(translate(hint));
    // A field takes a text read from a file whole, however long it is.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QLabel* caption(const char* text, QLineEdit* buddy, QWidget* parent)
{
    auto* label = new QLabel(translate(text), parent);
    // The buddy lets the caption's shortcut focus the field, and the field is announced under the
    // caption's text.
    label->setBuddy(buddy);
    buddy->setAccessibleName(label->text());
    return label;
}

// A caption that opens a picker when clicked is drawn as a link: blue, underlined, with a hand.
QLabel* linkCaption(QLabel* label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    // QLabel paints its text in the WindowText role, so this colours the text, not a background.
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QPushButton* button(const char* objectName, const char* text, QWidget* parent)
{
    auto* pushButton = new QPushButton(translate(text), parent);
    pushButton->setObjectName(QString::fromLatin1(objectName));
    return pushButton;
}

// The type field shows only capitals, whatever it is given.
void forceCapitals(QLineEdit* edit)
{
    // The edit is both sender and context, so the connection ends with the field. textChanged also
    // fires for setText from setItem, so loaded types are raised too. setText(upper) emits once
    // more, and that second pass finds nothing to change, which ends the loop; "url" becomes
    // "URL".
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text)
            edit->setText(upper);
    });
}

} // namespace

FieldPanel::FieldPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FieldPanel"));
    setFrameShape(QFrame::StyledPanel);

    m_keepHint =
        new QLabel(translate("Снимите галочку чтобы значения не стирались при добавлении"), this);
    m_keepHint->setObjectName(QStringLiteral("KeepHint"));
    m_showHide = new QToolButton(this);
    m_showHide->setObjectName(QStringLiteral("ShowHideFieldsButton"));
    m_showHide->setToolTip(translate("Показать/скрыть"));
    m_showHide->setAccessibleName(m_showHide->toolTip());
    m_showHide->setFixedSize(24, 22);

    m_name = field("NameField", "Введите здесь название пункта меню", this);
    // A longer name read from a file stays as it is.
    m_name->setValidator(new LengthLimitValidator(m_name, longestItemName));
    m_icon =
        field("IconField",
              "Введите здесь путь к иконке или ее номер из прошивки (в HEX, например, #3AF)", this);
    m_type = field("TypeField", "Введите здесь тип пункта", this);
    makeReadOnly(m_type);
    forceCapitals(m_type);
    m_parameter = field("ParameterField", "Введите здесь параметр пункта меню", this);

    m_keepName = keepBox("KeepNameBox", true, this);
    m_keepIcon = keepBox("KeepIconBox", false, this);
    m_keepType = keepBox("KeepTypeBox", true, this);
    m_keepParameter = keepBox("KeepParameterBox", true, this);

    m_iconBrowse = new QToolButton(this);
    m_iconBrowse->setObjectName(QStringLiteral("IconBrowseButton"));
    m_iconBrowse->setText(QStringLiteral("..."));
    m_iconBrowse->setAccessibleName(translate("Обзор..."));
    m_iconPreview = new QLabel(this);
    m_iconPreview->setObjectName(QStringLiteral("IconPreview"));
    m_iconPreview->setFixedSize(16, 16);
    m_iconPreview->setAlignment(Qt::AlignCenter);
    // Stays hidden until the icon commands show a preview.
    m_iconPreview->hide();

    m_action = button("ActionButton", "Нет действия", this);
    m_action->setFixedSize(105, 24);
    // Disabled, with its idle caption, until setActionButton changes both.
    m_action->setEnabled(false);

    m_add = button("AddButton", "Добавить", this);
    m_change = button("ChangeButton", "Изменить", this);
    m_cancel = button("CancelEditButton", "Отменить (F5)", this);
    m_clear = button("ClearFieldsButton", "Очистить (F7)", this);
    // Add then follows allFieldsFilled through the connections at the end of the constructor;
    // Change and Cancel are switched through changeButton and cancelButton.
    m_add->setEnabled(false);
    m_change->setEnabled(false);
    m_cancel->setEnabled(false);

    auto* iconExtras = new QHBoxLayout;
    iconExtras->addWidget(m_iconBrowse);
    iconExtras->addWidget(m_iconPreview);
    iconExtras->addStretch();

    auto* rows = new QGridLayout;
    // Column 2, the fields, takes all spare width. Column 3 stays at least 110 wide, room for the
    // 105-wide action button and the icon extras.
    rows->setColumnStretch(2, 1);
    rows->setColumnMinimumWidth(3, 110);
    struct Row
    {
        QCheckBox* keep;
        QLabel* label;
        QLineEdit* edit;
    };
    m_nameCaption = caption("Название", m_name, this);
    m_iconCaption = linkCaption(caption("Иконка (F8)", m_icon, this));
    m_typeCaption = linkCaption(caption("Тип ссылки", m_type, this));
    m_parameterCaption = linkCaption(caption("Параметр (F8)", m_parameter, this));
    // Only these three captions are filtered; the name caption has no picker.
    for (QLabel* link : {m_iconCaption, m_typeCaption, m_parameterCaption})
        link->installEventFilter(this);
    const Row fieldRows[] = {
        {m_keepName, m_nameCaption, m_name},
        {m_keepIcon, m_iconCaption, m_icon},
        {m_keepType, m_typeCaption, m_type},
        {m_keepParameter, m_parameterCaption, m_parameter},
    };
    // The loop index is also the grid row, so row 1 is the icon row that gets iconExtras and row 3
    // is the parameter row that gets the action button.
    for (int row = 0; row < 4; ++row) {
        // Each keep box is told apart by the field it keeps.
        fieldRows[row].keep->setAccessibleName(fieldRows[row].label->text());
        rows->addWidget(fieldRows[row].keep, row, 0);
        rows->addWidget(fieldRows[row].label, row, 1);
        rows->addWidget(fieldRows[row].edit, row, 2);
    }
    rows->addLayout(iconExtras, 1, 3);
    rows->addWidget(m_action, 3, 3);

    auto* top = new QHBoxLayout;
    top->addWidget(m_keepHint);
    top->addStretch();
    top->addWidget(m_showHide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* pushButton : {m_add, m_change, m_cancel, m_clear})
        buttons->addWidget(pushButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    layout->addStretch();
    // m_expanded already starts true; this call sets the hint's visibility and the arrow icon to
    // match it.
    setExpanded(true);

    // Add is offered exactly while all four fields hold text.
    for (QLineEdit* edit : fields())
        connect(edit, &QLineEdit::textChanged, this,
                [this] { m_add->setEnabled(allFieldsFilled()); });
}

bool FieldPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A left release, not a press, counts as the click. The event is never consumed: the base
    // result is returned, so the label still receives it.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_iconCaption)
            Q_EMIT iconCaptionClicked();
        else if (watched == m_typeCaption)
            Q_EMIT typeCaptionClicked();
        else if (watched == m_parameterCaption)
            Q_EMIT parameterCaptionClicked();
    }
    return QFrame::eventFilter(watched, event);
}

MenuItem FieldPanel::item() const
{
    // The fields are read in the same order setItem writes them: name, icon, type, parameter.
    return {m_name->text(), m_icon->text(), m_type->text(), m_parameter->text()};
}

void FieldPanel::setItem(const MenuItem& item)
{
    // Each setText emits textChanged, so Add's state and the type's capitals follow the loaded
    // item.
    m_name->setText(item.name);
    m_icon->setText(item.icon);
    m_type->setText(item.type);
    m_parameter->setText(item.parameter);
}

void FieldPanel::clearAllFields()
{
    // Emptying any field turns Add off through the textChanged connection.
    for (QLineEdit* edit : fields())
        edit->clear();
}

void FieldPanel::setActionButton(const QString& caption, bool enabled)
{
    m_action->setText(caption);
    m_action->setEnabled(enabled);
}

void FieldPanel::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_keepHint->setVisible(expanded);
    // The arrow points down while expanded and up while collapsed; no field is shown or hidden
    // here.
    m_showHide->setIcon(
        style()->standardIcon(expanded ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp));
}

void FieldPanel::clearKeptFields()
{
    // Boxes and fields pair by index, so this list must keep the order of fields(). With the
    // default ticks, name, type and parameter are emptied and the icon stays, which also turns Add
    // off.
    const QList<QCheckBox*> keepBoxes = {m_keepName, m_keepIcon, m_keepType, m_keepParameter};
    const QList<QLineEdit*> edits = fields();
    for (int i = 0; i < edits.size(); ++i) {
        if (keepBoxes.at(i)->isChecked())
            edits.at(i)->clear();
    }
}

bool FieldPanel::allFieldsFilled() const
{
    // Any character, a space included, counts as filled.
    for (const QLineEdit* edit : fields()) {
        if (edit->text().isEmpty())
            return false;
    }
    return true;
}
