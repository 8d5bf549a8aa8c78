// The help-desk mail: the installation's technical facts, the caller's lines and the error log composed
// into a mail link for the desktop's mail program; and the error log shown as a list.
#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/Starten.h"
#include "foundation/ui/bbResults.h"
#include "framework/VitForms.h"
#include "platform/rt/Files.h"

namespace {

constexpr std::size_t LinkMaximum = 2000;
const AnsiString Regeleinde = "%0D%0A";

// A body line for the mail link: letters and digits as they are, every other character percent-encoded.
// A character above 127 is written as its UTF-8 bytes, which is how a mail link carries it; it is never
// dropped, so an accented name in the log reaches the help desk.
AnsiString MailCodeer(const AnsiString& Regel) {
    static const char Hex[] = "0123456789ABCDEF";
    AnsiString R;
    auto Byte = [&](unsigned char U) {
        R += '%';
        R += Hex[U >> 4];
        R += Hex[U & 0x0F];
    };
    for (const char C : Regel) {
        const auto U = static_cast<unsigned char>(C);
        if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')) {
            R += C;
        } else if (U >= 0x80) {
            for (const char B : rt::cp1252::toUtf8(std::string_view(&C, 1))) Byte(static_cast<unsigned char>(B));
        } else if (U >= 0x20 && U != 0x7F) {
            Byte(U);
        } else if (C == '\r' || C == '\n') {
            Byte(U);
        }
    }
    return R;
}

// The line of the sending program.
void VoegQtrToe(TVitHoofdForm& H, rt::StringList& Regels) {
    try {
        const AnsiString Map = H.LeesDirectory("Bapi", "Bapi_DIR_PROG", "");
        if (!Map.empty() && rt::files::directoryExists(Map)) {
            const AnsiString Ini = MetBackslash(Map) + "QTR.INI";
            if (rt::files::fileExists(Ini)) {
                const rt::IniFile Qtr(Ini);
                const AnsiString Modus = Qtr.readString("QTR", "QtrMode", "");
                const AnsiString Versie = VerwijderVersieNegen(Qtr.readString("QTR", "Versie", "0.0"));
                if (!Modus.empty()) {
                    const AnsiString Programma = MetBackslash(Map) + "QTR" + Modus + ".exe";
                    if (rt::files::fileExists(Programma))
                        Regels.add("QTR " + Modus + " (" + Versie + "): " + Programma);
                    else
                        Regels.add("QTR " + Modus + " (" + Versie + ") - programmabestand niet gevonden");
                } else {
                    Regels.add("QTR (" + Versie + ") - QTRmodus niet in QTR.INI");
                }
            } else {
                Regels.add("QTR.INI niet gevonden in " + Map);
            }
        }
        const AnsiString Gegevens = H.LeesDirectory("Bapi", "Bapi_DIR", "");
        if (!Gegevens.empty() && rt::files::directoryExists(Gegevens))
            Regels.add("Opslaggebied gegevens QTR: " + Gegevens);
    } catch (...) {
        Regels.add("Fout bij ophalen gegevens QTR: " + FoutTekst(std::current_exception()));
    }
}

}  // namespace

bool TVitHoofdForm::MailHelpDesk(const rt::StringList* ExtraRegels) {
    try {
        const AnsiString Versie = Inibestand().pc_Versienummer;
        // 1
        if (RSSLezer && !RSSLezer->IsNewestVersion(Versie)) {
            const AnsiString Vraag = "Uw huidige versie (" + Versie + ") is NIET de nieuwste versie." + "\r\n" +
                                     "Mogelijk is uw probleem met de nieuwste versie verholpen." + "\r\n" +
                                     "Download en installeer daarom eerst de nieuwste versie !" + "\r\n" + "\r\n" +
                                     "Wilt u nu toch een e-mail aan onze Service Desk sturen?";
            if (ToonVraag(Vraag, "Helpdesk e-mailen", mtConfirmation, mbYes | mbNo, mrNo) != mrYes) return false;
        }
        // 2
        rt::StringList Regels;
        Regels.add(AnsiString(43, '='));
        Regels.add("Om onze technische support desk zo goed mogelijk van dienst te kunnen zijn, verzoeken wij u "
                   "onderstaande informatie mee te sturen:");
        Regels.add("Applicatie: " + Inibestand().ProductTitel + " versie " + Versie);
        Regels.add("Windows versie: " + WindowsVersieTekst());
        Regels.add("Programma_naam: " + ProgrammaPad());
        Regels.add("Lokale instellingen: " + GetLokaalIniNaam());
        if (NetwerkIni()) Regels.add("Netwerkinstellingen: " + NetwerkIni()->fileName());
        if (!Opslaggebied.empty()) Regels.add("Opslaggebied: " + Opslaggebied);
        VoegQtrToe(*this, Regels);
        if (!VulHelpDeskGegevens(Regels)) return false;
        if (ExtraRegels) {
            Regels.add("");
            for (Int32 I = 0; I < ExtraRegels->count(); ++I) Regels.add((*ExtraRegels)[I]);
        }
        VerzamelFoutmeldingen(Regels);
        // 3
        AnsiString Link = "Mailto: " + HelpDeskAdres + "?Subject=" + Sectie() + " " + Versie + "&Body=" + Regeleinde +
                          Regeleinde + Regeleinde + Regeleinde;
        for (Int32 I = 0; I < Regels.count(); ++I) Link += MailCodeer(Regels[I]) + Regeleinde;
        if (Link.size() > LinkMaximum) {
            // Cut at a line break: no line is cut in the middle.
            const std::size_t Plek = Link.rfind(Regeleinde, LinkMaximum);
            Link.resize(Plek == AnsiString::npos ? LinkMaximum : Plek);
        }
        // 4: the desktop's opener looks the scheme up as written
        OpenLink("mailto:" + Link.substr(8));
        return true;
    } catch (...) {
        // 5
        ToonFout("Fout in MailHelpDesk: %0D%0A" + FoutTekst(std::current_exception()));
        return false;
    }
}

void TVitHoofdForm::VerzamelFoutmeldingen(rt::StringList& Lijst) {
    const AnsiString Naam = LogBestandsNaam();
    if (!rt::files::fileExists(Naam)) return;
    rt::StringList Log;
    Log.loadFromFile(Naam);
    Lijst.add("FOUTMELDINGEN");
    std::vector<AnsiString> Blok;  // the lines of one entry, last line first
    auto Geef = [&] {
        if (Blok.empty()) return;
        for (auto I = Blok.rbegin(); I != Blok.rend(); ++I) Lijst.add(*I);
        Lijst.add("");
        Blok.clear();
    };
    for (Int32 I = Log.count() - 1; I >= 0; --I) {
        const AnsiString Regel = rt::trim(Log[I]);
        if (Regel.empty()) Geef();
        else Blok.push_back(Log[I]);
    }
    Geef();
}

void TVitHoofdForm::ToonFoutmeldingen() {
    rt::StringList Lijst;
    VerzamelFoutmeldingen(Lijst);
    ToonResultaten(Lijst, NaamVanPad(LogBestandsNaam()), "", "");
}
