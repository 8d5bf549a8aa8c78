#pragma once
// The RTF back-end of output mode 4: every engine line becomes one RTF paragraph whose fields stand at
// tab stops on the fields' columns, shading becomes highlighting, rules become struck-through tab runs
// and the running header an RTF header group with a PAGE field. The RTF goes to the engine's text file
// or into documents kept in memory, which the text editor window shows or which are saved and handed to
// the desktop's word processor.
//
// Texts are escaped for RTF only where a paragraph is assembled (SchrijfRegel): the tab stops, the fit
// of a shaded field and the page-number field are all measured on the raw text.
//
// Aliases of the document's fields (used by the text editor): KoptekstOpElkePagina is KopOpEerstePagina,
// ZonderBestand is the document that needs a name.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/Afdrukinstellingen.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"
#include "print/AfdrukApparaten.h"

class TAfdrukEngine;
class TTekstbestand;

// The colour codes of a document: the files' highlighting or the editor's background colour.
enum class TRtfKleurRichting { NaarBestand, NaarEditor };
// NaarBestand: every control word "\cb" becomes "\highlight"; NaarEditor: every "\highlight" becomes "\cb".
// Longer words ("\cbpat") and escaped text are left alone.
void RtfKleurCodesOmzetten(rt::StringList& Regels, TRtfKleurRichting Richting);

// Text for an RTF paragraph: "\", "{" and "}" escaped, bytes 128-255 as \'hh, a control byte a blank; the
// page-number field is kept as it is.
AnsiString RtfTekst(std::string_view Tekst);

// The editor control that shows a document, attached by the text editor window.
class TRtfEditor {
public:
    virtual ~TRtfEditor() = default;
    virtual void ZetAlleenLezen(bool AlleenLezen) = 0;
};

class TRTFDocInfo {
public:
    // Set from KopOpEerstePagina at the end of every RTF job.
    bool KopOpEerstePagina = true;
    bool& KoptekstOpElkePagina = KopOpEerstePagina;
    AnsiString Titel;
    AnsiString Bestandsnaam;
    // No file was loaded or saved under the name: the document needs a name.
    bool ZonderBestand = true;
    std::unique_ptr<TRtfEditor> Editor;
    bool AlleenLezen = false;
    rt::StringList Regels;
    // How the document is saved: the kinds of TWinRtf::OpenInTekstverwerker.
    int Soort = 0;

    TRTFDocInfo() = default;
    TRTFDocInfo(const TRTFDocInfo&) = delete;
    TRTFDocInfo& operator=(const TRTFDocInfo&) = delete;

    // Read-only also makes the document need a name.
    void SetAlleenLezen(bool Aan);
    // The file's lines with the colour codes of the editor; a file that cannot be read is reported.
    void LaadUitBestand(const AnsiString& Bestand);
    // The lines with the colour codes of files, saved under Bestandsnaam; a failure is reported and
    // leaves the lines as they were.
    void BewaarInBestand();
};

// One field or code of the line being converted.
struct TTabInfo {
    // How a rule field was converted; none for a text, which is never taken for a rule.
    enum TMarkering : uint8_t { mkGeen, mkDun, mkDik, mkStreep, mkStreepOnderstreept };

    bool Blanco = false;
    bool Code = false;
    AnsiString Tekst;
    int TabPositie = 0;
    int Begin = 0;
    int Einde = 0;
    // 0 left, 1 right, 2 centred, 3 left directly at the current position.
    uint8_t Uitlijning = 0;
    bool Gearceerd = false;
    AnsiString Inhoud;
    AnsiString TabDefinitie;
    TMarkering Markering = mkGeen;
};

class TWinRtf : public TRtfUitvoer {
public:
    static constexpr int MaxVelden = 65;

    explicit TWinRtf(TAfdrukEngine& Engine);
    ~TWinRtf() override;

    // ---- where the RTF goes
    void SetNaarBestand(bool Aan) { naarBestand_ = Aan; }
    bool NaarBestand() override { return naarBestand_; }
    // The folder for the saved copies of kind 2; kept only when it is a writable storage area.
    void SetBestandsnaam(const AnsiString& Map);
    // That folder, or the temporary folder.
    AnsiString GetBestandsnaam() const;
    void ZetInstellingen(const TAfdrukinstellingen& Instellingen) { instellingen_ = Instellingen; }
    const TAfdrukinstellingen& Instellingen() const { return instellingen_; }

    // ---- documents in memory; the last one is current
    TRTFDocInfo& NieuwDocument(const AnsiString& Titel);
    TRTFDocInfo& HuidigDocument();
    void WisDocumenten();
    // Frees every document without lines and title; true when documents remain.
    bool VerwijderLegeDocumenten();
    // Frees that document when it is in the list.
    void VerwijderDocument(const TRTFDocInfo* Document);
    // In document mode, the current document's lines replace the list's.
    void KopieerRegels(rt::StringList& Lijst);
    int AantalDocumenten() const { return static_cast<int>(documenten_.size()); }
    TRTFDocInfo& Document(int Index);

    // ---- the engine's calls in job order
    void StartDocument(TTekstbestand* Bestand) override;
    void SchrijfPaginaopmaak();
    void NieuweRegel() override;
    void VoegVeldToe(const AnsiString& Tekst, bool Gearceerd, int Uitlijning, int LaatsteKolom,
                     int EersteKolom) override;
    void VoegCodeToe(char Code) override;
    void SchrijfRegel() override;
    void KleineWitregel() override;
    void NieuwePagina() override;
    void SchrijfKoptekst(const std::vector<AnsiString>& KopRegels, bool KopOpEerstePagina, int BovenMarge) override;
    void SluitDocument() override;
    void KleinLettertypeAan() override;
    void KleinLettertypeUit() override;

    // A new, empty document as the printed parts have it: A4 paper and the print settings' face and size.
    // (A document without a page set-up of its own would be read with RTF's default, US Letter.)
    AnsiString LeegDocument() const;

    // ---- saving
    // Saves every document and opens the saved files in the desktop's word processor; true when the
    // program was started. Kind 0 asks before overwriting, 1 and 3 overwrite, 2 writes read-only copies
    // into GetBestandsnaam.
    bool OpenInTekstverwerker(int Soort);
    // Saves one document under its name with the extension ".RTF"; true when it was saved.
    bool BewaarDocument(int Soort, TRTFDocInfo& Document);

    // ---- the line being converted (open to the tests)
    int AantalVelden() const { return aantal_; }
    const TTabInfo& Veld(int Index) const;

private:
    void Schrijf(const AnsiString& Regel);
    TTabInfo& NieuwVeld();
    AnsiString Markering(const AnsiString& Tekst, bool Onderstreept) const;

    TAfdrukEngine& engine_;
    bool naarBestand_ = true;
    AnsiString editorMap_;
    bool paragraafEinde_ = true;
    TTekstbestand* uitvoerBestand_ = nullptr;
    TAfdrukinstellingen instellingen_;
    std::array<TTabInfo, MaxVelden> tabel_;
    int aantal_ = 0;
    std::vector<std::unique_ptr<TRTFDocInfo>> documenten_;
    // Between StartDocument and SluitDocument.
    bool documentOpen_ = false;
    TRTFDocInfo* document_ = nullptr;
};

// The RTF back-end of the current engine; raises when the engine has another one.
TWinRtf& WinRtf();
