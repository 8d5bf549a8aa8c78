#pragma once
// The date picker "Kies datum": a month calendar with OK and Cancel. Enter and Escape close it; Page Down
// and Page Up go to the same day of the next or previous month (the month's last day when it is
// shorter); the arrows move the date by a day or a week when they are released.
#include <QDate>

#include "platform/qt/Form.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

class QCalendarWidget;
class QToolButton;

class TdlgKiesDatum : public vq::Form {
public:
    explicit TdlgKiesDatum(QWidget* Eigenaar = nullptr);

    QCalendarWidget* MonthCalendar1 = nullptr;
    QWidget* VitPanel1 = nullptr;
    QToolButton* sbOk = nullptr;
    QToolButton* sbCancel = nullptr;

    QDate Datum() const;
    void ZetDatum(const QDate& Datum);

protected:
    void keyDown(vq::KeyInfo& K) override;
    void keyUp(vq::KeyInfo& K) override;
    void doShow() override;
    void resizeEvent(QResizeEvent* E) override;
};

// Shows the picker at Datum ("ddmmyy" or "ddmmyyyy" digits; empty gives the date conversion's zero date).
// OK: Datum becomes the chosen date as "ddmmyyyy", cut to MaxLengte characters, and the answer is true.
// Cancel: Datum is unchanged, false. A Datum of another form raises the date conversion's error.
bool KiesDatum(rt::AnsiString& Datum, rt::Int32 MaxLengte);
