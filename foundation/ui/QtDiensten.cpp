/*
 * Connects the foundation's calls for messages, message handling, printing and file choice to the
 * Qt platform layer. RegistreerQtDiensten does the whole set in one call: fonts and help first,
 * then the hooks. The functions it hands over run later, when the foundation calls a hook, and
 * turn the foundation's arguments into those of the vq functions.
 */
#include "foundation/ui/QtDiensten.h"

#include <stdexcept>

#include "foundation/KorvalinIni.h"
#include "foundation/Starten.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "foundation/ui/bbShowVoortGang.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Help.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Printer.h"

Int32 ToonMeldingVenster(const AnsiString& Tekst, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32 HelpCtx) {
    // A type outside mtWarning to mtCustom is shown as mtCustom, so the cast below stays within
    // that range. The cast relies on both enums numbering these kinds alike.
    const int soort = DlgType >= mtWarning && DlgType <= mtCustom ? int(DlgType) : int(mtCustom);
    return vq::showMessageBox(Tekst, static_cast<vq::MessageKind>(soort), Knoppen, {}, HelpCtx);
}

void RegistreerMeldingVenster() {
    ZetMeldingPresenter(ToonMeldingVenster);
    ZetVraagPresenter([](const AnsiString& Tekst, const AnsiString& Titel, TMsgDlgType DlgType, TMsgDlgButtons Knoppen,
                         Int32 Standaard) {
        const int soort = DlgType >= mtWarning && DlgType <= mtCustom ? int(DlgType) : int(mtCustom);
        return vq::showMessageBox(Tekst, static_cast<vq::MessageKind>(soort), Knoppen, Titel, 0, Standaard);
    });
    // Such a message asks nothing: it has only an OK button and the box's result is dropped.
    ZetSysteemMeldingPresenter([](const AnsiString& Tekst, const AnsiString& Titel, TMsgDlgType DlgType) {
        const int soort = DlgType >= mtWarning && DlgType <= mtCustom ? int(DlgType) : int(mtCustom);
        vq::showMessageBox(Tekst, static_cast<vq::MessageKind>(soort), vq::buttons::Ok, Titel);
    });
}

void RegistreerQtDiensten() {
    vq::installFontSubstitutions();
    vq::installLocalHelp(GetHelpDir());
    RegistreerMeldingVenster();
    ZetBerichtVerwerker(vq::processMessages);
    ZetPrinterKeuze([] { return rt::AnsiString(vq::printer::chosen()); });
    ZetPrinterService([](const std::vector<AnsiString>& Regels) {
        vq::printer::printTextLines(Regels, "Courier New", 8);
    });
    // Returns false when the user cancels or nothing was chosen, and then leaves Gekozen as it
    // was. Otherwise the first file of the list is the answer.
    ZetBestandKiezer([](const TOpenDialoog& Dialoog, rt::AnsiString& Gekozen) {
        vq::FileDialogOptions o;
        o.filter = Dialoog.Filter;
        o.defaultExt = Dialoog.StandaardExtensie;
        o.initialDir = Dialoog.StartMap;
        o.helpContext = Dialoog.HelpContext;
        o.pathMustExist = o.fileMustExist = true;
        std::vector<std::string> bestanden;
        if (!vq::openFileDialog(o, bestanden) || bestanden.empty()) return false;
        Gekozen = bestanden.front();
        return true;
    });
    RegistreerKiesUitLijst();
    RegistreerQtVoortgangVensters();
}
