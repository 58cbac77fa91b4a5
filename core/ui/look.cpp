/*
 * Gives the whole application one appearance and one locale. apply_look() works on the running
 * application object: first the locale and Qt's own translations, then the style, font, palette
 * and style sheet, and last an event filter and the icon theme. Colours come from two places that
 * must agree: light_palette() serves what the widgets paint themselves, and the style sheet
 * overrides it for the boxes, buttons and views it names. The filter exists for the sheet's sake,
 * as rules that test readOnly have to be applied again when that property changes.
 */
#include "core/ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

namespace morvel {
namespace {

// Frame and padding are counted together, so that a control keeps its size when it gets the keys.
// A line box has 1 + 4 pixels above its text and 1 + 3 beside it; focused, it has 2 + 3 and 2 + 2,
// again 5 and 4. A push button goes from 1 + 6 and 1 + 14 to 2 + 5 and 2 + 13. Change one number
// of such a pair and the text jumps. Of rules with equal weight the later wins, so the order
// counts too: the picture and tile roles keep their zero padding even when focused. The role
// values are dynamic properties that the program's code sets on its widgets.
constexpr auto style_sheet = R"(
QLineEdit, QPlainTextEdit, QComboBox, QAbstractSpinBox {
    background: white; border: 1px solid #b5c1c4; border-radius: 3px;
}
QLineEdit { padding: 4px 3px; lineedit-password-character: 42; }
/* A drop-down list's open list takes its margins and its colour of the chosen entry from the box: with no
   padding above or below and the program's own highlight, it opens as tall as its entries. */
QComboBox { min-height: 23px; padding: 0 3px; selection-background-color: palette(highlight); }
QAbstractSpinBox { min-height: 23px; padding: 0 2px; }
QComboBox::drop-down {
    subcontrol-origin: padding; subcontrol-position: center right; width: 18px; border: none;
}
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    subcontrol-origin: border; width: 16px; border: none; background: transparent;
}
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QComboBox::down-arrow, QAbstractSpinBox::down-arrow, QAbstractSpinBox::up-arrow { width: 10px; height: 6px; }
QComboBox::down-arrow, QAbstractSpinBox::down-arrow { image: url(:/look/core/ui/look/down.svg); }
QAbstractSpinBox::up-arrow { image: url(:/look/core/ui/look/up.svg); }
QComboBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off {
    image: url(:/look/core/ui/look/down-disabled.svg);
}
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off {
    image: url(:/look/core/ui/look/up-disabled.svg);
}
QAbstractSpinBox QLineEdit { border: none; padding: 0; background: transparent; }
QLineEdit[readOnly="true"], QPlainTextEdit[readOnly="true"] { background: #e9eef0; border-color: #ccd6d9; }
QLineEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled {
    background: #e9eef0; border-color: #d8e0e2; color: #55656a;
}
QLineEdit[role="total"] { font-size: 20px; font-weight: bold; color: #0d4f57; }

/* Wherever the keys go, one mark shows it: a thicker amber frame, the padding giving up what it takes. */
QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border: 2px solid #e08a1e; background: #fffdf0;
}
QLineEdit:focus { padding: 3px 2px; }
QComboBox:focus { padding: 0 2px; }
QAbstractSpinBox:focus { padding: 0 1px; }
QCheckBox, QRadioButton { border: 2px solid transparent; border-radius: 3px; padding: 1px 3px; }
QCheckBox:focus, QRadioButton:focus { border-color: #e08a1e; background: #fffdf0; }
QTabWidget::pane { border: 1px solid #b5c1c4; border-radius: 3px; top: -1px; }
QTabBar::tab {
    background: #e9eef0; border: 1px solid #b5c1c4; border-top-left-radius: 4px; border-top-right-radius: 4px;
    padding: 5px 11px; margin-right: 1px;
}
QTabBar::tab:selected { background: #f7fafa; border-bottom-color: #f7fafa; }
QTabBar::tab:!selected { margin-top: 2px; }
QTabBar::tab:focus { border: 2px solid #e08a1e; border-bottom: none; padding: 4px 10px 5px 10px; }

QPushButton { background: white; border: 1px solid #a7b6ba; border-radius: 4px; padding: 6px 14px; }
QPushButton:hover { background: #e6f2f3; }
QPushButton:focus { border: 2px solid #e08a1e; padding: 5px 13px; outline: none; }
QPushButton:pressed, QPushButton:checked { background: #bfe0e3; border-color: #14707a; }
QPushButton[role="primary"] { background: #d3ebed; border-color: #14707a; color: #0d4f57; font-weight: bold; }
QPushButton[role="primary"]:hover { background: #bfe0e3; }
QPushButton[role="primary"]:focus { border-color: #e08a1e; }
QPushButton[role="picture"], QPushButton[role="tile"] { padding: 0; }
QPushButton:disabled, QPushButton[role="primary"]:disabled {
    background: #eef2f3; border-color: #d3dcde; color: #8a999d;
}

QGroupBox { border: 1px solid #ccd6d9; border-radius: 4px; margin-top: 9px; padding-top: 6px; font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 9px; padding: 0 4px; color: #0d4f57; }
QLabel[role="heading"] { font-size: 15px; font-weight: bold; color: #0d4f57; }
QLabel[role="note"] { font-size: 12px; color: #5c6d72; }

QTableView, QListView { border: 1px solid #b5c1c4; gridline-color: #e1e8ea; outline: none; }
QTableView:focus, QListView:focus { border: 2px solid #e08a1e; }
/* The open list always has the keys; a frame that thickened with them would overlap its first and last entries. */
QComboBox QAbstractItemView, QComboBox QAbstractItemView:focus { border: 1px solid #b5c1c4; }
/* A date box's calendar is as tall as its rows of days, leaving no room for a frame: its popup draws one. */
QCalendarWidget QTableView, QCalendarWidget QTableView:focus { border: none; }
QFrame#calendar { border: 1px solid #8fa3a7; }
QListView::item { padding: 3px 0; }
QListView::item:selected { background: #c5e4e7; color: #1d2b2e; }
QHeaderView::section {
    background: #14707a; color: white; border: none; border-right: 1px solid #4a939b; padding: 5px 6px;
}

QFrame#progress { background: white; border: 2px solid #14707a; border-radius: 4px; }
QMenuBar { background: #0d4f57; color: white; }
QMenuBar::item { padding: 6px 12px; }
QMenuBar::item:selected { background: #14707a; }
)";

/// Gives the cells of grids and lists a margin; a style sheet would do it only by dropping their colours.
class roomy_style : public QProxyStyle {
public:
    // Fusion is named outright, because a proxy without a base style would take the platform's
    // own, whose metrics and drawing differ from one desktop to another.
    roomy_style() : QProxyStyle("Fusion") {}

    // Called very often while views lay out and paint, so it does no more than compare one value.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Qt's item views add one pixel to this metric for the margin beside a cell's text, so 5
        // gives 6 pixels on the left and on the right. Other metrics pass through to Fusion.
        return metric == PM_FocusFrameHMargin ? 5 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/// The style sheet looks at a box's properties only when the box is polished.
class read_only_watcher : public QObject {
public:
    using QObject::QObject;

    // Installed on the application object, it sees the events of every object in the GUI thread.
    // The cheap test of the type therefore comes first, and the cast is tried only for the rare
    // event that matters.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            if (auto* box = qobject_cast<QWidget*>(watched);
                box && box->testAttribute(Qt::WA_WState_Polished)) {
                // Unpolishing drops the rules worked out for the old state, and polishing picks
                // them again with the new readOnly value, such as the grey background. A box not
                // polished yet is passed over: it gets the right rules when it is first polished.
                box->style()->unpolish(box);
                box->style()->polish(box);
                box->update();
            }
        // False lets the event go on to the box, which must still handle it.
        return false;
    }
};

// Qt works out a full set of colours from the button and window colours given to the constructor;
// the roles below are then set by hand.
QPalette light_palette()
{
    QPalette palette(QColor("#f7fafa"), QColor("#f4f7f8"));
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        // Without a group, setColor() writes the active, inactive and disabled colours alike. The
        // disabled one must follow it, or it would be overwritten.
        palette.setColor(role, QColor("#1d2b2e"));
        palette.setColor(QPalette::Disabled, role, QColor("#55656a"));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor("#f6f9fa"));
    // A pale highlight, which is why HighlightedText above is as dark as ordinary text. The style
    // sheet reads this colour through palette(highlight) for the lists of combo boxes.
    palette.setColor(QPalette::Highlight, QColor("#b5dde1"));
    return palette;
}

} // namespace

// Needs an existing QApplication, which owns the translator and the filter made here. Meant for
// one call at the start: a second would install another translator and another filter.
void apply_look()
{
    // The default is set ahead of the widgets, because a QLocale made without arguments takes
    // whatever default holds at that moment.
    const QLocale peru(QLocale::Spanish, QLocale::Peru);
    QLocale::setDefault(peru);
    auto* spanish = new QTranslator(qApp);
    // load() tries the most exact name first and then shorter ones, such as qtbase_es_PE and then
    // qtbase_es. If none is found, Qt's texts stay untranslated and the program goes on.
    if (spanish->load(peru, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);

    QFont font("Liberation Sans");
    // Pixels rather than points, to stay in proportion with the style sheet, whose font sizes,
    // paddings and heights are in pixels too.
    font.setPixelSize(13);
    // The application takes ownership of the style. It is set before the palette, since a change
    // of style can put the palette back to its defaults.
    QApplication::setStyle(new roomy_style);
    QApplication::setFont(font);
    QApplication::setPalette(light_palette());
    qApp->setStyleSheet(style_sheet);
    qApp->installEventFilter(new read_only_watcher(qApp));

    // Added to the paths Qt already has, not put in their place. load_icon() turns to this theme
    // for pictures that have no file of their own.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");
}

} // namespace morvel
