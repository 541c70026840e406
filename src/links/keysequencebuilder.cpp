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
    const char* objectName;
    const char* caption;
    char code;
};

// The side columns, top to bottom.
constexpr CodeKey leftKeys[] = {
    {"BitBtn2", "Левая софт-клавиша", 'L'},
    {"BitBtn3", "Вызов (зеленая кнопка)", '@'},
    {"BitBtn4", "Влево", '<'},
    {"BitBtn6", "Случайная цифр. клавиша", '%'},
    {"BitBtn7", "Длинное нажатие", '~'},
    {"BitBtn8", "Ждать события", 'W'},
};
constexpr CodeKey rightKeys[] = {
    {"BitBtn14", "Правая софт-клавиша", 'R'},
    {"BitBtn15", "Отбой", '!'},
    {"BitBtn16", "Вправо", '>'},
    {"BitBtn17", "Кнопка Интернет", 'J'},
    {"BitBtn18", "Пауза 1 секунда", 'P'},
    {"BitBtn19", "Пауза 0,2 сек", ' '},
};
// The middle column: the navigation keys, each between two blank cells, above the digit pad.
struct NavigationRow
{
    CodeKey key;
    const char* blankLeft;
    const char* blankRight;
};
constexpr NavigationRow navigationKeys[] = {
    {{"BitBtn9", "Вверх", '^'}, "BitBtn5", "BitBtn20"},
    {{"BitBtn10", "Подтверждение (ENTER)", '+'}, "BitBtn21", "BitBtn25"},
    {{"BitBtn11", "Вниз", 'V'}, "BitBtn26", "BitBtn27"},
};
constexpr CodeKey digitKeys[] = {
    {"BitBtn12", "1", '1'}, {"BitBtn23", "2", '2'}, {"BitBtn13", "3", '3'}, {"BitBtn24", "4", '4'},
    {"BitBtn30", "5", '5'}, {"BitBtn29", "6", '6'}, {"BitBtn31", "7", '7'}, {"BitBtn33", "8", '8'},
    {"BitBtn32", "9", '9'}, {"BitBtn34", "*", '*'}, {"BitBtn36", "0", '0'}, {"BitBtn35", "#", '#'},
};
constexpr int blankWidth = 20;
constexpr QSize clientSize(488, 302);

QPushButton* newButton(const char* objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // No button becomes the dialog's default one; Enter presses only the button with the focus.
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

// A cell the phone has no key for.
QPushButton* newBlank(const char* objectName, QWidget* parent)
{
    QPushButton* blank = newButton(objectName, QString(), parent);
    blank->setAccessibleName(Translate("Нет клавиши"));
    blank->setEnabled(false);
    blank->setFixedWidth(blankWidth);
    return blank;
}
} // namespace

KeySequenceBuilder::KeySequenceBuilder(Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts)
{
    setObjectName(u"f_keysend"_s);
    setWindowTitle(Translate("Ввод эмуляции клавиш"));

    m_keys = new QLineEdit(this);
    m_keys->setObjectName(u"Keys"_s);
    m_keys->setAccessibleName(Translate("Коды клавиш"));
    m_keys->setFont(fixedPitchFont(14));
    QPalette palette = m_keys->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_keys->setPalette(palette);
    QPushButton* backspace = newButton("BitBtn1", Translate("<-"), this);
    backspace->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPushButton* clear = newButton("bClear", Translate("Очистить"), this);
    clear->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_keys, 1);
    codeRow->addWidget(backspace);
    codeRow->addWidget(clear);

    const auto codeButton = [this](const CodeKey& key) {
        QPushButton* button = newButton(key.objectName, Translate(key.caption), this);
        const QChar code = QLatin1Char(key.code);
        connect(button, &QPushButton::clicked, this, [this, code] { addCode(code); });
        return button;
    };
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
        middle->addLayout(cells, row++, 0, 1, 3);
    }
    for (size_t digit = 0; digit < std::size(digitKeys); ++digit)
        middle->addWidget(codeButton(digitKeys[digit]), row + int(digit / 3), int(digit % 3));
    auto* keyColumns = new QHBoxLayout;
    keyColumns->addLayout(sideColumn(leftKeys));
    keyColumns->addLayout(middle);
    keyColumns->addLayout(sideColumn(rightKeys));
    for (int column = 0; column < 3; ++column)
        keyColumns->setStretch(column, 1);

    auto* ok = newButton("BitBtn22", Translate("Ok"), this);
    ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* cancel = newButton("BitBtn28", Translate("Отмена"), this);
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

    connect(backspace, &QPushButton::clicked, this, &KeySequenceBuilder::BitBtn1Click);
    connect(clear, &QPushButton::clicked, this, &KeySequenceBuilder::bClearClick);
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
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KeySequenceBuilder::addCode(QChar code)
{
    m_keys->setText(m_keys->text() + code);
}

void KeySequenceBuilder::BitBtn1Click()
{
    QString codes = m_keys->text();
    codes.chop(1);
    m_keys->setText(codes);
}

void KeySequenceBuilder::bClearClick()
{
    m_keys->clear();
}
