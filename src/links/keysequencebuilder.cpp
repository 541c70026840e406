/*
 * Builds a key-code string: each phone-key button appends its single code character to the line
 * edit, which can also be edited by hand, and the arrow and clear buttons remove the last
 * character or everything. The constructor lays out a code row, three key columns and an Ok/Cancel
 * row, and fixes the size at the larger of the layout's minimum and clientSize. pick runs the
 * dialog modally and returns the text only on Ok. keyPressEvent sends Enter to the focused button
 * and swallows plain Esc.
 */
#include "keysequencebuilder.h"

#include "common/linelist.h"
#include "common/translate.h"
#include "platform/prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A button that adds one character to the code text.
struct CodeKey
{
    // The object name of the button, its caption passed through translate, and the one character
    // it appends.
    const char* objectName;
    const char* caption;
    char code;
};

// The side columns, top to bottom.
constexpr CodeKey leftKeys[] = {
    {"LeftSoftKey", "Левая софт-клавиша", 'L'},
    {"CallKey", "Вызов (зеленая кнопка)", '@'},
    {"LeftKey", "Влево", '<'},
    {"RandomDigitKey", "Случайная цифр. клавиша", '%'},
    {"LongPressKey", "Длинное нажатие", '~'},
    {"WaitKey", "Ждать события", 'W'},
};
// Matched row by row with leftKeys in their own column; its last entry appends a space.
constexpr CodeKey rightKeys[] = {
    {"RightSoftKey", "Правая софт-клавиша", 'R'},
    {"EndCallKey", "Отбой", '!'},
    {"RightKey", "Вправо", '>'},
    {"InternetKey", "Кнопка Интернет", 'J'},
    {"LongPauseKey", "Пауза 1 секунда", 'P'},
    {"ShortPauseKey", "Пауза 0,2 сек", ' '},
};
// The middle column: the navigation keys, each between two blank cells, above the digit pad.
struct NavigationRow
{
    CodeKey key;
    const char* blankLeft;
    const char* blankRight;
};
// Each navigation key fills a three-cell row, with a disabled blank on each side of it.
constexpr NavigationRow navigationKeys[] = {
    {{"UpKey", "Вверх", '^'}, "BlankLeftOfUp", "BlankRightOfUp"},
    {{"EnterKey", "Подтверждение (ENTER)", '+'}, "BlankLeftOfEnter", "BlankRightOfEnter"},
    {{"DownKey", "Вниз", 'V'}, "BlankLeftOfDown", "BlankRightOfDown"},
};
// Laid out three per row: index i goes to row 3 + i / 3, column i % 3, so 0 (index 10) lands at
// row 6, column 1.
constexpr CodeKey digitKeys[] = {
    {"Digit1Key", "1", '1'}, {"Digit2Key", "2", '2'}, {"Digit3Key", "3", '3'},
    {"Digit4Key", "4", '4'}, {"Digit5Key", "5", '5'}, {"Digit6Key", "6", '6'},
    {"Digit7Key", "7", '7'}, {"Digit8Key", "8", '8'}, {"Digit9Key", "9", '9'},
    {"StarKey", "*", '*'},   {"Digit0Key", "0", '0'}, {"HashKey", "#", '#'},
};
constexpr int blankWidth = 20;
// The least size of the dialog; longer translated captions can only widen it.
constexpr QSize clientSize(488, 302);

QPushButton* newButton(const char* objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // No button becomes the dialog's default one; Enter presses only the button with the focus.
    button->setAutoDefault(false);
    // Expanding height lets the key buttons share a column's height; buttons that must stay small
    // are set back to Fixed.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

// A cell the phone has no key for.
QPushButton* newBlank(const char* objectName, QWidget* parent)
{
    QPushButton* blank = newButton(objectName, QString(), parent);
    blank->setAccessibleName(translate("Нет клавиши"));
    blank->setEnabled(false);
    // The fixed width keeps the blanks narrow, so the navigation key takes the rest of its row.
    blank->setFixedWidth(blankWidth);
    return blank;
}
} // namespace

KeySequenceBuilder::KeySequenceBuilder(Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts)
{
    setObjectName(u"KeySequenceBuilder"_s);
    setWindowTitle(translate("Ввод эмуляции клавиш"));

    m_keys = new QLineEdit(this);
    m_keys->setObjectName(u"CodeField"_s);
    m_keys->setAccessibleName(translate("Коды клавиш"));
    m_keys->setFont(fixedPitchFont(14));
    QPalette palette = m_keys->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_keys->setPalette(palette);
    QPushButton* backspace = newButton("BackspaceButton", translate("<-"), this);
    backspace->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPushButton* clear = newButton("ClearCodesButton", translate("Очистить"), this);
    clear->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_keys, 1);
    codeRow->addWidget(backspace);
    codeRow->addWidget(clear);

    // The code is captured by value, so each button's click appends its own character.
    const auto codeButton = [this](const CodeKey& key) {
        QPushButton* button = newButton(key.objectName, translate(key.caption), this);
        const QChar code = QLatin1Char(key.code);
        connect(button, &QPushButton::clicked, this, [this, code] { addCode(code); });
        return button;
    };
    // A generic lambda, so it takes both leftKeys and rightKeys as arrays.
    const auto sideColumn = [&](const auto& keys) {
        auto* column = new QVBoxLayout;
        for (const CodeKey& key : keys)
            column->addWidget(codeButton(key));
        return column;
    };
    auto* middle = new QGridLayout;
    int row = 0;
    for (const NavigationRow& navigation : navigationKeys) {
        auto* cells = new QHBoxLayout;
        cells->addWidget(newBlank(navigation.blankLeft, this));
        cells->addWidget(codeButton(navigation.key), 1);
        cells->addWidget(newBlank(navigation.blankRight, this));
        // Each navigation row spans the grid's three digit columns.
        middle->addLayout(cells, row++, 0, 1, 3);
    }
    // row is 3 here, after the three navigation rows.
    for (size_t digit = 0; digit < std::size(digitKeys); ++digit)
        middle->addWidget(codeButton(digitKeys[digit]), row + int(digit / 3), int(digit % 3));
    auto* keyColumns = new QHBoxLayout;
    keyColumns->addLayout(sideColumn(leftKeys));
    keyColumns->addLayout(middle);
    keyColumns->addLayout(sideColumn(rightKeys));
    // Equal stretch gives the left keys, the middle grid and the right keys equal shares of the
    // width.
    for (int column = 0; column < 3; ++column)
        keyColumns->setStretch(column, 1);

    auto* ok = newButton("OkButton", translate("Ok"), this);
    ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* cancel = newButton("CancelButton", translate("Отмена"), this);
    cancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(ok);
    bottomRow->addStretch();
    bottomRow->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(codeRow);
    layout->addLayout(keyColumns, 1);
    layout->addLayout(bottomRow);
    // Wider where the captions need it.
    setFixedSize(layout->minimumSize().expandedTo(clientSize));

    connect(backspace, &QPushButton::clicked, this, &KeySequenceBuilder::removeLastCode);
    connect(clear, &QPushButton::clicked, this, &KeySequenceBuilder::clearCodes);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> KeySequenceBuilder::pick(PickerKind, PickerOpening)
{
    if (m_prompts.exec(*this) != QDialog::Accepted)
        return std::nullopt;
    return m_keys->text();
}

void KeySequenceBuilder::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The event is accepted even when the focus is in the code field, so Enter then does nothing.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        event->accept();
        return;
    }
    // Only plain Esc is swallowed; with any modifier the key goes on to QDialog.
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KeySequenceBuilder::addCode(QChar code)
{
    // Appends at the end of the text wherever the cursor is.
    m_keys->setText(m_keys->text() + code);
}

void KeySequenceBuilder::removeLastCode()
{
    QString codes = m_keys->text();
    // chop on empty text leaves it empty, so the arrow button is harmless with no codes.
    codes.chop(1);
    m_keys->setText(codes);
}

void KeySequenceBuilder::clearCodes()
{
    m_keys->clear();
}
