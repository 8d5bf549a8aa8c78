/*
 * Supplies the print engine with its Qt devices and hooks, and delivers its messages to windows.
 * AfdrukVenster must have registered a window before a message can reach it, since the handle only
 * serves as a key for the lookup.
 */
#include "print/qt/QtAfdrukDiensten.h"

#include <QPointer>
#include <unordered_map>

#include "platform/qt/Application.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Printer.h"
#include "print/AfdrukEngine.h"
#include "print/qt/QtAfdrukCanvas.h"
#include "print/qt/QtPrinterApparaten.h"

namespace {

std::unordered_map<TVensterHandle, QPointer<QObject>>& Vensters() {
    static std::unordered_map<TVensterHandle, QPointer<QObject>> vensters;
    return vensters;
}

// A null handle, an unknown one and a destroyed window all give null; QPointer clears itself when
// its object goes.
QObject* Venster(TVensterHandle Handle) {
    if (!Handle) return nullptr;
    const auto it = Vensters().find(Handle);
    return it == Vensters().end() ? nullptr : it->second.data();
}

class TQtAfdrukMelder : public TAfdrukMelder {
public:
    void PrintenGestart(TVensterHandle V) override {
        if (QObject* o = Venster(V)) vq::sendMessage(o, vq::msg::PrintingStarted);
    }
    void PrintenGeeindigd(TVensterHandle V, bool Posten) override {
        QObject* o = Venster(V);
        if (!o) return;
        // Posting returns at once and lets the event loop deliver; sending returns after the
        // window has handled the message.
        if (Posten) vq::postMessage(o, vq::msg::PrintingEnded);
        else vq::sendMessage(o, vq::msg::PrintingEnded);
    }
    void SchermGrootte(TVensterHandle V, int Breedte, int Hoogte) override {
        if (QObject* o = Venster(V))
            vq::sendMessage(o, vq::msg::PreviewPageSize, static_cast<uintptr_t>(Breedte), Hoogte);
    }
};

}  // namespace

TVensterHandle AfdrukVenster(QObject* V) {
    if (!V) return nullptr;
    // Overwrites an old entry, which matters when a new window gets the address of a destroyed
    // one.
    Vensters()[V] = V;
    return V;
}

void RegistreerQtAfdrukApparaten() {
    TAfdrukEngine& e = AfdrukEngine();
    e.Printer = std::make_unique<TQtPrinterApparaat>();
    e.PdfApparaat = std::make_unique<TQtPdfApparaat>();
    e.MeetCanvas = MaakQtMeetCanvas;
    e.SchermPpi = vq::pixelsPerInch();
    e.Melder = std::make_unique<TQtAfdrukMelder>();
    e.Hooks.VerwerkBerichten = [] { vq::processMessages(); };
    // The lambda itself remembers the cursor between the calls, so each switch-on needs its own
    // switch-off.
    e.Hooks.Zandloper = [vorige = vq::Cursor::Default](bool Aan) mutable {
        if (Aan) {
            vorige = vq::cursor();
            vq::setCursor(vq::Cursor::Wait);
        } else {
            vq::setCursor(vorige);
        }
    };
    e.Hooks.SchermLettertypen = [] { return vq::printer::fonts(); };
    e.Hooks.Piep = [] { vq::beep(); };
}
