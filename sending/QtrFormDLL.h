#pragma once
// The sending program's library, as the main window's link uses it: loaded at start-up, its window shown
// from a menu action, closed at the end. TQtrFormDLL is the interface and a stand-in that never loads
// (version 0.0); TQtrFormBibliotheek loads the real library (QtrBibliotheek.h).
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Library.h"
#include "sending/QtrBibliotheek.h"

class TQtrFormDLL {
public:
    virtual ~TQtrFormDLL() = default;
    // Loads and binds the library and creates the instance; errors are shown and give false.
    virtual bool LaadQTRModuleDll() { return false; }
    // The sending program's version from "QTR.INI"; 0 until read.
    virtual long double GeefVersie() { return 0.0L; }
    virtual void ToonQTR() {}
    virtual void SluitQTR() {}
};

class TQtrFormBibliotheek : public TQtrFormDLL {
public:
    TQtrFormBibliotheek() = default;
    TQtrFormBibliotheek(const TQtrFormBibliotheek&) = delete;
    TQtrFormBibliotheek& operator=(const TQtrFormBibliotheek&) = delete;
    // Closes the library.
    ~TQtrFormBibliotheek() override;

    bool LaadQTRModuleDll() override;
    long double GeefVersie() override;
    void ToonQTR() override;
    void SluitQTR() override;

    bool Geladen() const { return QTRBibliotheek.isLoaded(); }
    rt::Int32 Instantie = 0;
    rt::AnsiString QtrMode;
    long double Versie = 0.0L;
    TQtrVerwerkProc VerwerkProc = nullptr;

private:
    void WisHandles();

    rt::Library QTRBibliotheek;
    // A library loaded again while an earlier one was still loaded: the earlier one's window may live on,
    // so it stays loaded until this object goes.
    std::vector<rt::Library> Eerdere_;
    TCreateQTRFunctie CreateQTR = nullptr;
    TShowQTRFunctie ShowQTR = nullptr;
    TUpdateQTRFunctie UpdateQTR = nullptr;
    TCloseQTRFunctie CloseQTR = nullptr;
    TSetVerwerkProcQTRFunctie SetVerwerkProcQTR = nullptr;
    THideQTRFunctie HideQTR = nullptr;
};
