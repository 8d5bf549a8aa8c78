#pragma once
// The seven entry screens of the main window, registered by name in this order. Each screen's own work
// replaces its placeholder here; until then a placeholder shows the screen's name on its pages. The
// "Persoon" placeholder owns the return's data and file, as the real screen does.
#include "mainwindow/ZelSubForm.h"

class TZelHoofdForm;

// A screen that shows its name on each of its pages.
class TZelPlaatshouder : public TZelSubForm {
public:
    TZelPlaatshouder(QWidget* Parent, const AnsiString& Naam, const std::vector<AnsiString>& Paginas);
};

// "Persoon": allocates, empties and frees the return's tables and reads and writes the return file.
class TPersoonPlaatshouder : public TZelPlaatshouder {
public:
    explicit TPersoonPlaatshouder(QWidget* Parent);
    void InitGegevens() override;
    void RuimGegevensOp() override;
    void WisGegevens() override;
    void LeesBestand() override;
    void SchrijfBestand() override;
};

// The screen classes in registration order: name and class.
std::vector<std::pair<AnsiString, TSubFormKlasse>> ZelSchermKlassen();
// A screen issue replaces its placeholder's class here before the main form is built.
void VervangSchermKlasse(const AnsiString& Naam, TSubFormKlasse Klasse);
