#pragma once
// Stand-ins of the devices for tests: a printer whose metrics, fonts and failures a test sets and which
// records what it was asked to do, a preview image, a recording RTF back-end and a recording notifier.
#include <memory>
#include <string>
#include <vector>

#include "print/AfdrukApparaten.h"
#include "print/capture/OpnameCanvas.h"

class TTekstbestand;

class TNepPrinter : public TPrinterApparaat {
public:
    explicit TNepPrinter(TPrinterMeting Meting = {});

    // ---- set by the test
    TPrinterMeting Meting;
    bool IsAanwezig = true;
    // Meet raises this text when not empty.
    rt::AnsiString MeetFout;
    std::vector<rt::AnsiString> Lijst{"Nep"};
    rt::AnsiString GekozenNaam = "Nep", StandaardNaam = "Nep";
    std::vector<rt::AnsiString> Fonts{"Arial", "Courier New", "Times New Roman"};
    bool Orientatie = true;
    bool IsLiggend = false;
    int AantalKopieen = 1;
    // Each raises EPrinter with its text when not empty: starting, a new page (from page NieuwePaginaFaaltVanaf
    // on), ending.
    rt::AnsiString BeginFout, NieuwePaginaFout, EindeFout;
    int NieuwePaginaFaaltVanaf = 1;
    // Drawing a text on the document's canvas raises this when not empty.
    std::string TekenFout;
    // Asking for the typefaces raises EPrinter with this text when not empty.
    rt::AnsiString LettertypenFout;

    // ---- recorded
    std::vector<rt::AnsiString> Gebeurtenissen;
    rt::AnsiString Titel, Bestand;
    // The canvas actions of every page of the last document.
    std::vector<std::vector<TCanvasActie>> Paginas;

    bool Aanwezig() override { return IsAanwezig; }
    std::vector<rt::AnsiString> Printers() override { return Lijst; }
    rt::AnsiString Gekozen() override { return GekozenNaam; }
    rt::AnsiString Standaard() override { return StandaardNaam; }
    bool Kies(const rt::AnsiString& Naam) override;
    TPrinterMeting Meet() override;
    bool OndersteuntOrientatie() override { return Orientatie; }
    bool Liggend() override { return IsLiggend; }
    void ZetLiggend(bool L) override { IsLiggend = L; }
    int Kopieen() override { return AantalKopieen; }
    void ZetKopieen(int A) override { AantalKopieen = A; }
    std::vector<rt::AnsiString> Lettertypen() override {
        if (!LettertypenFout.empty()) throw EPrinter(LettertypenFout);
        return Fonts;
    }
    void BeginDocument(const rt::AnsiString& T) override;
    bool Bezig() override { return bezig_; }
    TAfdrukCanvas& Canvas() override { return *canvas_; }
    void NieuwePagina() override;
    void EindeDocument() override;
    void BreekAf() override;
    void ZetBestand(const rt::AnsiString& B) override { Bestand = B; }

    TOpnameCanvas& Opname() { return *canvas_; }

private:
    void SluitPagina();
    bool bezig_ = false;
    std::unique_ptr<TOpnameCanvas> canvas_;
};

class TNepSchermBeeld : public TSchermBeeld {
public:
    void Plaats(int X_, int Y_, int B, int H) override {
        X = X_;
        Y = Y_;
        Breedte = B;
        Hoogte = H;
        ++Plaatsingen;
    }
    TAfdrukCanvas& Canvas() override { return canvas; }
    int X = 0, Y = 0, Breedte = 0, Hoogte = 0, Plaatsingen = 0;
    TOpnameCanvas canvas{96};
};

// Records every call as a line of text.
class TOpnameRtf : public TRtfUitvoer {
public:
    bool Bestand = false;
    std::vector<rt::AnsiString> Aanroepen;

    bool NaarBestand() override { return Bestand; }
    void StartDocument(TTekstbestand* B) override;
    void NieuweRegel() override { Aanroepen.push_back("NieuweRegel"); }
    void VoegVeldToe(const rt::AnsiString& Tekst, bool Gearceerd, int Uitlijning, int LaatsteKolom,
                     int EersteKolom) override;
    void VoegCodeToe(char Code) override { Aanroepen.push_back("Code " + std::to_string(int(Code))); }
    void SchrijfRegel() override { Aanroepen.push_back("SchrijfRegel"); }
    void KleineWitregel() override { Aanroepen.push_back("KleineWitregel"); }
    void NieuwePagina() override { Aanroepen.push_back("\\page"); }
    void SchrijfKoptekst(const std::vector<rt::AnsiString>& KopRegels, bool KopOpEerstePagina, int BovenMarge) override;
    void SluitDocument() override;
    void KleinLettertypeAan() override { Aanroepen.push_back("KleinLettertypeAan"); }
    void KleinLettertypeUit() override { Aanroepen.push_back("KleinLettertypeUit"); }

private:
    TTekstbestand* bestand_ = nullptr;
};

class TOpnameMelder : public TAfdrukMelder {
public:
    std::vector<rt::AnsiString> Berichten;
    void PrintenGestart(TVensterHandle) override { Berichten.push_back("Gestart"); }
    void PrintenGeeindigd(TVensterHandle, bool Posten) override {
        Berichten.push_back(Posten ? "Geeindigd gepost" : "Geeindigd gestuurd");
    }
    void SchermGrootte(TVensterHandle, int B, int H) override {
        Berichten.push_back("Grootte " + std::to_string(B) + " " + std::to_string(H));
    }
};
