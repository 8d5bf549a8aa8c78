#pragma once
// The layout check of a window, as a new user would meet it: every visible control lies inside its visible
// parent, no two visible sibling controls overlap, and no label, button, check box or radio button is
// narrower than the text it shows. The window must be shown; its faults come back one a line, each naming
// the controls by their path from the window.
#include <QWidget>
#include <span>
#include <string>
#include <vector>

// A pair of overlapping siblings, or a control and the parent it reaches beyond, drawn so on purpose. A
// name matches a control's object name or its class name; "*" matches every control.
struct TOpmaakUitzondering {
    const char* Venster;  // the window's object name, or "*"
    const char* Boven;    // one of the two siblings
    const char* Onder;    // the other
    const char* Reden;    // why the overlap is meant
};

std::vector<std::string> Opmaakfouten(QWidget& Venster, std::span<const TOpmaakUitzondering> Uitzonderingen = {});

// The faults at the window's size as it opens and at its minimum size (its minimum size, else its minimum
// size hint when it has one); the window is given back its size afterwards. Each fault says at which size.
std::vector<std::string> OpmaakfoutenBeideMaten(QWidget& Venster,
                                                std::span<const TOpmaakUitzondering> Uitzonderingen = {});
