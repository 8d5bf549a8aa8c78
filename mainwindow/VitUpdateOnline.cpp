/*
 * Supplies the frame's update component: registration stores a factory with the frame, and the
 * component opens web pages itself but hands its product fields to a newly built dialog for the
 * update check and the e-mail alert.
 */
#include "mainwindow/VitUpdateOnline.h"

#include <QApplication>

#include "mainwindow/ZelHoofdForm.h"
#include "tools/qt/DlgUpdate.h"
#include "tools/qt/KwoRSSReader.h"

namespace {

// Reads the fields at the time of the call, so a changed Website or ProductCode counts from the
// next window on.
TVitUpdateProduct updProduct(const TVitUpdate& U) {
    TVitUpdateProduct P;
    P.Website = ZetWebsite(U.Website);
    P.ProdIDStr = U.ProductCode;
    P.ModuleID = U.ModuleID;
    VulUitHoofdvenster(P);
    return P;
}

}  // namespace

TVitUpdateOnline::TVitUpdateOnline() { Website = VitWebsiteAdres; }

void TVitUpdateOnline::OpenWebsite() { OpenPagina(ZetWebsite(Website)); }

void TVitUpdateOnline::OpenRombelnet() { OpenPagina(RombelnetProfessionalAdres); }

void TVitUpdateOnline::ToonUpdateCheck() {
    // activeWindow() is null when no window of the application is active; the dialog lives on the
    // stack and ends with this call.
    TDlgUpdate Venster(QApplication::activeWindow(), updProduct(*this));
    Venster.ToonUpdateCheck();
}

void TVitUpdateOnline::ToonEmailAlert() {
    TDlgUpdate Venster(QApplication::activeWindow(), updProduct(*this));
    Venster.ToonEmailAlert();
}

void RegistreerUpdateEnNieuws() {
    RegistreerNieuws();
    // Assignment replaces a factory set earlier; each call makes a new component that the caller
    // owns.
    FrameOnderdelen().MaakVitUpdate = [] { return std::make_unique<TVitUpdateOnline>(); };
}
