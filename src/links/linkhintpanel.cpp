/*
 * Shows the link-type hints as a fixed-size rounded panel with one label per line of hintLines.
 * fitLines picks the largest small font size at which every explanation line fits across, sets
 * each label's font, and joins the texts into the accessible description, which it also emits as
 * explanationChanged. It runs on construction and again on each language change. A left-button
 * release or a context-menu event emits menuRequested at the global position.
 */
#include "linkhintpanel.h"

#include "common/translate.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// One hint line: its text before translation, whether it is indented by indent, and whether it
// uses largePixelSize.
struct HintLine
{
    const char* text;
    bool indented = false;
    bool large = false;
};

constexpr int textMargin = 8;
constexpr int indent = 16;
constexpr int usualPixelSize = 11;
constexpr int smallestPixelSize = 8;
constexpr int largePixelSize = 13;

// Label i is made from entry i, and fitLines relies on that order; the entry at index 0 is drawn
// bold.
const HintLine hintLines[] = {
    {"Пояснения к типу ссылки:"},
    {"1 - FOLDER - ссылка на папку (должен быть прописан путь к mc.elf)"},
    {"2 - FILE - ссылка на файл (поддерживаются параметры)"},
    {"3 - CALL -  вызов функции прошивки по адресу Axxxxxxxx"},
    {"(CALL|AB000000|#1AC|Sstring|Wwidestring -до 4 параметров)", true},
    {"4 - KEYSEND - эмуляция нажатия клавиш"},
    {"5 - SHORTCUT - вызов по шорткату"},
    {"6 - SUBMENU - файл подменю (main.mnu не прописывать)"},
    {"7 - ENTRY - вызов функции прошивки(адрес берётся из entrypoints.txt)"},
    {"8 - ROOTMENU - возврат в главное меню"},
    {"9 - FILES - файл-эксплорер"},
    {"0 - LIB - вызов библиотечной функции"},
    {"(LIB|123|#1AC|Sstring|Wwidestring - вызов функции 0x123 с  параметрами)", true},
    {"- - JAPP - Отображение списка ява-приложений с иконками."},
    {"(по сути проводник по папкам телефона)", true},
    {"Или нажмите Пробел или F8 для меню", false, true},
    {"Первый символ - хоткей", false, true},
};

QFont lineFont(const QFont& base, const HintLine& line, int smallSize)
{
    QFont lineFont = base;
    lineFont.setPixelSize(line.large ? largePixelSize : smallSize);
    // Compares addresses, so only the table's own first entry is bold.
    lineFont.setBold(&line == &hintLines[0]);
    return lineFont;
}

// The panel keeps its size whatever fonts the system has: the explanation lines take the largest
// size, up to their usual one, at which the longest of them fits across.
int smallPixelSize(const QFont& base, int panelWidth)
{
    // The usable width: for the panel's 401 px that is 401 - 16 - 4 = 381.
    const int across = panelWidth - 2 * textMargin - 4;
    const auto fits = [&base, across](int size) {
        for (const HintLine& line : hintLines) {
            const int needed =
                QFontMetrics(lineFont(base, line, size)).horizontalAdvance(translate(line.text)) +
                (line.indented ? indent : 0);
            // Large lines are not checked; they keep largePixelSize whether they fit or not.
            if (!line.large && needed > across)
                return false;
        }
        return true;
    };
    int size = usualPixelSize;
    // Tries 11, 10, 9 and stops at 8 even if the lines still do not fit there.
    while (size > smallestPixelSize && !fits(size))
        --size;
    return size;
}
} // namespace

LinkHintPanel::LinkHintPanel(QWidget* parent) : RoundedPanel(parent)
{
    setObjectName(QStringLiteral("LinkHint"));
    setFillColour(QColor(255, 255, 225));
    setBorder(Qt::gray, 2);
    setCornerWidth(10);
    resize(401, 233);
    setAccessibleName(translate("Пояснения к типу ссылки:"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(textMargin, 6, textMargin, 6);
    layout->setSpacing(0);
    for (const HintLine& line : hintLines) {
        auto* label = new QLabel(translate(line.text), this);
        if (line.indented)
            label->setIndent(indent);
        layout->addWidget(label);
        m_lines.append(label);
    }
    fitLines();
}

void LinkHintPanel::fitLines()
{
    const int smallSize = smallPixelSize(font(), width());
    m_explanation.clear();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // Label i pairs with hintLines[i] because the constructor appended the labels in table
        // order.
        m_lines.at(i)->setFont(lineFont(font(), hintLines[i], smallSize));
        m_explanation += m_lines.at(i)->text() + u'\n';
    }
    setAccessibleDescription(m_explanation);
    Q_EMIT explanationChanged(m_explanation);
}

void LinkHintPanel::changeEvent(QEvent* event)
{
    RoundedPanel::changeEvent(event);
    // Translated texts have new widths, so the sizes and the description are worked out again.
    if (event->type() == QEvent::LanguageChange)
        fitLines();
}

void LinkHintPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button opens the menu; other buttons go to the base panel.
    if (event->button() == Qt::LeftButton)
        Q_EMIT menuRequested(event->globalPosition().toPoint());
    else
        RoundedPanel::mouseReleaseEvent(event);
}

// The lines are plain labels: their clicks and menus come to the panel.
void LinkHintPanel::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT menuRequested(event->globalPos());
}
