#pragma once
// The files that a run of the ticked parts made, and the parts it could not make with the reason. A part
// that fails does not end the run: the others are made, and the list the user gets at its end names what
// is missing and why.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rt/StringList.h"

class TAangemaakteBestanden {
public:
    void Gemaakt(const rt::AnsiString& Pad);
    // The reason's lines joined into one.
    void NietGemaakt(const rt::AnsiString& Pad, std::string_view Reden);
    // The files, the parts not made (under "Niet aangemaakt:", each with its reason) and the texts storage
    // area; empty when no file was made, for then each failure was told on its own already.
    rt::StringList Regels() const;
    // The list as "Aangemaakte editorbestanden", when it is not empty.
    void Toon() const;

private:
    rt::StringList gemaakt_;
    std::vector<std::pair<rt::AnsiString, rt::AnsiString>> nietGemaakt_;
};
