/*
 * Lets the user pick a date in a modal calendar and hands it back as text. KiesDatum puts the date
 * parsed from the caller's text into the dialog, shows it and reads the selection back after Ok.
 * The calendar's selected date is the only copy of the choice: keys and mouse both change it
 * there, and the buttons, Return and Escape merely set the modal result.
 */
#include "framework/bbKiesDatum.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "foundation/Datums.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Tekst.h"

namespace {

constexpr int KnoppenHoogte = 41;

}  // namespace

TdlgKiesDatum::TdlgKiesDatum(QWidget* Eigenaar) : vq::Form(Eigenaar ? Eigenaar->window() : nullptr) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);  // no border icons
    setWindowTitle(vq::qs("Kies datum"));
    setKeyPreview(true);
    MonthCalendar1 = new QCalendarWidget(this);  // Qt children of the dialog
    MonthCalendar1->setObjectName("MonthCalendar1");
    MonthCalendar1->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setMinimumDate(QDate(1, 1, 1));
    VitPanel1 = new QWidget(this);
    VitPanel1->setObjectName("VitPanel1");
    auto Knop = [this](const char* Naam, const char* Tekst, int Resultaat) {
        auto* B = new QToolButton(VitPanel1);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        // Without focus of their own the buttons leave it in the calendar when clicked.
        B->setFocusPolicy(Qt::NoFocus);
        QFont F = B->font();
        F.setBold(true);
        B->setFont(F);
        connect(B, &QToolButton::clicked, this, [this, Resultaat] { setModalResult(Resultaat); });
        return B;
    };
    sbOk = Knop("sbOk", "Ok", vq::mr::Ok);
    sbCancel = Knop("sbCancel", "Annuleren", vq::mr::Cancel);
}

QDate TdlgKiesDatum::Datum() const { return MonthCalendar1->selectedDate(); }
void TdlgKiesDatum::ZetDatum(const QDate& D) { MonthCalendar1->setSelectedDate(D); }

void TdlgKiesDatum::keyDown(vq::KeyInfo& K) {
    // Combinations with Ctrl or Alt pass on unchanged, here and in keyUp.
    if (K.shift & (vq::shift::Ctrl | vq::shift::Alt)) return;
    switch (K.key) {
        case vq::vk::Return: setModalResult(vq::mr::Ok); break;
        case vq::vk::Escape: setModalResult(vq::mr::Cancel); break;
        // The same day of the next or previous month by the real calendar, cut to that month's last day.
        case vq::vk::Next: ZetDatum(Datum().addMonths(1)); break;
        case vq::vk::Prior: ZetDatum(Datum().addMonths(-1)); break;
        // The arrows act when released.
        case vq::vk::Left:
        case vq::vk::Right:
        case vq::vk::Up:
        case vq::vk::Down: break;
        default: return;
    }
    // Zero marks the key as handled; this includes the arrows, whose move waits for keyUp. Other
    // keys have returned above with K untouched.
    K.key = 0;
}

void TdlgKiesDatum::keyUp(vq::KeyInfo& K) {
    if (K.shift & (vq::shift::Ctrl | vq::shift::Alt)) return;
    // Left and Right step a day, Up and Down a week, across month ends too: Up from 3 March 2023
    // gives 24 February.
    int Dagen = 0;
    switch (K.key) {
        case vq::vk::Left: Dagen = -1; break;
        case vq::vk::Up: Dagen = -7; break;
        case vq::vk::Right: Dagen = 1; break;
        case vq::vk::Down: Dagen = 7; break;
        default: return;
    }
    ZetDatum(Datum().addDays(Dagen));
    K.key = 0;
}

void TdlgKiesDatum::resizeEvent(QResizeEvent* E) {
    vq::Form::resizeEvent(E);
    VitPanel1->setGeometry(0, height() - KnoppenHoogte, width(), KnoppenHoogte);
    MonthCalendar1->setGeometry(0, 0, width(), std::max(0, height() - KnoppenHoogte));
    // The buttons lie 8 pixels either side of the middle: at width 300 Ok spans 54 to 142 and
    // Annuleren 158 to 246.
    sbOk->setGeometry(width() / 2 - 96, 8, 88, 25);
    sbCancel->setGeometry(width() / 2 + 8, 8, 88, 25);
}

void TdlgKiesDatum::doShow() {
    // The order matters: the font decides the calendar's size hint, and centring on the owner
    // needs the final size.
    if (QWidget* Hoofd = QApplication::activeWindow(); Hoofd && Hoofd != this) setFont(Hoofd->font());
    MonthCalendar1->setFont(font());
    const QSize Maat = MonthCalendar1->sizeHint();
    resize(Maat.width(), Maat.height() + 37);
    if (QWidget* Eigenaar = parentWidget())
        move(Eigenaar->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    MonthCalendar1->setFocus(Qt::OtherFocusReason);
}

bool KiesDatum(rt::AnsiString& Datum, rt::Int32 MaxLengte) {
    const rt::DateParts D = rt::decodeDate(StrNaarDatumTijd(Datum, ""));
    auto Dialoog = std::make_unique<TdlgKiesDatum>(QApplication::activeWindow());
    Dialoog->ZetDatum(QDate(D.year, D.month, D.day));
    // Any result but Ok leaves the caller's Datum as it was.
    if (Dialoog->showModal() != vq::mr::Ok) return false;
    const QDate Gekozen = Dialoog->Datum();
    const rt::AnsiString Tekst = rt::formatDateTime("ddmmyyyy", rt::encodeDate(Gekozen.year(), Gekozen.month(), Gekozen.day()));
    // The text is day, month, year without separators, cut to MaxLengte characters: 5 March 2024
    // gives 05032024, or 0503 at length 4. A zero or negative length gives an empty text, still
    // with true as result.
    Datum = Tekst.substr(0, static_cast<std::size_t>(std::max<rt::Int32>(MaxLengte, 0)));
    return true;
}
