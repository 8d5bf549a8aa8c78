/*
 * Builds the names and paths of the files that printed parts and letters are written to.
 * DocumentNaam and BriefNaam each choose a source name and a part name and hand them to BasisNaam,
 * which joins, filters and trims them. Folder and extension are added after that filter, because
 * it removes backslashes and dots.
 */
#include "print/Uitvoernamen.h"

#include "foundation/ExtFunc.h"
#include "print/AfdrukEngine.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

bool MagInNaam(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes above 126 fail, so accented letters are dropped from a name, not replaced.
    if (u < 32 || u > 126) return false;
    return std::string_view("\"*./:<>?\\|").find(c) == std::string_view::npos;
}

// The file's name without folder and extension.
AnsiString Kaal(std::string_view Pad) { return ZonderExtensie(NaamVanPad(Pad)); }

}  // namespace

AnsiString UitvoerExtensie() {
    switch (AfdrukEngine().Uitvoersoort) {
    case usTekst: return ".txt";
    case usRtf: return ".rtf";
    case usPdf: return ".pdf";
    default: return {};
    }
}

AnsiString BasisNaam(bool Partner, std::string_view Bron, std::string_view Onderdeel) {
    AnsiString naam = AnsiString(Bron) + " 2020 " + AnsiString(Onderdeel);
    if (Partner) naam += " partner";
    // Trimming comes last: an empty Bron leaves a blank before 2020, and removed characters can
    // leave blanks at the ends.
    return TrimSpaties(AlleenNaamTekens(naam));
}

AnsiString AlleenNaamTekens(std::string_view Tekst) {
    AnsiString schoon;
    for (char c : Tekst)
        if (MagInNaam(c)) schoon += c;
    return schoon;
}

AnsiString DocumentNaam(uint8_t Persoon, uint8_t Soort) {
    AnsiString bron;
    if (Soort >= 19 && Soort <= 23) {
        // Without a current enterprise bron stays empty and the name begins with 2020.
        if (Ondernemingen.HeeftHuidige()) bron = Kaal(Ondernemingen.HuidigeOnderneming().JaarstukkenbestandNaam());
    } else {
        bron = Kaal(JaarstukHooks().AangifteBestand());
    }
    AnsiString onderdeel;
    DocumentSoortNaam(Soort, false, onderdeel);
    // The combined client document has no part name; its file is named after its dialog, as every other
    // output file after its part (it was "Jansen 2020.pdf", and with two blanks before " partner").
    if (Soort == 24) onderdeel = "Klantrapportage";
    return BasisNaam(Persoon == 1, bron, onderdeel);
}

AnsiString UitvoerPad(uint8_t Persoon, uint8_t Soort) {
    return MetBackslash(Dir_Teksten) + DocumentNaam(Persoon, Soort) + UitvoerExtensie();
}

AnsiString BriefNaam(uint8_t Persoon, std::string_view Sjabloon) {
    return BasisNaam(Persoon == 1, Kaal(JaarstukHooks().AangifteBestand()), Kaal(Sjabloon)) + UitvoerExtensie();
}

AnsiString AanbiedingsbriefSjabloon(int Nummer) {
    AnsiString naam;
    AanbiedingsbriefNaam(Nummer, naam);
    return MetBackslash(Dir_Brieven) + naam;
}

// The extension is fixed here, whatever the output mode.
AnsiString EigenTekstBestandsnaam() {
    return MetBackslash(Dir_Teksten) + TrimSpaties(Kaal(JaarstukHooks().AangifteBestand()) + " Eigen tekst.rtf");
}
