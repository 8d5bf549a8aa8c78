#pragma once
// The fixture of the product's main form: the framework's test environment (fresh settings and folders,
// a fake clock, scripted message boxes), the guard in a folder of the test's own, the lower layers'
// services registered, and the product's main form built on demand.
#include "framework/KolSGrid32.h"
#include "framework/tests/TestHoofdForm.h"
#include "mainwindow/ZelHoofdForm.h"
#include "returns/qt/NieuwBestand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

// Types the characters (Windows-1252) one by one into whatever has the focus, then Enter, letting the
// work of each key run as it would between the user's keys.
inline void TypEnEnter(const char* Tekst) {
    for (const char* C = Tekst; *C; ++C) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        if (static_cast<unsigned char>(*C) < 128) {
            QTest::keyClick(W, *C);
        } else {
            const QString T = vq::qs(std::string_view(C, 1));
            QTest::sendKeyEvent(QTest::Click, W, Qt::Key(T.at(0).toUpper().unicode()), T, Qt::NoModifier);
        }
        vq::processMessages();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    vq::processMessages();
}

// Types into the first cell of a grid, as the user who clicks it does, and leaves it with Enter.
inline void TypInCel(TKolomGrid* G, const char* Tekst) {
    G->setFocus(Qt::OtherFocusReason);
    G->GaNaarCel(0, 0);
    vq::processMessages();
    TypEnEnter(Tekst);
}

// Ctrl+J in the first cell of a period grid: the whole year, then Enter.
inline void HeelJaarInCel(TKolomGrid* G) {
    G->setFocus(Qt::OtherFocusReason);
    G->GaNaarCel(0, 0);
    vq::processMessages();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    vq::processMessages();
}

// Reports every widget that is shown.
class TToonFilter : public QObject {
public:
    explicit TToonFilter(std::function<void(QObject*)> Getoond) : getoond_(std::move(Getoond)) {}
    bool eventFilter(QObject* O, QEvent* E) override {
        if (E->type() == QEvent::Show) getoond_(O);
        return false;
    }

private:
    std::function<void(QObject*)> getoond_;
};

struct ZelHoofdFormTest : HoofdFormTest {
    FormPtr<TZelHoofdForm> Zel;
    int Gestopt = 0;  // halts of the guard

    void SetUp() override;
    void TearDown() override;

    // Builds (and shows) the product's main form.
    TZelHoofdForm& StartZel();
    // The same, shown and the active window, where the keys and the focus go.
    TZelHoofdForm& StartZelActief() {
        TZelHoofdForm& H = StartZel();
        H.show();
        H.activateWindow();
        QApplication::setActiveWindow(&H);
        QApplication::processEvents();
        return H;
    }
    void StopZel() { Zel.reset(); }
    // This year's returns folder after a start: <root>/<Map> made the "Dir_DitJaar" setting.
    void ZetDitJaar(const std::string& Map);
    // The Aangifte screen at the page of the rubric.
    class TSubFrmDoos& AangifteScherm(const char* Code);

    // Handles every modal window for which the handler returns true, once per window, while the test runs.
    void BijModaal(std::function<bool(QWidget*)> Handler);
    // The next new-return dialogs: each gets the action in turn (none left: cancelled).
    std::deque<std::function<void(class TfrmNieuw&)>> Nieuw;
    int NieuwGetoond = 0;
    // Types the name into the new-return dialog and presses OK.
    static void TypNaam(TfrmNieuw& D, const char* Naam);

    // A saved return "Naam" in <root>/<Map> through the Persoon screen's operations, with the filer's
    // surname and BSN; its full name without extension.
    AnsiString SchrijfAangifte(const std::string& Map, const std::string& Naam, const char* Achternaam,
                               const char* Bsn = "");
    std::string Lockbestand(const AnsiString& Naam) const { return Naam + ".A21$"; }
    // The main form shown and active with a new return "Jansen" in this year's folder "IB2020".
    TZelHoofdForm& StartMetAangifte();
    // The same with the filer's personal data complete as the Persoon screen enters them, recalculated:
    // every screen opens.
    TZelHoofdForm& StartMetCompletePersoon();
    // The filer's personal data complete as the Persoon screen enters them (with the general answer it asks),
    // in the open return's tables.
    static void VulCompletePersoon(const char* Voorletters, const char* Achternaam, const char* Bsn);

private:
    std::vector<std::function<bool(QWidget*)>> handlers_;
    QPointer<QWidget> laatste_;
    QTimer* modaalTimer_ = nullptr;
    TToonFilter* toonFilter_ = nullptr;
};
