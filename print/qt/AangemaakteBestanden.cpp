/*
 * Keeps two lists during a run, paths made and paths failed with a one-line reason, and turns them
 * at the end into the text that is shown to the user.
 */
#include "print/qt/AangemaakteBestanden.h"

#include "foundation/ui/bbResults.h"
#include "returndata/Opslaggebieden.h"

void TAangemaakteBestanden::Gemaakt(const rt::AnsiString& Pad) { gemaakt_.add(Pad); }

void TAangemaakteBestanden::NietGemaakt(const rt::AnsiString& Pad, std::string_view Reden) {
    rt::AnsiString Regel;
    for (char C : Reden) {
        if (C == '\r' || C == '\n') {
            // One blank per run of line ends: in "a\r\nb" the \r adds it and the \n finds it
            // there, giving "a b". Leading line ends add nothing.
            if (!Regel.empty() && Regel.back() != ' ') Regel += ' ';
        } else {
            Regel += C;
        }
    }
    while (!Regel.empty() && Regel.back() == ' ') Regel.pop_back();
    nietGemaakt_.emplace_back(Pad, Regel);
}

rt::StringList TAangemaakteBestanden::Regels() const {
    rt::StringList Lijst;
    // Failures alone give an empty list, and Toon then shows nothing.
    if (gemaakt_.count() == 0) return Lijst;
    Lijst = gemaakt_;
    if (!nietGemaakt_.empty()) {
        Lijst.add("");
        Lijst.add("Niet aangemaakt:");
        for (const auto& [Pad, Reden] : nietGemaakt_) Lijst.add(Reden.empty() ? Pad : Pad + ": " + Reden);
    }
    Lijst.add("");
    Lijst.add("Opslaggebied tekstbestanden: " + Dir_Teksten);
    return Lijst;
}

void TAangemaakteBestanden::Toon() const {
    const rt::StringList Lijst = Regels();
    if (Lijst.count() > 0) ToonResultaten(Lijst, "Aangemaakte editorbestanden", "", "");
}
