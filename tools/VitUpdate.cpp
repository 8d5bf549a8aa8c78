/*
 * Builds the web addresses for the update check and the e-mail alert, supplies the two explanation
 * texts and reads or writes the setting for the update notice. A product record is first completed
 * by VulUitHoofdvenster and then turned into an address; the texts still hold "~" groups where a
 * product name or year belongs, which VervangTildeGroepen fills in. The only state kept between
 * calls is the section name that LeesUpdateMelding stores for SchrijfUpdateMelding, so reading has
 * to come before writing.
 */
#include "tools/VitUpdate.h"

#include "foundation/Hooks.h"
#include "foundation/KorvalinIni.h"
#include "foundation/Meldingen.h"

namespace {

// One section name for the whole program: reading a second section redirects later writes to that
// one.
AnsiString& updateMeldingSectie() {
    static AnsiString Sectie;
    return Sectie;
}

// One paragraph of body text: 100 twips before and after, 10-point Arial.
AnsiString updAlinea(std::string_view Tekst) { return "\\pard\\sb100\\sa100\\f0\\fs20 " + AnsiString(Tekst) + "\\par\n"; }
// The first line starts 284 twips (about 5 mm) left of the paragraph's indent of 284, so the
// bullet stands at the margin and wrapped lines align with the text after the tab. \'95 is the
// bullet in code page 1252.
AnsiString updOpsomming(std::string_view Tekst) {
    return "\\pard\\sb100\\sa100\\fi-284\\li284\\f0\\fs20 \\'95\\tab " + AnsiString(Tekst) + "\\par\n";
}

}  // namespace

// The settings are opened only when the version or the name is missing, and each field is filled
// only while empty. Settings that cannot be obtained leave the fields as they were. Normalising
// comes last and outside the condition, so a version set by the caller is normalised too.
void VulUitHoofdvenster(TVitUpdateProduct& P) {
    if (HeeftHoofdvenster() && (P.Versie.empty() || P.ProductNaam.empty())) {
        KorvalinIniRef Ini = GeefKorvalinINI();
        if (Ini && P.Versie.empty()) P.Versie = rt::trim(Ini->pc_Versienummer);
        if (Ini && P.ProductNaam.empty()) P.ProductNaam = Ini->ProductTitel;
        VrijgevenKorvalinINI(Ini);
    }
    P.Versie = NormaliseerVersie(P.Versie);
}

// Spaces alone count as blank. Any other value is returned unchanged, so it must come without a
// trailing "/": the address functions append "/Default.asp" directly.
AnsiString ZetWebsite(std::string_view Website) {
    return rt::trim(Website).empty() ? VitWebsiteAdres : AnsiString(Website);
}

// With ProdID 12, no ProdIDStr, Versie "3.1" and ModuleID 4 the address ends in
// "&ProdID=12&Versie=3.1&ModuleID=4"; with ProdIDStr "AB" it has "&ProdID=AB" instead. Versie is
// used as it stands, so it must be normalised beforehand.
AnsiString UpdateCheckAdres(const TVitUpdateProduct& P) {
    AnsiString A = P.Website + "/Default.asp?pagetype=service&doc=/service/SoftwareUpdate.asp" + "&ProdID=" +
                   (P.ProdIDStr.empty() ? std::to_string(P.ProdID) : P.ProdIDStr) + "&Versie=" + P.Versie;
    if (P.ModuleID > 0) A += "&ModuleID=" + std::to_string(P.ModuleID);
    return A;
}

AnsiString EmailAlertAdres(const TVitUpdateProduct& P) {
    // The numeric id, also when the text id is set.
    return P.Website + "/Default.asp?pagetype=service&doc=/service/EmailAlert.asp" + "&ProdID=" +
           std::to_string(P.ProdID);
}

AnsiString VervangTildeGroepen(std::string_view Tekst, std::string_view ProductNaam) {
    AnsiString Uit;
    for (size_t I = 0; I < Tekst.size(); ++I) {
        if (Tekst[I] != '~') {
            Uit += Tekst[I];
            continue;
        }
        // substr shortens the group at the end of the text: a closing "~" gives an empty group and
        // "~0" a group of one character, and both vanish.
        const std::string_view Groep = Tekst.substr(I + 1, 2);
        if (Groep == "01") Uit += ProductNaam;
        else if (Groep == "02") Uit += "2021";
        I += Groep.size();
    }
    return Uit;
}

const AnsiString& EmailAlertTekst() {
    // Built at the first call and shared afterwards. A literal "~" cannot be used in this text,
    // because VervangTildeGroepen would swallow it with the two characters after it.
    static const AnsiString Tekst =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}}\n" +
        updAlinea("Wilt u via e-mail op de hoogte worden gehouden van nieuws over ~01?"
                  " Maak dan gebruik van onze gratis e-mail alertservice. Als er een update verschijnt of als er"
                  " ander nieuws is over ~01, ontvangt u daarover bericht via e-mail. Het enige wat u hiervoor"
                  " hoeft te doen is u aanmelden op onze site. U hoeft alleen uw e-mailadres in te vullen.") +
        updAlinea("Deze service is beschikbaar voor gebruikers van ~01 en eindigt in beginsel op 31-12-~02.") +
        updAlinea("Het door u opgegeven e-mailadres zal uitsluitend worden gebruikt voor het toezenden van"
                  " e-mailberichten in het kader van de e-mail alertservice.") +
        updAlinea("Klik op de knop E-mail alertservice om u aan te melden. Uw browser opent dan de"
                  " aanmeldpagina; een bericht laat weten of de aanmelding is gelukt.") +
        updAlinea("Afmelden gaat op dezelfde manier. Wilt u een ander e-mailadres gebruiken, meld dan het oude"
                  " adres af en het nieuwe aan.") +
        updAlinea("Bezoek ook regelmatig onze site: onder Service vindt u de online productondersteuning"
                  " (updates, nieuws en veelgestelde vragen).") +
        "}";
    return Tekst;
}

const AnsiString& UpdateCheckTekst() {
    static const AnsiString Tekst =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\ftech\\fcharset2 Symbol;}}\n" +
        updAlinea("Om snel te achterhalen of er een nieuwe update van dit programma"
                  " beschikbaar is, kunt u gebruikmaken van de online updatecheck. Als u op de knop Online"
                  " updatecheck klikt, zal uw browser opstarten. Na het totstandkomen van de verbinding wordt"
                  " gecontroleerd of de versie die u heeft de nieuwste is. Op de site staat altijd de nieuwste"
                  " versie. De volgende situaties zijn mogelijk:") +
        updOpsomming("Er wordt gemeld dat er een nieuwere versie is. U kunt deze dan downloaden en installeren.") +
        updOpsomming("U heeft de nieuwste versie. U hoeft niets te doen.") + "}";
    return Tekst;
}

Int32 LeesUpdateMelding(std::string_view Sectie) {
    // Stored before the settings are opened, so the section is remembered even when they are
    // unavailable and the result is -1.
    updateMeldingSectie() = AnsiString(Sectie);
    KorvalinIniRef Ini = GeefKorvalinINI();
    const Int32 Waarde = Ini ? Ini->readInteger(Sectie, "UpdateMelding", -1) : -1;
    VrijgevenKorvalinINI(Ini);
    return Waarde;
}

void SchrijfUpdateMelding(Int32 Waarde) {
    KorvalinIniRef Ini = GeefKorvalinINI();
    // Without settings the value is dropped and the caller is not told.
    if (Ini) Ini->writeInteger(updateMeldingSectie(), "UpdateMelding", Waarde);
    VrijgevenKorvalinINI(Ini);
}
