/*
 * Builds RTF from what the print engine draws, either as documents in memory or straight into a
 * text file. StartDocument writes the header and the page layout; for a print line NieuweRegel
 * empties the field table, VoegVeldToe and VoegCodeToe fill it and SchrijfRegel turns it into one
 * paragraph; SluitDocument closes the outer brace. The lines of a job go through Schrijf, which
 * picks the destination. The documents in memory can then be saved and opened in the word
 * processor. These steps share the settings record, the engine's measures and the flag that a
 * document is open.
 */
#include "print/WinRtf.h"

#include <algorithm>
#include <exception>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "print/AfdrukEngine.h"
#include "print/InvoerHulp.h"
#include "print/Printregelcodes.h"
#include "print/Tekstbestand.h"

namespace {

const AnsiString DunneRand = "{\\pard\\brdrb\\brdrs\\brdrw15\\brsp20\\par}";
const AnsiString DikkeRand = "{\\pard\\brdrb\\brdrth\\brdrw30\\brsp20\\par}";

AnsiString RtfGetal(long long n) { return std::to_string(n); }

bool Bevat(const AnsiString& Tekst, std::string_view Stuk) { return Tekst.find(Stuk) != AnsiString::npos; }

// "\b", "\i" and "\ul" as the three switches of a heading kind say.
AnsiString Stijlen(Int32 Vet, Int32 Cursief, Int32 Onderstreept) {
    AnsiString s;
    if (Vet != 0) s += "\\b";
    if (Cursief != 0) s += "\\i";
    if (Onderstreept != 0) s += "\\ul";
    return s;
}

AnsiString KopCode(Int32 Grootte, Int32 Vet, Int32 Cursief, Int32 Onderstreept) {
    // RTF counts font sizes in half points, so 12 points become \fs24. The closing blank ends the
    // last control word and is not printed.
    return "\\fs" + RtfGetal(2LL * Grootte) + Stijlen(Vet, Cursief, Onderstreept) + " ";
}

}  // namespace

// ---- colour codes and escaping

void RtfKleurCodesOmzetten(rt::StringList& Regels, TRtfKleurRichting Richting) {
    // Whole control words only: "\cbpat3", the shading of a paragraph, stays as it is, and an escaped
    // backslash before "cb" is text.
    const std::string_view van = Richting == TRtfKleurRichting::NaarBestand ? "\\cb" : "\\highlight";
    const std::string_view naar = Richting == TRtfKleurRichting::NaarBestand ? "\\highlight" : "\\cb";
    for (int i = 0; i < Regels.count(); ++i) {
        const AnsiString& regel = Regels[i];
        if (!Bevat(regel, van)) continue;
        AnsiString r;
        r.reserve(regel.size() + 16);
        for (size_t p = 0; p < regel.size(); ++p) {
            if (regel[p] != '\\') {
                r += regel[p];
                continue;
            }
            if (regel.compare(p, van.size(), van) == 0) {
                const size_t na = p + van.size();
                // The end of the line counts as an end of the word too. With "\cb2" the character
                // is "2" and the word is replaced; with "\cbpat3" it is "p" and it stays.
                const char c = na < regel.size() ? regel[na] : ' ';
                if ((c >= '0' && c <= '9') || c == '-' || c == ' ' || c == '\\' || c == '{' || c == '}' ||
                    c == '\r' || c == '\n') {
                    r += naar;
                    // The loop's own step moves on to the character behind the word, so a number
                    // there is copied unchanged: "\cb2" becomes "\highlight2".
                    p = na - 1;
                    continue;
                }
            }
            // Any other control word or symbol, "\\" among them, is copied as a whole pair.
            r += regel[p];
            // Taking both characters at once keeps the second backslash of "\\cb2" from being read
            // as the start of a control word.
            if (p + 1 < regel.size()) r += regel[++p];
        }
        Regels.setString(i, std::move(r));
    }
}

AnsiString RtfTekst(std::string_view Ruw) {
    static constexpr char hex[] = "0123456789abcdef";
    // A stored text (a letter field, a font name) cleaned as the printouts clean it, a blank for each control
    // byte: such a byte has no place in an RTF text and would leave the document unreadable.
    const AnsiString Schoon = AfdrukbareTekst(Ruw);
    // A view into Schoon, which must therefore stay alive for the whole loop.
    const std::string_view Tekst = Schoon;
    AnsiString s;
    s.reserve(Tekst.size() + 8);
    for (size_t i = 0; i < Tekst.size(); ++i) {
        // The page-number field is RTF already and passes unescaped; with its braces escaped it
        // would be printed as text. The step back by one makes up for the loop's own increment.
        if (Tekst.substr(i, RtfPaginaVeld.size()) == RtfPaginaVeld) {
            s += RtfPaginaVeld;
            i += RtfPaginaVeld.size() - 1;
            continue;
        }
        // Unsigned, because a plain char may be negative for bytes from 128 up, and then neither
        // the test nor the shift below would work.
        const auto c = static_cast<unsigned char>(Tekst[i]);
        if (c == '\\' || c == '{' || c == '}') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c >= 128) {
            // Written as a backslash, a quote and two hex digits: byte 235 becomes \'eb.
            s += "\\'";
            s += hex[c >> 4];
            s += hex[c & 15];
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

// ---- documents

void TRTFDocInfo::SetAlleenLezen(bool Aan) {
    AlleenLezen = Aan;
    // Read-only also marks the document as being without a file; switching it off again does not
    // take that mark back.
    if (Aan) ZonderBestand = true;
    if (Editor) Editor->ZetAlleenLezen(Aan);
}

void TRTFDocInfo::LaadUitBestand(const AnsiString& Bestand) {
    // The editor goes before the lines are replaced and stays gone when the loading fails.
    Editor.reset();
    try {
        Regels.loadFromFile(Bestand);
        RtfKleurCodesOmzetten(Regels, TRtfKleurRichting::NaarEditor);
        Bestandsnaam = Bestand;
        ZonderBestand = false;
    } catch (const std::exception&) {
        ToonMelding("Bestand \"" + Bestand + "\" niet gevonden of niet in orde", mtError, mbOK);
        // Without a name BewaarDocument refuses the document, so a failed load cannot be saved
        // over the file.
        Bestandsnaam.clear();
        ZonderBestand = true;
    }
}

void TRTFDocInfo::BewaarInBestand() {
    // The conversion works on the lines themselves; this copy puts the editor's form back when the
    // saving fails.
    const rt::StringList editor = Regels;
    RtfKleurCodesOmzetten(Regels, TRtfKleurRichting::NaarBestand);
    try {
        Regels.saveToFile(Bestandsnaam);
        ZonderBestand = false;
    } catch (const std::exception& e) {
        Regels = editor;
        ZonderBestand = true;
        ToonMelding(e.what(), mtError, mbOK);
    }
}

// ---- the back-end

TWinRtf::TWinRtf(TAfdrukEngine& Engine) : engine_(Engine) {}
TWinRtf::~TWinRtf() = default;

void TWinRtf::SetBestandsnaam(const AnsiString& Map) {
    // A folder that is not valid is dropped without a message, and GetBestandsnaam then answers
    // the temporary folder.
    editorMap_ = IsGeldigOpslaggebied(Map, true) ? Map : AnsiString();
}

AnsiString TWinRtf::GetBestandsnaam() const { return editorMap_.empty() ? GetTempDir() : editorMap_; }

TRTFDocInfo& TWinRtf::NieuwDocument(const AnsiString& Titel) {
    auto d = std::make_unique<TRTFDocInfo>();
    d->Titel = Titel;
    // The list holds pointers, so references to documents handed out earlier stay valid when it
    // grows.
    documenten_.push_back(std::move(d));
    return *documenten_.back();
}

TRTFDocInfo& TWinRtf::HuidigDocument() {
    // The last document is the current one. When there is none, one without a title is made, so a
    // caller always gets something to write in.
    if (documenten_.empty()) return NieuwDocument({});
    return *documenten_.back();
}

void TWinRtf::WisDocumenten() {
    documenten_.clear();
    // document_ points into the list without owning, so it must not outlive the documents.
    document_ = nullptr;
}

bool TWinRtf::VerwijderLegeDocumenten() {
    std::erase_if(documenten_, [this](const std::unique_ptr<TRTFDocInfo>& d) {
        // A title alone is enough to keep a document. The result tells whether any document is
        // left.
        const bool leeg = d->Regels.empty() && d->Titel.empty();
        if (leeg && d.get() == document_) document_ = nullptr;
        return leeg;
    });
    return !documenten_.empty();
}

void TWinRtf::VerwijderDocument(const TRTFDocInfo* Document) {
    std::erase_if(documenten_, [Document](const std::unique_ptr<TRTFDocInfo>& d) { return d.get() == Document; });
    if (document_ == Document) document_ = nullptr;
}

void TWinRtf::KopieerRegels(rt::StringList& Lijst) {
    // With file output on there are no lines in memory to give; the caller's list is left as it
    // was and not emptied.
    if (naarBestand_) return;
    Lijst = HuidigDocument().Regels;
}

TRTFDocInfo& TWinRtf::Document(int Index) {
    return *documenten_.at(static_cast<size_t>(rt::checked::index(Index, 0, AantalDocumenten() - 1)));
}

const TTabInfo& TWinRtf::Veld(int Index) const {
    return tabel_[static_cast<size_t>(rt::checked::index(Index, 0, aantal_ - 1))];
}

void TWinRtf::Schrijf(const AnsiString& Regel) {
    // An open output file comes first; without one the line goes to the last document.
    if (uitvoerBestand_) uitvoerBestand_->SchrijfRegel(Regel);
    else HuidigDocument().Regels.add(Regel);
}

// ---- the job

void TWinRtf::StartDocument(TTekstbestand* Bestand) {
    uitvoerBestand_ = Bestand;
    document_ = nullptr;
    if (!uitvoerBestand_) {
        document_ = &HuidigDocument();
        // The last document is used again and loses its lines, so a job that must keep the earlier
        // text needs NieuwDocument before this call.
        document_->Regels.clear();
    }
    paragraafEinde_ = true;
    aantal_ = 0;
    // From here on a change to or from the small font writes a new page layout at once.
    documentOpen_ = true;
    // The outer brace opened here is closed by SluitDocument. Font 0 is the user's and is the one
    // the page layout selects.
    Schrijf("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ " + RtfTekst(instellingen_.HetFont) +
            ";}{\\f1\\fswiss MS Sans Serif;}");
    Schrijf("{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\froman\\fcharset0\\fprq2 Times New Roman;}}");
    // The empty first entry is colour 0, the reader's default. Black is therefore 1 and the greys
    // are 2, 3 and 4, the numbers SchrijfRegel computes from RasterZ, so the order must not
    // change.
    Schrijf("{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
            "\\red192\\green192\\blue192;}");
    SchrijfPaginaopmaak();
}

namespace {
// A4 in twips as the word processors of the time had it.
constexpr const char* A4Staand = "\\paperw11909\\paperh16834";
// A twip is 1/1440 inch: 16834 is about 11.69 inch, the long side of A4. Landscape takes the two
// sizes swapped as well as its own control word.
constexpr const char* A4Liggend = "\\paperw16834\\paperh11909\\landscape";
}  // namespace

AnsiString TWinRtf::LeegDocument() const {
    // A complete document in one string, independent of a running job: one empty paragraph in the
    // user's font and size.
    return "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss " + RtfTekst(instellingen_.HetFont) + ";}}" +
           A4Staand + "\\pard\\plain\\f0\\fs" + RtfGetal(2LL * instellingen_.StandaardGr) + " \\par}";
}

void TWinRtf::SchrijfPaginaopmaak() {
    const TApparaatMaten& m = engine_.Maten;
    bool liggend = false;
    try {
        TPrinterApparaat* apparaat = engine_.MeetApparaat();
        // Without a device, or with one that raises when asked, the page is portrait.
        liggend = apparaat && apparaat->Liggend();
    } catch (const std::exception&) {
    }
    const long long links = 1LL * instellingen_.LinkerM * m.RtfKolomBreedte + m.RtfOffsetX;
    // The top margin leaves room for the page heading, counted for at most 7 lines: with 9 heading
    // lines and a top margin of 2 it is 7 + 2 = 9 line heights plus the offset.
    const long long boven = 1LL * (std::clamp(engine_.KopTeller, 0, 7) + engine_.BovenMarge) * m.RtfRegelHoogte + m.RtfOffsetY;
    AnsiString s = liggend ? A4Liggend : A4Staand;
    // The right margin follows the left one up to 1800 twips, which is 1.25 inch: a left margin of
    // 2400 gives 1800 on the right. The bottom gets the device offset alone.
    s += "\\margl" + RtfGetal(links) + "\\margr" + RtfGetal(std::min(links, 1800LL)) + "\\margt" + RtfGetal(boven) + "\\margb" +
         RtfGetal(m.RtfOffsetY) + "\\deflang1033\\pard\\plain\\f0\\fs" + RtfGetal(2LL * instellingen_.StandaardGr);
    Schrijf(s);
}

// Resetting the count is enough, since NieuwVeld clears a slot when it is taken again.
void TWinRtf::NieuweRegel() { aantal_ = 0; }

TTabInfo& TWinRtf::NieuwVeld() {
    // Codes take up a slot as well as texts, so both count towards the limit of one line.
    if (aantal_ >= MaxVelden) throw rt::ERangeError();
    TTabInfo& t = tabel_[static_cast<size_t>(aantal_++)];
    t = TTabInfo{};
    return t;
}

AnsiString TWinRtf::Markering(const AnsiString& Tekst, bool Onderstreept) const {
    AnsiString s = Onderstreept ? "{\\ul\\f3" : "{\\f3";
    s += "\\fs" + RtfGetal(2LL * instellingen_.StandaardGr) + " ";
    // One dash for each character of the rule keeps its length: five characters give five times
    // \endash. SchrijfRegel recognises the marker by two of them in a row.
    for (size_t i = 0; i < Tekst.size(); ++i) s += "\\endash";
    s += Onderstreept ? "  \\f3\\ulnone}" : "}";
    return s;
}

void TWinRtf::VoegVeldToe(const AnsiString& Tekst, bool Gearceerd, int Uitlijning, int LaatsteKolom,
                          int EersteKolom) {
    TTabInfo& t = NieuwVeld();
    // 1. Columns from the first column after the left margin.
    const int marge = instellingen_.LinkerM + 1;
    // Columns become zero-based from the left margin: with LinkerM 5, a field in columns 10 to 20
    // gets Begin 4 and laatste 14.
    t.Begin = EersteKolom - marge;
    const int laatste = LaatsteKolom - marge;
    // 2.
    t.Gearceerd = Gearceerd && instellingen_.RasterZ != 0;
    // 3. A shaded field of more than 8 blanks stays: a highlighted empty box.
    t.Tekst = TrimSpaties(Tekst);
    // Trimming may have left nothing. A blank field keeps its slot, but SchrijfRegel passes it
    // over.
    if (t.Tekst.empty()) {
        if (t.Gearceerd && Tekst.size() > 8) t.Tekst = Tekst;
        else t.Blanco = true;
    }
    // 4. Rules become markers.
    if (Bevat(t.Tekst, AnsiString(43, '-'))) {
        t.Tekst = DunneRand;
        t.Markering = TTabInfo::mkDun;
        // The rule that SchrijfRegel writes for this marker ends its paragraph itself, so the line
        // must not add a second end.
        paragraafEinde_ = false;
    } else if (Uitlijning == 3) {
        // Alignment 3 is a number column, and here short runs count as a rule under figures. In
        // any other field such a run stays ordinary text.
        if (Bevat(t.Tekst, "---")) {
            t.Tekst = Markering(t.Tekst, false);
            t.Markering = TTabInfo::mkStreep;
        } else if (Bevat(t.Tekst, "~~")) {
            // The tildes stand for the line under a total, and the setting decides what becomes of
            // them: 0 no line, 1 a double one, any other value a single one.
            switch (instellingen_.LijnOnderGetal) {
            case 0:
                t.Tekst.clear();
                t.Blanco = true;
                break;
            case 1:
                t.Tekst = Markering(t.Tekst, true);
                t.Markering = TTabInfo::mkStreepOnderstreept;
                break;
            default:
                t.Tekst = Markering(t.Tekst, false);
                t.Markering = TTabInfo::mkStreep;
                break;
            }
        } else if (Bevat(t.Tekst, AnsiString(25, '='))) {
            // From 25 equal signs on it is a thick rule across the page, which also ends its own
            // paragraph.
            t.Tekst = DikkeRand;
            t.Markering = TTabInfo::mkDik;
            paragraafEinde_ = false;
        }
    }
    // 5.
    t.Uitlijning = static_cast<uint8_t>(Uitlijning == 3 ? 1 : std::clamp(Uitlijning, 0, 2));
    // The incoming 3 for numbers has become 1 above, so 3 is free for a new meaning from here on:
    // text at the very left, written without a tab.
    if (t.Uitlijning == 0 && t.Begin == 0) t.Uitlijning = 3;
    // 6. The end as the raw text reaches it: the part before the page-number field or any other brace.
    switch (t.Uitlijning) {
    case 1: t.TabPositie = laatste; break;
    // The centre tab stands halfway: Begin 4 and laatste 14 give 9.
    case 2: t.TabPositie = (t.Begin + laatste) / 2; break;
    default: t.TabPositie = t.Begin; break;
    }
    const auto accolade = t.Tekst.find('{');
    const int lengte = static_cast<int>(accolade == AnsiString::npos ? t.Tekst.size() : accolade);
    // A text wider than its field moves the end along, so that the shading covers it: 15
    // characters from Begin 4 end at 19, although the field stops at 14.
    t.Einde = std::max(laatste, t.Begin + lengte);
}

void TWinRtf::VoegCodeToe(char Code) {
    TTabInfo& t = NieuwVeld();
    // A code prints nothing by itself; SchrijfRegel holds it and puts it in front of the next text
    // of the line.
    t.Code = true;
    const TAfdrukinstellingen& a = instellingen_;
    switch (Code) {
    // The same size and weight as TitelFont in WinPrinterCalc.
    case pcTitelFont: t.Inhoud = "\\fs" + RtfGetal(2LL * (a.SubKopGr + 2)) + "\\b "; break;
    case pcKop2Font: t.Inhoud = KopCode(a.Kop2Gr, a.Kop2Vet, a.Kop2Cursief, a.Kop2Onderstreept); break;
    case pcCursiefAan: t.Inhoud = "\\i "; break;
    case pcCursiefUit: t.Inhoud = "\\i0 "; break;
    case pcVetAan: t.Inhoud = "\\b "; break;
    case pcVetUit: t.Inhoud = "\\b0 "; break;
    case pcNormaalFont: t.Inhoud = "\\fs" + RtfGetal(2LL * a.StandaardGr) + " "; break;
    case pcKop1Font: t.Inhoud = KopCode(a.Kop1Gr, a.Kop1Vet, a.Kop1Cursief, a.Kop1Onderstreept); break;
    case pcSubKopFont: t.Inhoud = KopCode(a.SubKopGr, a.SubKopVet, a.SubKopCursief, a.SubKopOnderstreept); break;
    case pcPaginaKopFont:
        t.Inhoud = KopCode(a.PaginaKopGr, a.PaginaKopVet, a.PaginaKopCursief, a.PaginaKopOnderstreept);
        break;
    default:
        // A code without an RTF meaning; blank, so that it does not take the place of a waiting one.
        t.Code = false;
        t.Blanco = true;
        if (engine_.Hooks.Piep) engine_.Hooks.Piep();
    }
}

void TWinRtf::SchrijfRegel() {
    // The column width is 64-bit, so the products of column and width in the three tab makers are
    // too.
    const long long w = engine_.Maten.RtfKolomBreedte;
    const auto tab = [w](int p) { return "\\tx" + RtfGetal(p * w); };
    const auto rtab = [w](int p) { return "\\tqr\\tx" + RtfGetal(p * w); };
    const auto ctab = [w](int p) { return "\\tqc\\tx" + RtfGetal(p * w); };
    // Shading kinds 1, 2 and 3 become colours 2, 3 and 4 of the table in the header. Kind 0 is
    // raised to 1 here without effect, as VoegVeldToe then marks no field as shaded.
    const int s = std::clamp(instellingen_.RasterZ, 1, 3) + 1;
    const AnsiString arceerAan = "{\\highlight" + RtfGetal(s) + "\\cb" + RtfGetal(s) + " ";
    const AnsiString arceerUit = "\\cb0}";

    AnsiString tabs, inhoud, wachtend;
    int vorigEinde = 0;
    for (int i = 0; i < aantal_; ++i) {
        TTabInfo& t = tabel_[static_cast<size_t>(i)];
        if (t.Code) {
            // One code waits at a time: a second one before the next text takes the place of the
            // first.
            wachtend = t.Inhoud;
            continue;
        }
        // Passed over before the waiting code is cleared, so that code moves on to the next field
        // with text.
        if (t.Blanco) continue;
        const int lengte = static_cast<int>(t.Tekst.size());
        // Markers are RTF of their own; a text is escaped here, after everything was measured on it.
        const AnsiString tekst = t.Markering == TTabInfo::mkGeen ? RtfTekst(t.Tekst) : t.Tekst;
        const bool streep = (t.Markering == TTabInfo::mkStreep || t.Markering == TTabInfo::mkStreepOnderstreept) &&
                            Bevat(t.Tekst, "\\endash\\endash");
        int soort = t.Uitlijning;
        // A text that starts exactly where the previous one ended needs no tab: after 10
        // characters from column 0, a field at column 10 follows on directly.
        if (soort == 0 && t.TabPositie == vorigEinde) soort = 3;
        // Tells whether the shading must be stretched to the field's end with a tab: a text of 6
        // with room for 10 is. A blank box that fills its room exactly has its end drawn in by
        // one, so that the tab still has somewhere to go. This changes Einde, so it should be
        // asked once per field.
        const auto korter = [&] {
            const int ruimte = t.Einde - t.TabPositie;
            bool k = lengte < ruimte;
            if (!k && lengte == ruimte && TrimSpaties(t.Tekst).empty()) {
                k = true;
                --t.Einde;
            }
            return k && (soort != 3 || lengte >= 3);
        };
        t.TabDefinitie.clear();
        if (t.Markering == TTabInfo::mkDun) {
            t.TabDefinitie = rtab(t.TabPositie);
            // The line is a tab printed struck through, which runs from the left edge to the right
            // tab. The \par in it is the reason paragraafEinde_ was switched off.
            t.Inhoud = "\\strike \\tab \\strike0 \\par";
        } else if (t.Markering == TTabInfo::mkDik) {
            t.TabDefinitie = rtab(t.TabPositie);
            t.Inhoud = "\\striked1 \\tab \\striked0 \\par";
        } else if (soort == 1) {
            // There is a gap before the field: an unshaded tab first goes to its beginning, and
            // the shading then runs from there to the right edge.
            if (t.Gearceerd && vorigEinde < t.Begin) {
                t.TabDefinitie = tab(t.Begin) + rtab(t.TabPositie);
                t.Inhoud = "\\tab " + wachtend + arceerAan + "\\tab " + tekst + arceerUit;
            } else if (t.Gearceerd) {
                // The previous text already reaches the field, so the shading starts at once.
                t.TabDefinitie = rtab(t.TabPositie);
                t.Inhoud = arceerAan + "\\tab " + wachtend + tekst + arceerUit;
            } else if (t.TabPositie == 0 || t.TabPositie == 1) {
                // A right edge at column 0 or 1 leaves no room for a right tab.
                t.Inhoud = tekst;
            } else if (!streep) {
                t.TabDefinitie = rtab(t.TabPositie);
                t.Inhoud = "\\tab " + wachtend + tekst;
            } else if (t.Markering == TTabInfo::mkStreep) {
                // The first tab goes to the beginning of the field and the second one, struck
                // through, draws the line over its width. The underlined kind below does the same
                // with a double line.
                t.TabDefinitie = tab(t.Begin) + rtab(t.TabPositie);
                t.Inhoud = "\\tab \\strike \\tab \\strike0";
            } else {
                t.TabDefinitie = tab(t.Begin) + rtab(t.TabPositie);
                t.Inhoud = "\\tab \\striked1 \\tab \\striked0";
            }
        } else if (soort == 2) {
            t.TabDefinitie = ctab(t.TabPositie);
            t.Inhoud = "\\tab " + wachtend + tekst;
        } else if (soort == 3) {
            if (t.Gearceerd && korter()) {
                t.TabDefinitie = rtab(t.Einde);
                // The tab lies inside the shaded group, so the colour runs on behind the text up
                // to the field's end.
                t.Inhoud = wachtend + arceerAan + tekst + "\\tab" + arceerUit;
            } else if (t.Gearceerd) {
                t.Inhoud = wachtend + arceerAan + tekst + arceerUit;
            } else {
                t.Inhoud = wachtend + tekst;
            }
        } else {
            if (t.Gearceerd && korter()) {
                // Two tabs are needed here: one to reach the field and a right one to carry the
                // shading to its end.
                t.TabDefinitie = tab(t.TabPositie) + rtab(t.Einde);
                t.Inhoud = "\\tab " + wachtend + arceerAan + tekst + "\\tab" + arceerUit;
            } else if (t.Gearceerd) {
                t.TabDefinitie = tab(t.TabPositie);
                t.Inhoud = "\\tab " + wachtend + arceerAan + tekst + arceerUit;
            } else {
                t.TabDefinitie = tab(t.TabPositie);
                t.Inhoud = "\\tab " + wachtend + tekst;
            }
        }
        tabs += t.TabDefinitie;
        inhoud += t.Inhoud;
        // Counted on the unescaped text, because columns are printed characters: an escaped brace
        // is two characters in the file but one on paper.
        vorigEinde = t.Begin + lengte;
        wachtend.clear();
    }
    if (paragraafEinde_) {
        // The blank behind the tabs ends the last tab number; without it a text "12" after \tx1200
        // would be read as \tx120012.
        Schrijf("{\\fs" + RtfGetal(2LL * instellingen_.StandaardGr) + " " + tabs + (tabs.empty() ? "" : " ") + inhoud +
                "\\par}");
    } else {
        Schrijf("{" + tabs + inhoud + "}");
        // The switch holds for one line; the next one ends its paragraph in the usual way again.
        paragraafEinde_ = true;
    }
}

void TWinRtf::KleineWitregel() {
    // In half points, as \fs wants it: size 10 gives 20, the blank line is written at 20 / 3 = 6,
    // that is 3 points, and the text goes on at 20.
    const Int32 normaal = 2 * instellingen_.StandaardGr;
    Schrijf("\\fs" + RtfGetal(normaal / 3) + "  \\par\\fs" + RtfGetal(normaal));
}

void TWinRtf::NieuwePagina() { Schrijf("\\page"); }

void TWinRtf::SchrijfKoptekst(const std::vector<AnsiString>& KopRegels, bool KopOpEerstePagina, int BovenMarge) {
    // Kept with a document in memory for later use; output to a file has no document to keep it
    // in.
    if (!documenten_.empty() && !uitvoerBestand_) documenten_.back()->KopOpEerstePagina = KopOpEerstePagina;
    // This gives the first page a heading of its own. None is written for it, so the first page
    // stays without one.
    if (!KopOpEerstePagina) Schrijf("\\titlepg");
    const TAfdrukinstellingen& a = instellingen_;
    Schrijf("{\\header\\f0\\fs" + RtfGetal(2LL * a.PaginaKopGr) +
            Stijlen(a.PaginaKopVet, a.PaginaKopCursief, a.PaginaKopOnderstreept) + " ");
    // At least one empty line stands above the heading, also with a top margin of 0. The lines are
    // drawn through the engine while the group opened above is still open, which makes them part
    // of the heading.
    for (int i = 0; i < std::max(1, BovenMarge); ++i) engine_.TekenRegel({});
    for (AnsiString regel : KopRegels) {
        // The first "###" of a line becomes the page-number field, which RtfTekst later lets
        // through unescaped. The loop works on copies, so the caller's lines keep their mark.
        if (const auto p = regel.find("###"); p != AnsiString::npos) regel.replace(p, 3, RtfPaginaVeld);
        engine_.TekenRegel(regel);
    }
    Schrijf("}");
}

void TWinRtf::SluitDocument() {
    // Must go out before the file is let go below; after that Schrijf would add the brace to a
    // document in memory.
    Schrijf("}");
    documentOpen_ = false;
    uitvoerBestand_ = nullptr;
    document_ = nullptr;
}

void TWinRtf::KleinLettertypeAan() {
    // Changes the settings record itself, so KleinLettertypeUit has to follow exactly once: 10
    // becomes 8 and then 10 again. In an open document the layout is written anew to put the size
    // into effect; otherwise the next StartDocument picks it up.
    instellingen_.StandaardGr -= 2;
    if (documentOpen_) SchrijfPaginaopmaak();
}

void TWinRtf::KleinLettertypeUit() {
    instellingen_.StandaardGr += 2;
    if (documentOpen_) SchrijfPaginaopmaak();
}

// ---- saving

bool TWinRtf::BewaarDocument(int Soort, TRTFDocInfo& Document) {
    // A document that was never named has nothing to be saved under.
    if (Document.Bestandsnaam.empty()) return false;
    // Whatever extension the document had, it is saved as .RTF.
    AnsiString naam = ZonderExtensie(Document.Bestandsnaam) + ".RTF";
    // Kind 0 is the one that asks before overwriting; a refusal counts as not saved.
    if (Soort == 0 && rt::files::fileExists(naam) &&
        ToonMelding("Editorbestand " + naam + " bestaat al. \r\nOverschrijven?", mtWarning, mbYesNo) != mrYes)
        return false;
    if (Soort == 2) {
        const AnsiString map = GetBestandsnaam();
        AnsiString melding;
        if (!OKdir(map, melding, false, true))
            throw EVitFouten("Fout bij aanmaken tijdelijk opslaggebied af te drukken bestanden:\r\n" + melding);
        // Kind 2 keeps the file's own name but places it in the editor folder.
        naam = MetBackslash(map) + NaamVanPad(naam);
        // The earlier copy was left read-only, so it is deleted and not written over. When that
        // fails, it is taken to be open in the word processor.
        if (rt::files::fileExists(naam) && !rt::files::deleteFile(naam, true)) {
            ToonMelding("Kan bestand " + naam +
                            " niet aanmaken\romdat dit bestand in gebruik is door een teksverwerker\r"
                            "Activeer deze tekstverwerker en sluit het bestand.",
                        mtInformation, mbOK);
            return false;
        }
    }
    // The document keeps this name afterwards, also when the saving fails.
    Document.Bestandsnaam = naam;
    Document.BewaarInBestand();
    // BewaarInBestand shows its error itself and does not raise; this mark is how the failure is
    // seen here.
    if (Document.ZonderBestand) return false;
    AnsiString melding;
    if (!WaitForFile(naam, melding, 10)) {
        ToonMelding(melding, mtError, mbOK);
        return false;
    }
    // Done last, once the file has been written and has appeared.
    if (Soort == 2) rt::files::setReadOnly(naam, true);
    return true;
}

bool TWinRtf::OpenInTekstverwerker(int Soort) {
    std::vector<AnsiString> bestanden;
    // A document that is not saved is left out, and the others are still opened.
    for (auto& d : documenten_)
        if (BewaarDocument(Soort, *d)) bestanden.push_back(d->Bestandsnaam);
    if (bestanden.empty()) return false;
    AnsiString programma;
    // Every name ends in .RTF by now, so the program found for the first file serves them all.
    if (!ZoekProgrammaVoorBestand(bestanden.front(), programma)) return false;
    // The quotes keep a path with blanks together as one argument.
    AnsiString opdracht = "\"" + programma + "\"";
    for (const AnsiString& b : bestanden) opdracht += " \"" + b + "\"";
    int proces = 0;
    if (!StartProces(opdracht, proces)) {
        ToonFout("Fout bij opstarten " + programma + "\r\n" + rt::winErrorText(rt::lastError()));
        return false;
    }
    return true;
}

TWinRtf& WinRtf() {
    // Null both for an engine without RTF output and for one with another kind of writer.
    auto* rtf = dynamic_cast<TWinRtf*>(AfdrukEngine().Rtf.get());
    if (!rtf) throw EVitFouten("Er is geen RTF-uitvoer");
    return *rtf;
}
