/*
 * Passes messages, questions and print jobs to presenters that a higher layer registers, and holds
 * helpers for split texts and version numbers. Without a presenter, or if it throws, a message
 * goes to the debug output and gets a fixed answer. While a TMeldingenVasthouden object lives,
 * messages are collected in it instead of shown.
 */
#include "foundation/Meldingen.h"

#include <memory>
#include <vector>

#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"

namespace {

MeldingPresenter& presenter() {
    static MeldingPresenter p;
    return p;
}

VraagPresenter& vraagPresenter() {
    static VraagPresenter p;
    return p;
}

SysteemMeldingPresenter& systeemPresenter() {
    static SysteemMeldingPresenter p;
    return p;
}

}  // namespace

void ZetMeldingPresenter(MeldingPresenter Presenter) { presenter() = std::move(Presenter); }

namespace {
TMeldingenVasthouden* meldingenVastgehouden = nullptr;
}  // namespace

// Holders form a chain through vorige_: the newest receives the texts and its destructor hands
// over to the one before. They must therefore be destroyed in reverse order, as nested scopes do.
TMeldingenVasthouden::TMeldingenVasthouden() : vorige_(meldingenVastgehouden) { meldingenVastgehouden = this; }

TMeldingenVasthouden::~TMeldingenVasthouden() { meldingenVastgehouden = vorige_; }

TMeldingenVasthouden* TMeldingenVasthouden::Actief() { return meldingenVastgehouden; }

Int32 ToonMelding(std::string_view Tekst, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32 HelpCtx) {
    if (meldingenVastgehouden) meldingenVastgehouden->Teksten.add(AnsiString(Tekst));
    else if (presenter()) {
        try {
            return presenter()(AnsiString(Tekst), DlgType, Knoppen, HelpCtx);
        } catch (...) {
            // The message box never fails to its caller; fall back to the silent road.
        }
    }
    DebugMelding(Tekst);
    // Nobody was asked, so the most cautious button offered is the answer: Cancel if present, else
    // No, else OK.
    if (Knoppen & mbCancel) return mrCancel;
    if (Knoppen & mbNo) return mrNo;
    return mrOk;
}

void ZetVraagPresenter(VraagPresenter Presenter) { vraagPresenter() = std::move(Presenter); }

Int32 ToonVraag(std::string_view Tekst, std::string_view Titel, TMsgDlgType DlgType, TMsgDlgButtons Knoppen,
                Int32 Standaard) {
    // While messages are held the question is not put; ToonMelding stores its text and gives the
    // fixed answer, without regard to Standaard.
    if (vraagPresenter() && !meldingenVastgehouden) {
        try {
            return vraagPresenter()(AnsiString(Tekst), AnsiString(Titel), DlgType, Knoppen, Standaard);
        } catch (...) {
            // Never fails to its caller: the ordinary message box takes over.
        }
    }
    return ToonMelding(Tekst, DlgType, Knoppen);
}

void ZetSysteemMeldingPresenter(SysteemMeldingPresenter Presenter) { systeemPresenter() = std::move(Presenter); }

void ToonSysteemMelding(std::string_view Tekst, std::string_view Titel, TMsgDlgType DlgType) {
    if (systeemPresenter() && !meldingenVastgehouden) {
        try {
            systeemPresenter()(AnsiString(Tekst), AnsiString(Titel), DlgType);
            return;
        } catch (...) {
            // Never fails to its caller: the ordinary message box takes over.
        }
    }
    // The ordinary box takes no title, so the title becomes the first line.
    ToonMelding(AnsiString(Titel) + "\r\n" + AnsiString(Tekst), DlgType, mbOK);
}

void TIDstringlist::VoegToe(std::string_view S, Int32 ID) { addObject(AnsiString(S), std::make_unique<TIDobj>(ID)); }

// 0 stands for a bad index as well as a line without an object, so IndexVanID(0) can also find
// such a line.
Int32 TIDstringlist::GeefID(Int32 Index) const {
    if (Index < 0 || Index >= count()) return 0;
    const TIDobj* obj = objectAs<TIDobj>(Index);
    return obj ? obj->ID : 0;
}

Int32 TIDstringlist::IndexVanID(Int32 ID) const {
    for (Int32 i = 0; i < count(); ++i)
        if (GeefID(i) == ID) return i;
    return -1;
}

void TIDstringlist::Delete(Int32 Index) {
    if (Index >= 0 && Index < count()) remove(Index);
}

void SplitsOpTeken(std::string_view Tekst, char Scheidingsteken, rt::StringList& Lijst, const TTekenSet& Toegestaan) {
    TcodeString cs;
    cs.Scheidingsteken = Scheidingsteken;
    // The separator is added to the allowed characters, or the filter would remove it and leave
    // one long part. With ';' and letters allowed, "a; b;;c" is filtered to "a;b;;c" and gives a,
    // b and c.
    cs.ZetTekst(AlleenTekens(Tekst, TTekenSet(Toegestaan).Voeg(static_cast<unsigned char>(Scheidingsteken))));
    bool einde = false;
    AnsiString deel;
    for (cs.Volgende(einde, deel); !einde; cs.Volgende(einde, deel)) {
        const AnsiString t = rt::trim(deel);
        if (!t.empty()) Lijst.add(t);
    }
}

bool HeeftTekstRegels(const rt::StringList& Lijst) {
    for (int i = 0; i < Lijst.count(); ++i)
        if (!rt::trim(Lijst[i]).empty()) return true;
    return false;
}

namespace {

PrinterService& printer() {
    static PrinterService p;
    return p;
}

}  // namespace

void ZetPrinterService(PrinterService Service) { printer() = std::move(Service); }

bool PrintStrings(const rt::StringList& Lijst) {
    try {
        // Caught below, so a missing printer is reported just like a failed print.
        if (!printer()) throw rt::Exception("Er is geen standaardprinter ingesteld.");
        std::vector<AnsiString> regels;
        regels.reserve(static_cast<size_t>(Lijst.count()));
        // A line with "~~~" anywhere in it is replaced as a whole by a form feed.
        for (int i = 0; i < Lijst.count(); ++i)
            regels.push_back(Lijst[i].find("~~~") != AnsiString::npos ? AnsiString("\f") : Lijst[i]);
        printer()(regels);
        return true;
    } catch (const std::exception& e) {
        ToonMelding(AnsiString("StrTypes.PrintStrings()\r\n") + e.what(), mtError, mbOK, 0);
        return false;
    }
}

void TcodeString::ZetTekst(std::string_view S) {
    Tekst = AnsiString(S);
    Positie = 1;
}

// Positie counts from 1. For "a;b" the first call gives "a" and moves to 3, the second gives "b"
// and moves to 5, and the third reports the end. An empty part after a final separator is not
// returned.
void TcodeString::Volgende(bool& Einde, AnsiString& Deel) {
    if (Positie < 1 || Positie > static_cast<Int32>(Tekst.size())) {
        Einde = true;
        Deel.clear();
        return;
    }
    Einde = false;
    const size_t start = static_cast<size_t>(Positie - 1);
    const size_t sep = Tekst.find(Scheidingsteken, start);
    const size_t end = sep == AnsiString::npos ? Tekst.size() : sep;
    Deel = Tekst.substr(start, end - start);
    // One step past the separator and one for counting from 1.
    Positie = static_cast<Int32>(end + 2);
}

// The last digit becomes a part of its own, unless it is 0: "2.53" becomes "2.5.3" and "2.50"
// becomes "2.5".
AnsiString VersieTekst(long double Versie) {
    AnsiString s = FloatNaarStrMetScheiding(2, '.', Versie);
    if (s.empty()) return s;
    if (s.back() == '0') s.pop_back();
    else s.insert(s.size() - 1, 1, '.');
    return s;
}

AnsiString NormaliseerVersie(std::string_view Versie) {
    AnsiString t;
    for (char c : Versie)
        if ((c >= '0' && c <= '9') || c == '.') t += c;
    if (t.empty()) return t;
    AnsiString parts[3];
    int n = 0;  // points read
    for (char c : t) {
        if (c == '.') {
            // Stops at the third point, before parts[3] could be written; n is set back to 2
            // below.
            if (++n == 3) break;
        } else {
            parts[n] += c;
        }
    }
    if (n > 2) n = 2;
    AnsiString r;
    for (int i = 0; i <= n; ++i) {
        if (i) r += '.';
        r += parts[i].empty() ? "0" : parts[i];
    }
    return r;
}

// Parts not given stay 0. The last part keeps only its digits, so "2.5 beta" gives 2, 5, 0, 0.
void VersieDelen(std::string_view Versie, Int32& A, Int32& B, Int32& C, Int32& D) {
    A = B = C = D = 0;
    if (Versie.empty()) return;
    Int32* out[4] = {&A, &B, &C, &D};
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (parts.size() < 4) {
        const size_t p = Versie.find('.', start);
        // The fourth part takes all that remains, so there are never more parts than outputs.
        if (p == std::string_view::npos || parts.size() == 3) {
            parts.push_back(Versie.substr(start));
            break;
        }
        parts.push_back(Versie.substr(start, p - start));
        start = p + 1;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size()) {
            *out[i] = StrNaarIntOfNul(parts[i]);
        } else {
            AnsiString digits;
            for (char c : parts[i])
                if (c >= '0' && c <= '9') digits += c;
            *out[i] = StrNaarIntOfNul(digits);
        }
    }
}

// Compares numbers, not text: "2.10" is newer than "2.9", and "2.5" equals "2.5.0". Gives -1, 0 or
// 1.
Int32 VergelijkVersies(std::string_view A, std::string_view B) {
    Int32 a[4], b[4];
    VersieDelen(A, a[0], a[1], a[2], a[3]);
    VersieDelen(B, b[0], b[1], b[2], b[3]);
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}
